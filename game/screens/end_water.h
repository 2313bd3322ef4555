// The rippling ocean of the end screen, also under the sky of a sea room.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

// Set when the water's strips need their edges filled: the whole mixed
// water is copied once at the next drawing.
extern uint8_t waterEdgesFIX;

// The pixel map erased to white (the sheets' see-through colour).
void EraseToWhite(PixMapHandle map);

// The strips and oscillators set up and the ocean picture loaded into the
// work pixel map.
void SetupEndWater();
// The water drawn: with toBack into the back pixel map within the view's
// water, then copied into the build pixel map; else straight into the build
// pixel map.
void DrawEndWater(uint8_t toBack);
// Every oscillator stepped once.
void AnimateEndWater();

// The lifts as the floor tests of the hero and other sprites see them. The
// lifts' creation, movement and drawing come with the lifts themselves.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

// A lift's solid flag (byteA): it carries what stands on it.
inline bool LiftIsSolid(const SpriteVT& lift) { return lift.byteA != 0; }

// The point stands on an active solid lift: inside its collision rectangle,
// or inside that rectangle moved 8 pixels down (up to 7 pixels below its
// bottom). True with liftNum on that lift; false leaves liftNum at -1.
bool CheckLifts(int16_t h, int16_t v);

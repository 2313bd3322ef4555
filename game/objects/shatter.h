// A rectangle bursting into pieces. Not built yet: nothing bursts and no
// random number is drawn.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Bursts the rectangle into `count` pieces of the action's frames.
void DoShatter(Rect* rect, int16_t action, int8_t count);

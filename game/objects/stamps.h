// The marker stamps of layer 8 that sit directly above (or below) an
// object's cell: offset stamps that shift the object by a few pixels, and
// switch-channel stamps that tie it to a switch.
//
// Offset stamps: 2576 to 2579 move 4 pixels left, right, up, down; 2832 to
// 2835 8 pixels, 3088 to 3091 16, 3344 to 3347 32. A shift moves both sides
// of the axis, so the rectangle keeps its size; stacked stamps add up.
// Switch channels: 1802 to 1809 are channels 1 to 8, 1810 channel 9, which
// answers to any switch.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Shifts the rectangle by the offset stamp one row away from the cell
// (direction -1 above, +1 below; a cell in the top row looks below), then by
// every offset stamp stacked above that one. True when a stamp applied.
bool CheckOffsetStamp(int32_t cell, int16_t direction, Rect* rect);
// The switch channel (1 to 9) of the stamp one row away from the cell, under
// the same top-row rule; 0 for none.
int8_t CheckSwitchActionStamp(int32_t cell, int16_t direction);

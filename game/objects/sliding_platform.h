// Sliding platforms: a stone platform (a lift of the LIFT pool, action 262)
// that slides out of the wall along its track, frames 0 to 6, when its
// switch channel fires or, placed from a stamp, waits for its channel and
// then slides to and fro. The lift code moves and ends it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A new sliding platform for the cell with rectangle r: `kind` 1 placed
// from a stamp, 0 started by a switch; a reversed one starts at frame 6
// sliding back. Its waits come from the skill (single precision) unless the
// cell's "Timing" tags give them; the tag's option narrows it on the side
// `dx` points to. liftNum is left on it, at -1 when the pool is full.
void SlidePlatform(int32_t cell, Rect r, int8_t kind, uint8_t reversed, int16_t dx);

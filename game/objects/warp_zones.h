// The warp zones of a level that wraps around: the strips beyond its left
// and right sides where sprites still count as inside the level. Both are
// all zeros (empty) in a level without warp stamps; placing the level's
// objects rebuilds them from the stamps 1800 (left) and 1801 (right).
#pragma once

#include <cstdint>

#include "platform/types.h"

extern Rect warpRectLEFT;
extern Rect warpRectRIGHT;

// Takes one warp stamp's cell into its zone. The first stamp of a side
// sets the zone's sides: 32 pixels outward from the cell and 320 wider on
// its outer side, 352 wide in all; every stamp of the side, the first
// included, stretches the zone's top and bottom over its cell.
void AddWarpStamp(Rect* zone, const Rect& cell, int8_t side);

// Carries each free sprite (on, riding nothing) that has just moved out of
// the level into a warp zone over to the same height above the other
// zone's bottom: its left edge to the right zone's left edge, or its right
// edge to the left zone's right edge. A lift takes its riders along, a
// floating log its water line. Once a game step.
void CheckSpriteWarpExits();

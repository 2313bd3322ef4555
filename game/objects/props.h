// Placing a room's props from their stamps and pieces, when it is entered
// or restarted: storm clouds, flags, wall clocks, trophies and the room's
// treasure; and the armour, as its marker comes near the view. Each takes
// a slot of its pool; a full pool places nothing.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A storm cloud drifting at the level's top, 3 or 4 pixels a step; by day
// (5:00 to 18:14) it waits hidden above the level.
void PlaceCloud(const Rect& cell);
// A waving flag on its pole; it starts on frame 0 or 5 by the parity of
// the extras' cursor.
void PlaceFlag(const Rect& cell, int32_t index);
bool PlaceClock(int32_t index);
// A trophy on the floor (in "Laboratory" on its stand; none there while a
// replay runs); index counts the trophy stands from the end of the level.
bool PlaceTrophy(int32_t index, int8_t trophyIndex);
// The room's treasure, showing the layer-4 piece it stands for, which
// leaves the layer. A treasure already found only clears its piece.
bool PlaceTreasure(int32_t index);
// Armour piece 0 to 3 (helmet, body armour, gauntlets, boots) of the
// markers 8610 to 8613 as they come near the view: on the floor, or on the
// black knight's throne while it stands. A piece the hero holds only
// clears its marker.
bool PlaceArmor(int32_t index, int8_t piece);

// Item markers coming alive near the view: 1 rocks, 2 elixir, 3 warp, 4
// poison, 5 bomb, 6 health, 7 gas and 8 a note.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Puts the item of the marker's kind 8 pixels above the cell's bottom onto
// the floor, or, for a cell with a usable "Timing" "Delay", fills an item
// generator that puts one there every delay steps. Rocks, elixirs, poison
// and health are left out one time in three (not in training nor in
// "Breakout"); a note shows only while its hint is unread.
void ActivateItem(const Rect& cell, int32_t index, uint16_t piece);

// Waking the henchmen of a room from their markers: each takes a henchman
// slot and a boss sheet, stands by its cell and, but for the whip
// henchman, erases its marker and keeps it as its origin. With no slot or
// no sheet the marker stays and its cell tries again.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Marker 1031: a henchman with a whip. The marker is erased and kept as
// his origin like his fellows', so that a cell near the view makes one
// henchman, not one a step until the pool is full.
void ActivateWhipHench(const Rect& cell, int32_t index);
// Marker 1287: a shovel henchman; none from training stage 23 on.
void ActivateShovHench(const Rect& cell, int32_t index, uint16_t piece);
// Markers 1543 (rock thrower), 1032 and 1544 (fighting rock throwers) and
// 1288 (the cook), kept at least 20 pixels in from the view's left.
void ActivateRockHench(const Rect& cell, int32_t index, uint16_t piece);

// The layer-8 markers that come alive near the view, by piece number: which
// activator makes each one's object, and on which skills its tier acts.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Erases the marker at the cell (layer 8 to 0), when the cell is in the level.
void EraseMarker(int32_t cell);

// Hands the marker at the cell to its activator. A tiered marker acts as its
// base on every skill, base + 256 from Intermediate on and base + 512 on
// Advanced only; a tier above the skill, or a piece with no activator, does
// nothing and stays.
void ActivateMarker(const Rect& rect, int32_t cell, uint16_t marker);

// The layer-8 markers that come alive near the view, by piece number: which
// activator makes each one's object, and on which skills its tier acts.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

class SpriteVT;

// The cell index lies in the level.
bool InLevel(int32_t cell);
// Erases the marker at the cell (layer 8 to 0), when the cell is in the level.
void EraseMarker(int32_t cell);
// The object made from the marker keeps the cell and the marker as its
// origin (to put the marker back when it leaves range), and the marker
// leaves the level.
void RecordOrigin(SpriteVT& object, int32_t cell, uint16_t piece);
// The cell's rectangle moved by the offset stamps above it (below it for a
// cell of the top row).
Rect ShiftedByStamps(const Rect& cell, int32_t index);

// Hands the marker at the cell to its activator. A tiered marker acts as its
// base on every skill, base + 256 from Intermediate on and base + 512 on
// Advanced only; a tier above the skill, or a piece with no activator, does
// nothing and stays.
void ActivateMarker(const Rect& rect, int32_t cell, uint16_t marker);

// Every marker that acts on some skill: each kind's base, and a tiered
// kind's two higher tiers.
std::vector<uint16_t> ActingMarkers();

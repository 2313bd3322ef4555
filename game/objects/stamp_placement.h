// What each marker stamp of layer 8 places or sets when a room's objects
// are placed, kept as one table of stamp ranges: its skill range and the
// placer it calls with the stamp's cell.
#pragma once

#include <cstdint>
#include <span>

#include "platform/types.h"

// The state one placement run carries from cell to cell.
struct PlacementRun {
    int8_t laserCount;   // lasers placed so far
    int8_t trophyIndex;  // layer-2 trophy stands in this cell and the later ones, minus one
    bool loopFound;      // a loop stamp loaded the room's loop sound
};

struct StampCell {
    Rect rect;      // the cell's pixels in the level
    int32_t index;  // the cell
    uint16_t piece;
};

using StampPlacer = void (*)(const StampCell& cell, PlacementRun& run);

struct StampPlacement {
    uint16_t first, last;  // the stamps of the row
    int8_t minSkill, maxSkill;
    StampPlacer place;
};

// The row of the stamp at the hero's skill; none when the stamp places
// nothing here.
const StampPlacement* FindStampPlacement(uint16_t piece, int8_t skill);

// Every row of the table, in the order the placement searches them.
std::span<const StampPlacement> StampPlacements();

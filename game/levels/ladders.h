// The ladders of a room, built from their stamps: a head on the upper
// floor, a shaft of repeating segments down to the floor below and a foot
// where the shaft ends above it. Cells that already hold a layer-4 piece
// keep it; the ladder goes on below them.
#pragma once

#include <cstdint>

class Level;

// Stamps 2816 to 2819: 2817 and 2819 are two cells wide; 2818 and 2819
// are the alternate ladder, which starts on the cell holding the floor.
void BuildLadder(Level* level, uint16_t stamp, int32_t cell);

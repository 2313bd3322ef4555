// The jump puzzle: a descent over small platforms drawn anew each time the
// room is built. The designer lays out candidate spots (layer-3 piece 2344)
// between a start stamp 3339 and an end stamp 3340; the builder walks from
// the start toward the end turning some spots into two-cell platforms
// (2600, 2601), by traced draws and the skill, so a replay builds the same
// puzzle. A route that cannot go on marks its spot with 3340 in layer 4 and
// tells the designer, with the seed that built it.
#pragma once

#include <cstdint>

class Level;

// The generator's seed when the last puzzle build started.
extern uint32_t jumpPuzzleSeed;

// Builds the puzzle of the start stamp at the cell.
void BuildJumpPuzzle(Level* level, int32_t startCell);

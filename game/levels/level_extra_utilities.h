// Small level routines that several parts of the game share: the row-safe
// piece writer, the draw of the three-switch puzzle's combination, and the
// putting back of the markers that mutants and generators lifted.
#pragma once

#include <cstdint>

class Level;

// Writes the piece into the layer at cell + dx + dy rows, but only when the
// cell lies in the level, the column offset stays in the cell's row and the
// target lies in the level. True when written.
bool SetPiece_Safe_(Level* level, int8_t layer, int32_t cell, int16_t dx, int16_t dy, uint16_t piece);
// The same on the level in play; with redraw, the cell written is refreshed
// in the view.
void SetPiece_Safe(int8_t layer, int32_t cell, int16_t dx, int16_t dy, uint16_t piece, uint8_t redraw);

// A new combination for the three-switch puzzle, an ordering of 0, 1 and 2,
// from two traced draws; its progress and solved flag start over.
void NewSwitchCombo();

// Every mutant and generator in play leaves it and writes the marker it
// lifted back into layer 8 (no redraw).
void ReplaceStamps();

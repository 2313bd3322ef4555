// Secret passages hidden behind layer-5 pieces: a passage opens whole, cell
// by cell through the four neighbours (never across a corner).
#pragma once

#include <cstdint>

#include "platform/types.h"

// When layer 5 holds a piece at the cell, clears it and every layer-5 piece
// connected to it, redrawing each, grows `area` (when given) over every cell
// opened, and answers true; false, with nothing changed, when it holds none
// or the cell lies outside the level.
bool RevealSecret(int16_t column, int16_t row, Rect* area);

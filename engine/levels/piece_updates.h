// Changing a piece of the application's level while it is shown (doors,
// switches, traps, secret walls): the piece is stored and its cell's cached
// tile re-composed, so the next frame's drawing shows it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Refreshes the cell (an index into the application's level) and answers
// its rectangle in the destination; an index past the level refreshes
// nothing and answers the empty rectangle.
Rect UpdatePiece(uint16_t cell, uint8_t redraw);
// Stores the piece in the layer's cell and refreshes the cell; a cell or
// layer outside the level changes nothing. The second form addresses the
// cell dy rows further down.
Rect SetUpdatePiece(int8_t layer, int32_t cell, uint16_t piece);
Rect SetUpdatePiece(int8_t layer, int32_t cell, int16_t dy, uint16_t piece);

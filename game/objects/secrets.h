// Secret passages hidden behind layer-5 pieces. For now only their
// revealing: the connected layer-5 pieces are cleared; the redraw, the
// sparkle and the records of the secrets come with the extras.
#pragma once

#include <cstdint>

#include "platform/types.h"

// When layer 5 holds a piece at the cell, clears it and every layer-5 piece
// connected to it through the four neighbours, and answers true; false when
// the cell holds none. The area is not given back yet.
bool RevealSecret(int16_t column, int16_t row, Rect* area);

// Offset stamps: layer-8 pieces that shift the rectangle of the marker in
// the row beside them by a few pixels. The level's special objects bring
// the stamps; until then no rectangle is shifted.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Shifts the rectangle by the offset stamp one row away from the cell (rows
// -1: the row above, or below for a cell in the top row), if there is one.
void CheckOffsetStamp(int32_t cell, int16_t rows, Rect* rect);

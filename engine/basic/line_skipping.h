// Interlaced drawing: while the application record allows it (lineSkipping)
// and lineSKIPPING is on, the drawing routines that honour it draw only the
// destination rows whose parity is lineINTERLACE.
#pragma once

#include <cstdint>

extern uint8_t lineSKIPPING;   // flag; the tile cache switches it off around each composition
extern uint8_t lineINTERLACE;  // 0 or 1: the parity of the rows drawn while skipping

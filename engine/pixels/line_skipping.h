// Interlaced drawing: while the application record allows it (lineSkipping)
// and lineSKIPPING is on, the drawing routines that honour it draw only
// every other row, those of one parity (lineINTERLACE).
#pragma once

#include <cstdint>

// 0: off; the tile cache switches it off around each composition. The tile
// kernels interlace for any other value; the depth-converting copies read 1
// as line doubling (each even source row drawn twice) and 2 or 3 as
// interlacing.
extern uint8_t lineSKIPPING;
extern uint8_t lineINTERLACE;  // 0 or 1: the parity of the rows drawn while skipping

// Side gates: a one-cell-wide gate three cells high in layer 4, in two
// piece sets s = 0 and 1. Closed: 2126 + s, 2382 + s, 2638 + s down the
// column; open: 1870 + s at the gate cell.
#pragma once

#include <cstdint>

// The side gate at the cell (set `right`) starts rising, its closed pieces
// cleared when it holds them, with "Doors/Gate Open" when `sound` is set.
// 1 when it started; 0 while another door-like object moves.
uint8_t OpenSideGate(int32_t cell, uint8_t right, uint8_t sound);
// The side gate falls shut from its open height.
void CloseSideGate(int32_t cell, uint8_t right);

// Gates: a portcullis two cells wide and three high in layer 3 that rises
// into the wall when its switch channel fires and falls shut again.
// Closed: 3150, 3151 over two rows of 3406, 3407; open: 2894, 2895 (the
// raised gate's lower edge) at the gate cell, the left cell of the top row.
#pragma once

#include <cstdint>

// The gate at the cell starts rising (its closed pieces cleared when it
// holds them), with "Doors/Gate Open" when `sound` is set. 1 when it
// started; 0 while another door-like object moves.
uint8_t OpenGate(int32_t cell, uint8_t sound);
// The gate at the cell falls shut from its open height and writes its
// closed pieces when it lands.
void CloseGate(int32_t cell);

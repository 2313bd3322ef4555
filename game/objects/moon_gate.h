// The moon gate: a gate in layer 3 that opens only in the first quarter of
// an hour after midnight of the game clock, or for good once it has opened
// (heroFILE.vtShieldOpen, which the hero file saves). Closed it is 3 x 3
// pieces at its gate cell g, g + 1, g + 2 (5852 + column + 256 x row); open
// 2 x 3 at g - 1 and g (5855, 5856 over 6111, 6112 over 6367, 6368). DOOR
// shows it moving, frames 0 (closed) to 11 (open).
#pragma once

#include <cstdint>

// Clears the gate's 4 x 3 block at g - 1 to g + 2; with `place` writes the
// closed (`open` 0) or open (`open` 1) pieces.
void SetMoonGatePieces(int32_t cell, uint8_t open, uint8_t place);
// The gate at g swings open with "Doors/Gate Open" and "Secret", and stays
// open for good. Nothing while another door-like object moves.
void OpenMoonGate(int32_t cell);
// The open gate at g swings shut, silently but for "Doors/Gate Close" near
// its end.
void CloseMoonGate(int32_t cell);

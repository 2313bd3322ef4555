// The moon gate's pieces: shut (5852) or open (5856) in layer 3.
#pragma once

#include <cstdint>

// Rewrites the gate's layer-3 piece at the cell to its open (open 1) or
// shut picture; with draw the cell is redrawn. For now the gate is its one
// piece; its full picture comes with the gate's own objects.
void SetMoonGatePieces(int32_t cell, uint8_t open, uint8_t draw);

// Opens the shut gate at the cell and marks the graveyard open for good.
// For now the gate is its one piece; its animation and sounds come with
// the gate's own objects.
void OpenMoonGate(int32_t cell);

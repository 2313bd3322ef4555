#include "game/objects/moon_gate.h"

#include "engine/levels/piece_updates.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"

namespace {
constexpr uint16_t kShut = 5852, kOpen = 5856;
}

void SetMoonGatePieces(int32_t cell, uint8_t open, uint8_t draw) {
    if (cell < 0 || cell >= mainLEVEL.NumPieces()) return;
    const uint16_t piece = mainLEVEL.GetPiece(3, cell);
    if (piece != kShut && piece != kOpen) return;
    const uint16_t want = open ? kOpen : kShut;
    if (draw)
        SetUpdatePiece(3, cell, want);
    else
        mainLEVEL.SetPiece(3, cell, want);
}

void OpenMoonGate(int32_t cell) {
    SetMoonGatePieces(cell, 1, 1);
    heroFILE.moonGateOpen = 1;
}

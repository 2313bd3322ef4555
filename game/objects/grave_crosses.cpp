/*
 * Swaps a cross for its broken piece with sound and shards, and calls DoSwitchPiece once no whole
 * cross is left in layer 3.
 */
#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/objects/breakables.h"
#include "game/objects/shatter.h"
#include "game/objects/switch_channels.h"

namespace {
constexpr int8_t kGraveLayer = 3;
constexpr uint16_t kCross = 5089, kBrokenCross = 5345;
}  // namespace

void BreakCross(int32_t cell) {
    // The piece one row up goes too: in a level 20 cells wide, breaking cell 45 also empties cell
    // 25.
    SetUpdatePiece(kGraveLayer, cell - mainLEVEL.sizeX, 0);
    SetUpdatePiece(kGraveLayer, cell, kBrokenCross);
    Rect r = mainLEVEL.GetPieceRect(cell);
    r.top = int16_t(r.top - 16);
    PlayLevelSound_RU3(&crumbleSND, NextChanRU3(), &r, 255, 60);
    DoShatter(&r, action::stone, 16, 0, 0, 1);
    // The whole layer is searched after each break, so no running count of crosses has to be kept.
    if (!CheckAllCrosses()) return;
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    DoSwitchPiece(0, 1);
}

bool CheckAllCrosses() {
    for (int32_t cell = 0; cell < mainLEVEL.numCells; cell++)
        if (mainLEVEL.GetPiece(kGraveLayer, cell) == kCross) return false;
    return true;
}

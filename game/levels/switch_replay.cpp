/*
 * Scans the whole room for emptied holders and fires their switches, then applies the channels
 * pending in levelEXTRA, so those come after the holders' switches.
 */
#include "game/levels/switch_replay.h"

#include "game/core/globals.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/switch_channels.h"

namespace {
constexpr int8_t kHolderLayer = 4, kStampLayer = 8;
// The test is a plain range, so it relies on the six holder numbers being consecutive.
constexpr uint16_t kFirstEmptyHolder = rule_piece::kEmptyPedestal, kLastEmptyHolder = rule_piece::kEmptyWideStandRight;
constexpr uint16_t kFirstSwitchStamp = 1802, kLastSwitchStamp = 1809;

bool IsSwitchStamp(int32_t cell) {
    const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
    return stamp >= kFirstSwitchStamp && stamp <= kLastSwitchStamp;
}
}  // namespace

void AutoSwitchActions() {
    // Subtracting one row's cells gives the cell above; the cell >= row test keeps the top row
    // from looking above the level.
    const int32_t row = mainLEVEL.sizeX;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t holder = mainLEVEL.GetPiece(kHolderLayer, cell);
        if (holder < kFirstEmptyHolder || holder > kLastEmptyHolder) continue;
        if (IsSwitchStamp(cell))
            DoSwitchPiece(cell, 0);
        else if (cell >= row && IsSwitchStamp(cell - row))
            DoSwitchPiece(cell - row, 0);
    }
    for (uint32_t slot = 0; slot < levelEXTRA.startSwitch.Size(); slot++)
        if (levelEXTRA.startSwitch[slot]) DoSwitchAction(int8_t(slot), -1, 0);
}

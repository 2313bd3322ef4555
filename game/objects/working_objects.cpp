#include "game/objects/working_objects.h"

#include "engine/core/call_trace.h"
#include "engine/levels/piece_updates.h"
#include "game/core/globals.h"
#include "game/objects/door_closers.h"

namespace {
constexpr int8_t kStampLayer = 8, kDoorLayer = 3, kLockLayer = 4;
constexpr uint16_t kDoorMiddleRight = 3399, kLock = 2954;
constexpr uint16_t kFirstSwitchStamp = 1802;
constexpr int8_t kChannels = 8;
}  // namespace

void OpenDoor(int32_t cell) {
    // The action key names a door by the cell of its middle right piece.
    if (cell >= 0 && cell < mainLEVEL.NumPieces() && mainLEVEL.GetPiece(kDoorLayer, cell) == kDoorMiddleRight)
        cell -= mainLEVEL.sizeX + 1;
    OpenDoorPieces(cell);
}

void OpenLock(int32_t cell) {
    if (cell >= 0 && cell < mainLEVEL.NumPieces() && mainLEVEL.GetPiece(kLockLayer, cell) == kLock)
        SetUpdatePiece(kLockLayer, cell, 0);
}
void OpenSquareDoor(int32_t) {}

bool DoSwitchPiece(int32_t cell, uint8_t any) {
    const int32_t channel = int32_t(mainLEVEL.GetPiece(kStampLayer, cell)) - kFirstSwitchStamp;
    if (channel >= 0 && channel < kChannels) DoSwitchAction(int8_t(channel), cell, any);
    return false;
}

bool DoSwitchAction(int8_t channel, int32_t, uint8_t) {
    static const char* const kTraced[kChannels] = {"DoSwitchAction 0", "DoSwitchAction 1", "DoSwitchAction 2",
                                                   "DoSwitchAction 3", "DoSwitchAction 4", "DoSwitchAction 5",
                                                   "DoSwitchAction 6", "DoSwitchAction 7"};
    if (channel >= 0 && channel < kChannels) TraceCall(kTraced[channel]);
    return false;
}

void DoBucket(int32_t) {}
void BreakTombstone(int32_t, uint8_t) {}


#include "game/objects/working_objects.h"

#include "engine/core/call_trace.h"
#include "game/core/globals.h"
#include "game/objects/door_closers.h"

namespace {
constexpr int8_t kStampLayer = 8;
constexpr uint16_t kFirstSwitchStamp = 1802;
constexpr int8_t kChannels = 8;
}  // namespace

void OpenDoor(int32_t cell) { OpenDoorPieces(cell); }
void OpenLock(int32_t) {}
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
void AlignCatapultBowl() {}

// Stoppers: invisible barriers that turn lifts back. leftRect is tested by
// lifts moving left, rightRect by lifts moving right. A lift's "Stop" tag
// (NewLift) or a stopper stamp makes one; they live in stopLIST from one
// build of the level's objects to the next.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct Stopper {
    Stopper() { Reset(); }
    void Reset();

    Rect leftRect;
    Rect rightRect;
    uint8_t flag1, flag2;  // cleared, not used
};

// The stopper of the stopper stamp at the cell (2312, 2313, 2568, 2569,
// 2824, 2825, 3080, 3081, 3336, 3337), shifted by the offset stamps above
// it, appended to stopLIST.
void SetupStopper(int32_t cell);
// Removes and deletes every stopper.
void ClearStoppers();
// The stamp is a stopper stamp.
bool IsStopperStamp(uint16_t stamp);

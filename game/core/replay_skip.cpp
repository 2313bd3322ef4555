#include "game/core/replay_skip.h"

#include "engine/text/strings.h"
#include "game/core/globals.h"

void ReplaySkip::Reset() {
    skipRequested = skipping = mazeSkip = skipHold = 0;
    allowFastForward = 1;
    ClearString(targetLevel);
    targetStage = 0;
}

void ReplaySkip::CheckStop() {
    if (!skipping || skipHold || mazeSkip) return;
    if (targetLevel[0] != 0 && !EqualStr(targetLevel, mainLEVEL.levelName, true, true)) return;
    // The hero's per-game record keeps no stage beyond the first (0), so a
    // target stage is reached only when there is none.
    if (targetStage != 0) return;
    Reset();
}

#include "game/core/replay_skip.h"

#include "engine/text/strings.h"

void ReplaySkip::Reset() {
    skipRequested = skipping = mazeSkip = skipHold = 0;
    allowFastForward = 1;
    ClearString(targetLevel);
    targetStage = 0;
}

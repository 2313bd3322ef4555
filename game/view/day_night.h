// The day-night clock's bookkeeping, as far as replays need it: the two
// counts by which the clock decides when to advance. A replay sets both to
// 0 when it starts recording or playing, so that playback advances the
// clock on the same steps as the recording did.
#pragma once

#include <cstdint>

struct TimeInfo {
    int32_t lastAdvance = 0;  // the step count at the clock's last advance
    int32_t stepCount = 0;    // grows with every game step
};

extern TimeInfo timeINFO;

// Both counts to 0.
void ResetClockCounters();

// What the main screen and the replay code know of the replay being
// recorded or played: its file name, the level its game starts in, the
// version of the program that recorded it and the holidays it was recorded
// in.
#pragma once

#include "platform/types.h"

struct ReplayInfo {
    Str31 fileName;
    Str31 levelName;
    NumVersion version;
    // The holiday flags its game was recorded with, which its playback
    // plays with (halloweenMODE, christmasMODE).
    uint8_t halloween, christmas;
};

extern ReplayInfo replayINFO;

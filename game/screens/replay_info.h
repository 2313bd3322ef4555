// What the main screen and the replay code know of the replay being
// recorded or played: its file name, the level its game starts in and the
// version of the program that recorded it.
#pragma once

#include "platform/types.h"

struct ReplayInfo {
    Str31 fileName;
    Str31 levelName;
    NumVersion version;
};

extern ReplayInfo replayINFO;

// The game clock as a test found it, put back when it ends: a game leaves it
// at the hour it ended, and the next main screen would open its sky, its
// stars and a new hero's file at that hour.
#pragma once

#include "game/core/game_state.h"

class KeptGameClock {
public:
    KeptGameClock() : clock(gameTIME) {}
    ~KeptGameClock() { gameTIME = clock; }
    KeptGameClock(const KeptGameClock&) = delete;
    KeptGameClock& operator=(const KeptGameClock&) = delete;

private:
    Time clock;
};

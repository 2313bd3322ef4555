// The holiday flags (halloweenMODE, christmasMODE) as they were when it was
// made, put back when it goes, or earlier by PutBack: a playback plays with
// the flags its game was recorded with, and the program's own are back once
// it is over.
#pragma once

#include <cstdint>

#include "game/core/game_state.h"

class KeptHolidays {
public:
    KeptHolidays() : halloween(halloweenMODE), christmas(christmasMODE) {}
    ~KeptHolidays() { PutBack(); }
    KeptHolidays(const KeptHolidays&) = delete;
    KeptHolidays& operator=(const KeptHolidays&) = delete;

    // The flags as they were, once: what turns a flag on afterwards (the
    // main screen opening on a holiday) stays when the keeper goes.
    void PutBack() {
        if (putBack) return;
        halloweenMODE = halloween;
        christmasMODE = christmas;
        putBack = true;
    }

private:
    uint8_t halloween, christmas;
    bool putBack = false;
};

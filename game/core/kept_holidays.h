// The holiday flags (halloweenMODE, christmasMODE) as they were when it was
// made, put back when it goes: a playback plays with the flags its game was
// recorded with, and the program's own are back once it is over.
#pragma once

#include <cstdint>

#include "game/core/game_state.h"

class KeptHolidays {
public:
    KeptHolidays() : halloween(halloweenMODE), christmas(christmasMODE) {}
    ~KeptHolidays() {
        halloweenMODE = halloween;
        christmasMODE = christmas;
    }
    KeptHolidays(const KeptHolidays&) = delete;
    KeptHolidays& operator=(const KeptHolidays&) = delete;

private:
    uint8_t halloween, christmas;
};

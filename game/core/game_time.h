// Game time: the clock of the day-night cycle, and game steps counted from
// seconds (a game step is 1/15 s).
#pragma once

#include <cstdint>

struct Time {
    void Set(int8_t h, int8_t m, int8_t s) {
        hour = h;
        minute = m;
        second = s;
    }

    int8_t hour;
    int8_t minute;
    int8_t second;
};

// Ordered by hour, then minute, then second: a is earlier than b, or a is
// not earlier than b.
bool operator<(const Time& a, const Time& b);
bool operator>=(const Time& a, const Time& b);

// The game steps in the given time: seconds x 60 / 4 in single precision,
// truncated toward zero and cut to 16 bits (GameSecs(0.5) is 7).
int16_t GameSecs(float seconds);
// Whole seconds in a number of game steps: steps / 15 truncated toward zero
// (DelaySecs(29) is 1.0).
float DelaySecs(int32_t steps);

// The lasers' firing cycle of the level in play: which laser fires next, in
// what order and how long it waits.
#pragma once

#include <cstdint>

struct LaserTimer {
    uint8_t on;
    int16_t countdown;  // steps to the next laser
    int16_t delay;      // steps a laser fires
    int16_t space;      // steps between two lasers
    int8_t index;       // the place in the order
    int8_t count;       // lasers in the level
    int8_t order[6];    // laser numbers from 0
    int8_t direction;   // +1 forward through the order, -1 backward
};

extern LaserTimer laserTIMER;

// The lasers' firing sequence of the level in play: which beam fires next,
// in what order and how long the sequence waits.
#pragma once

#include <cstdint>

struct LaserTimer {
    uint8_t running;     // the sequence runs
    int16_t countdown;   // steps to the next beam
    int16_t cycleDelay;  // steps of pause after a whole pass
    int16_t spacing;     // steps of pause between two beams
    int8_t position;     // the place in the order of the next beam
    int8_t laserCount;   // beams placed in the level
    int8_t order[6];     // the LASER slots in firing order
    int8_t direction;    // +1 forward through the order, -1 backward
};

extern LaserTimer laserTIMER;

// Easing a position toward a moving target: the speed ramps up by one step
// per call and slows in time to stop exactly on the target.
#pragma once

#include <cstdint>

#include "platform/types.h"

// One axis: sets wanted to the largest speed from which slowing by one step
// per call still stops at the target (never more than half the remaining
// distance) and moves speed one step toward it. state: 0 still, 1 moving at
// or below the wanted speed, 255 slowing. A step of 0 wants no speed.
void MomentumCoord(int16_t pos, int16_t target, int16_t* speed, uint8_t* state, int16_t* wanted, int16_t step);

// Turns (vx, vy) toward the target (its component along the direction to the
// target, at most pin long), gives a still axis that has not arrived a speed
// of 1 toward the target when pin > 0, and moves (x, y) by it.
void SynchPoints(int16_t* x, int16_t* y, int16_t tx, int16_t ty, int16_t* vx, int16_t* vy, int16_t pin);

// A point that eases toward a target given on each update.
class MomentumPoint {
public:
    MomentumPoint() { Reset(); }

    void Reset();
    void Update(Point target);
    bool Aligned(Point target) const { return pos == target; }

    Point pos;
    int16_t wantedH, wantedV;
    int16_t speedH, speedV;
    uint8_t stateH, stateV;
    int16_t stepH, stepV;
    int16_t pin;
};

/*
 * Each update runs the two axes through MomentumCoord separately, then SynchPoints combines their
 * speeds into one step toward the target and moves the point. The resulting speeds stay in the
 * object as the start of the next update, so the movement depends on the calls before it.
 */
#include "engine/math/momentum.h"

#include <cstdlib>

#include "engine/math/math_utils.h"
#include "engine/math/vectors.h"

namespace {
constexpr uint8_t kStill = 0;
constexpr uint8_t kMoving = 1;
constexpr uint8_t kSlowing = 255;
}  // namespace

void MomentumCoord(int16_t pos, int16_t target, int16_t* speed, uint8_t* state, int16_t* wanted, int16_t step) {
    const int32_t diff = int32_t(target) - pos;
    int32_t usedStep = step;
    *state = kMoving;
    // With 20 to go and a step of 2, SummationAmount(5) is 3, so the wanted speed is 6.
    if (std::abs(diff) > 2 * usedStep) {
        *wanted = usedStep == 0 ? 0 : int16_t(usedStep * SummationAmount(diff / 2 / usedStep));
    } else {
        *wanted = int16_t(diff / 2);
        usedStep = std::abs(diff) / 2;
        if (usedStep == 0) {
            *speed = 0;
            *state = kStill;
        }
    }

    if (std::abs(*speed) <= std::abs(*wanted) && *state == kMoving) {
        *speed = int16_t(*wanted > 0 ? *speed + usedStep : *speed - usedStep);
    } else if (*state == kStill) {
        *speed = 0;
    } else if (*wanted != 0) {
        *state = kSlowing;
    } else {
        *speed = 0;
        *state = kStill;
    }

    // The slowing itself happens here, as the branch above only marks the state: a speed of 8 with
    // 6 wanted drops to 6.
    if (*wanted > 0 && *speed > *wanted) *speed = *wanted;
    if (*wanted < 0 && *speed < *wanted) *speed = *wanted;
}

void SynchPoints(int16_t* x, int16_t* y, int16_t tx, int16_t ty, int16_t* vx, int16_t* vy, int16_t pin) {
    Component_A_Along_B_Vector(vx, vy, int16_t(tx - *x), int16_t(ty - *y));
    PinVector(vx, vy, pin);
    if (pin > 0) {
        // Whole-number division can leave an axis at 0 short of its target: a speed of 5 along
        // (30, 2) gives 5 * 2 / 30 = 0.
        if (*x != tx && *vx == 0) *vx = *x < tx ? 1 : -1;
        if (*y != ty && *vy == 0) *vy = *y < ty ? 1 : -1;
    }
    *x = int16_t(*x + *vx);
    *y = int16_t(*y + *vy);
}

void MomentumPoint::Reset() {
    pos = Point{0, 0};
    wantedH = wantedV = 0;
    speedH = speedV = 0;
    stateH = stateV = kStill;
    stepH = stepV = 2;
    pin = 32;
}

void MomentumPoint::Update(Point target) {
    MomentumCoord(pos.h, target.h, &speedH, &stateH, &wantedH, stepH);
    MomentumCoord(pos.v, target.v, &speedV, &stateV, &wantedV, stepV);
    SynchPoints(&pos.h, &pos.v, target.h, target.v, &speedH, &speedV, pin);
}

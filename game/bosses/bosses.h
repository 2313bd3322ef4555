// The boss drivers: once a game step and once an animation step, every boss
// of the pool runs the routine its action calls for, between the black
// knight's and the armour's steps and before the boss effects.
#pragma once

#include <cstdint>

// One game step: the knight, Halvek, boss slots 2 to 0 by action, the
// armour chase, the boss effects. A big bird waiting in "Invaders" for its
// switch ends the pass early.
void MoveBosses();
// One animation step: the knight, boss slots 2 to 0 (the dragon's breath,
// the chant trigger, the frame hold, then the frames by action), the boss
// effects.
void AnimateBosses();

// A routine of the drivers' tables; a move routine returning false ends the
// boss pass for this step.
struct BossRoutine {
    const char* name;
    bool (*run)();
};
// The routine the move or the animate driver runs for a boss of this action;
// none (a null run) for an action without one.
BossRoutine BossMoveFor(int16_t action);
BossRoutine BossAnimateFor(int16_t action);

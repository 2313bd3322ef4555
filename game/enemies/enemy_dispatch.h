// The enemy dispatch: every game step moves each enemy family once, and every
// animation step steps their frames, in a fixed order. A later family sees
// what the earlier ones left in the same step, so replays depend on the order.
// The animation also carries three small steps of its own: the frames of
// flags, gears and spikes, the fading glow of hopping buckets, and the stride
// of walking brooms.
#pragma once

#include <cstdint>

class SpriteVT;

// One entry of a dispatch table: the routine and its name.
struct EnemyFamilyStep {
    const char* name;
    void (*routine)();
};

// The tables MoveEnemies and AnimateEnemies run, in order.
extern const EnemyFamilyStep kMoveEnemySteps[12];
extern const EnemyFamilyStep kAnimateEnemySteps[11];

// The frames of the flags and gears of TRAP, and the spikes' animation.
void AnimateTraps();
// Each hopping bucket that glows fades two levels toward its plain colours.
void FadeBucketGlows();
// Each walking broom that is not stoned strides one frame on.
void StrideBrooms();

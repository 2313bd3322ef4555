// The scripted walk of the scenarios: runs right and left across the room
// in uneven stretches, with pauses, jumps and aim movements between them;
// and their throws.
#pragma once

#include <cstdint>

#include "support/game_harness.h"

inline ScriptedStep WalkStep(int i) {
    static const struct {
        int steps;
        uint32_t bits;
    } kStretches[] = {{45, kStepRight}, {10, 0}, {30, kStepLeft}, {5, kStepJump}, {60, kStepRight},
                      {8, kStepLeft | kStepRight}, {25, kStepLeft | kStepDuck}, {17, kStepRight | kStepAction}};
    int total = 0;
    for (const auto& s : kStretches) total += s.steps;
    int at = i % total;
    for (const auto& s : kStretches) {
        if (at < s.steps) return ScriptedStep{s.bits, int16_t((i * 7) % 23 - 11)};
        at -= s.steps;
    }
    return ScriptedStep{0, 0};
}

// Throws where the hero stands: the button held four steps and let go for
// six, a rock thrown at each release.
inline ScriptedStep ThrowStep(int i) { return ScriptedStep{i % 10 < 4 ? uint32_t(kStepShoot) : 0u, 0}; }

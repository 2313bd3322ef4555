// The walk that works a room's fixtures: right while the hero stands or
// runs, the action key down every other step, but not in the six steps
// after he was busy, so that he walks on past what he has just worked.
#pragma once

#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "support/game_harness.h"

class WorkingWalk {
public:
    ScriptedStep Next(int step) {
        const bool free = IsAction(HERO.base.action, {act::stand, act::run});
        if (!free) quietUntil = step + kQuietSteps;
        uint32_t bits = free ? uint32_t(kStepRight) : 0u;
        if (step >= quietUntil && step % 2) bits |= kStepAction;
        return ScriptedStep{bits, 0};
    }

private:
    static constexpr int kQuietSteps = 6;
    int quietUntil = 0;
};

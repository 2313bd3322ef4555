// The walk that works a room's fixtures: on its way (right, unless made
// with the left key's bit) while the hero stands or runs, the action key
// down every other step, but not in the six steps after he was busy, so
// that he walks on past what he has just worked.
#pragma once

#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "support/game_harness.h"

class WorkingWalk {
public:
    explicit WorkingWalk(uint32_t way = kStepRight) : way(way) {}

    ScriptedStep Next(int step) {
        const bool free = IsAction(HERO.base.action, {act::stand, act::run});
        if (!free) quietUntil = step + kQuietSteps;
        uint32_t bits = free ? way : 0u;
        if (step >= quietUntil && step % 2) bits |= kStepAction;
        return ScriptedStep{bits, 0};
    }

private:
    static constexpr int kQuietSteps = 6;
    uint32_t way;
    int quietUntil = 0;
};

// One press of the action key where the hero stands, watched until he stands
// again: whether he stooped to pick something up, and which sounds the game
// gave meanwhile.
#pragma once

#include <cstdint>
#include <set>

#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "scenarios/sounds_given.h"
#include "support/game_harness.h"

struct ActionKeyPickup {
    bool stoodAgain = false;
    bool stooped = false;
    std::set<uint32_t> given;

    bool Gave(const ALSound& sound) const { return given.count(sound.Buffer(0)) > 0; }
};

inline ActionKeyPickup PressActionKeyToPickUp(GameHarness& game, int limit = 60) {
    SoundsGiven sounds;
    ActionKeyPickup seen;
    game.Step(kStepAction);
    for (int i = 0; i < limit && !seen.stoodAgain; i++) {
        game.Step(0);
        seen.stooped = seen.stooped || HERO.base.action == act::pickup;
        seen.given.merge(sounds.Look());
        seen.stoodAgain = HERO.base.action == act::stand;
    }
    return seen;
}

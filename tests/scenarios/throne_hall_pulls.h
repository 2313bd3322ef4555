// The player in "Throne Hall" who brings the throne down: he walks right to
// the pull chain and pulls it again and again, pressing the action key on
// every other step while he stands under it. Each pull breaks a cracked
// stone and rocks the throne; the fifth topples it.
#pragma once

#include "game/core/globals.h"
#include "support/game_harness.h"

namespace throne_hall {

constexpr const char* kRoom = "Throne Hall";
constexpr int kColumns = 24, kCell = 32;
constexpr int kChainColumn = 7;
// The helmet's marker: the piece the game sets on the standing throne.
constexpr int16_t kHelmet = 0;

// His input at a step: right until he is under the chain, then the pulls.
inline ScriptedStep PullingTheChain(int step) {
    const int centre = (HERO.base.rect.left + HERO.base.rect.right) / 2;
    if (centre < kChainColumn * kCell + 4) return {kStepRight, 0};
    return {step % 2 == 0 ? uint32_t(kStepAction) : 0u, 0};
}

}  // namespace throne_hall

#include "game/enemies/enemy_steps.h"

#include "engine/core/call_trace.h"
#include "game/core/action_numbers.h"
#include "game/core/pools.h"
#include "game/objects/boulders.h"
#include "game/objects/extras_passes.h"
#include "game/objects/specials_passes.h"
#include "game/objects/traps.h"

namespace {
// The traps' share of the animate pass: the spikes rise and sink.
void AnimateTraps() {
    for (trapNum = int8_t(TRAP.Size() - 1); trapNum >= 0; trapNum--) {
        const SpriteVT& trap = TRAP[uint32_t(trapNum)];
        if (trap.base.on && trap.base.action == action::spikes) AnimateSpikes();
    }
}
}  // namespace

void AnimateEnemies() {
    TraceCall("AnimateEnemies");
    AnimateTraps();
    AnimateExtras();
}

// The extras move by their speeds where the broom mover ends, before the
// boulders and the move pass; the special effects move last.
void MoveEnemies() {
    TraceCall("MoveEnemies");
    MoveExtrasBySpeed();
    MoveBoulders();
    MoveExtras();
    MoveSpecials();
}
void CheckGenerators() { TraceCall("CheckGenerators"); }
void HeroCheckHits() { TraceCall("HeroCheckHits"); }

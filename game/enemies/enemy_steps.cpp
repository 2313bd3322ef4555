#include "game/enemies/enemy_steps.h"

#include "engine/core/call_trace.h"
#include "game/enemies/pests/pest_driver.h"
#include "game/objects/extras_passes.h"
#include "game/objects/specials_passes.h"

void AnimateEnemies() {
    TraceCall("AnimateEnemies");
    AnimatePests();
    AnimateExtras();
}

// The pests move with the enemies; the extras move by their speeds where
// the broom mover ends, before the move pass; the special effects move last.
void MoveEnemies() {
    TraceCall("MoveEnemies");
    MovePests();
    MoveExtrasBySpeed();
    MoveExtras();
    MoveSpecials();
}
void CheckGenerators() { TraceCall("CheckGenerators"); }
void HeroCheckHits() { TraceCall("HeroCheckHits"); }

#include "game/enemies/enemy_steps.h"

#include "engine/core/call_trace.h"
#include "game/objects/extras_passes.h"

void AnimateEnemies() {
    TraceCall("AnimateEnemies");
    AnimateExtras();
}

// The extras move by their speeds where the broom mover ends, before the
// move pass.
void MoveEnemies() {
    TraceCall("MoveEnemies");
    MoveExtrasBySpeed();
    MoveExtras();
}
void CheckGenerators() { TraceCall("CheckGenerators"); }
void HeroCheckHits() { TraceCall("HeroCheckHits"); }

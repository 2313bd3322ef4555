#include "game/enemies/enemy_steps.h"

#include "engine/core/call_trace.h"
#include "game/objects/extras_passes.h"
#include "game/objects/specials_passes.h"

void AnimateEnemies() {
    TraceCall("AnimateEnemies");
    AnimateExtras();
}

// The extras move by their speeds where the broom mover ends, before the
// move pass; the special effects move last.
void MoveEnemies() {
    TraceCall("MoveEnemies");
    MoveExtrasBySpeed();
    MoveExtras();
    MoveSpecials();
}
void CheckGenerators() { TraceCall("CheckGenerators"); }

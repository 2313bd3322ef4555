#include "game/enemies/enemy_steps.h"

#include "engine/core/call_trace.h"
#include "game/objects/extras.h"

// Of the enemies' animation only the extras' step is built.
void AnimateEnemies() {
    TraceCall("AnimateEnemies");
    AnimateExtras();
}
void MoveEnemies() { TraceCall("MoveEnemies"); }
void CheckGenerators() { TraceCall("CheckGenerators"); }
void HeroCheckHits() { TraceCall("HeroCheckHits"); }

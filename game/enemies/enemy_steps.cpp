#include "game/enemies/enemy_steps.h"

#include "engine/core/call_trace.h"

void AnimateEnemies() { TraceCall("AnimateEnemies"); }
void MoveEnemies() { TraceCall("MoveEnemies"); }
void CheckGenerators() { TraceCall("CheckGenerators"); }
void HeroCheckHits() { TraceCall("HeroCheckHits"); }

#include "game/enemies/enemy_steps.h"

#include "engine/core/call_trace.h"

void HeroCheckHits() { TraceCall("HeroCheckHits"); }

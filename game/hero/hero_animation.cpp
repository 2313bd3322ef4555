#include "game/hero/hero_animation.h"

#include "engine/core/call_trace.h"

uint8_t corvinEndSTAGE;

void AnimateHero() { TraceCall("AnimateHero"); }
void AnimateHalvek() { TraceCall("AnimateHalvek"); }
void AnimateRocks() { TraceCall("AnimateRocks"); }
void MoveRocks() { TraceCall("MoveRocks"); }
void DrawHalvek() { TraceCall("DrawHalvek"); }

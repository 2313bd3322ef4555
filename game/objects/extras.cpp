#include "game/objects/extras.h"

#include "engine/core/call_trace.h"

void MoveBricks() { TraceCall("MoveBricks"); }
void MoveRopes() { TraceCall("MoveRopes"); }
void MoveTraps() { TraceCall("MoveTraps"); }
void DoSmallFlames(const Rect*, int8_t) { TraceCall("DoSmallFlames"); }
void DoFireSmoke(const Rect*, int8_t) { TraceCall("DoFireSmoke"); }

void AnimateSprite_Fire(SpriteClass*) {}
void DoSmokePuff(int16_t, int16_t) {}
void AnimateBombExploding(Hero&) {}

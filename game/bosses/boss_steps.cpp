/*
 * AnimateBosses and DisposeBlackKnight have empty bodies; the others pass their own name to
 * TraceCall, so calling one moves and draws nothing.
 */
#include "game/bosses/boss_steps.h"

#include "engine/core/call_trace.h"

void AnimateBosses() {}
void MoveWeapons() { TraceCall("MoveWeapons"); }
void DisposeBlackKnight() {}
void DrawBlackKnight_Sitting() { TraceCall("DrawBlackKnight_Sitting"); }
void DrawBlackKnight_Back() { TraceCall("DrawBlackKnight_Back"); }
void DrawBlackKnight() { TraceCall("DrawBlackKnight"); }
void DrawMugs() { TraceCall("DrawMugs"); }
void DrawBKHealth() { TraceCall("DrawBKHealth"); }

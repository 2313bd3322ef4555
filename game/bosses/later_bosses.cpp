// The black knight, whose own code comes later: the drivers already call
// him at his places, and tests see the calls.
#include "game/bosses/boss_kinds.h"

#include "engine/core/call_trace.h"

void MoveBlackKnight() { TraceCall("MoveBlackKnight"); }
void MoveHalvek() { TraceCall("MoveHalvek"); }
void MoveBlackKnightArmor() { TraceCall("MoveBlackKnightArmor"); }
void AnimateBlackKnight() { TraceCall("AnimateBlackKnight"); }

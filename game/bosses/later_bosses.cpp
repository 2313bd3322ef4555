// Halvek and the black knight's armour, whose own code comes later: the
// drivers already call them at their places, and tests see the calls.
#include "game/bosses/boss_kinds.h"

#include "engine/core/call_trace.h"

void MoveHalvek() { TraceCall("MoveHalvek"); }
void MoveBlackKnightArmor() { TraceCall("MoveBlackKnightArmor"); }

// The bosses and the black knight whose own code comes later: the drivers
// already call them at their places, and tests see the calls.
#include "game/bosses/boss_kinds.h"

#include "engine/core/call_trace.h"

void MoveHalvek() { TraceCall("MoveHalvek"); }
void MoveBlackKnightArmor() { TraceCall("MoveBlackKnightArmor"); }
void MoveDragon() { TraceCall("MoveDragon"); }
void MoveBanshee() { TraceCall("MoveBanshee"); }
void MoveSkullJaw() { TraceCall("MoveSkullJaw"); }
void MoveBigBird() { TraceCall("MoveBigBird"); }
void AnimateWizard() { TraceCall("AnimateWizard"); }
void AnimateWitch() { TraceCall("AnimateWitch"); }
void WizardChant() { TraceCall("WizardChant"); }
void WitchChant() { TraceCall("WitchChant"); }

#include "game/objects/extras.h"

#include "engine/core/call_trace.h"
#include "game/objects/specials_passes.h"

void MoveRopes() { TraceCall("MoveRopes"); }

// The special effects are animated where the traps' step ends, after the
// lasers.
void MoveTraps() {
    TraceCall("MoveTraps");
    AnimateSpecials();
}

void AnimateBombExploding(Hero&) {}

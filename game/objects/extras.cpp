#include "game/objects/extras.h"

#include "engine/core/call_trace.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/specials_passes.h"

void MoveRopes() {
    TraceCall("MoveRopes");
    for (ropeNum = int8_t(ROPE.Size() - 1); ropeNum >= 0; ropeNum--) {
        FreeSprite& rope = ROPE[uint32_t(ropeNum)];
        if (rope.active) RotateFreeRect(&rope.rect, rope.Angle());
    }
    for (FreeSprite* single : {&swingBLADE, &CATAPULT, &cataBOWL, &CHAND}) {
        if (single->active) RotateFreeRect(&single->rect, single->Angle());
    }
}

// The special effects are animated where the traps' step ends, after the
// lasers.
void MoveTraps() {
    TraceCall("MoveTraps");
    AnimateSpecials();
}

void AnimateBombExploding(Hero&) {}

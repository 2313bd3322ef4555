#include "game/objects/extras.h"

#include "engine/blit/ripple.h"
#include "engine/core/call_trace.h"
#include "game/core/game_records.h"
#include "game/view/day_night.h"

void MoveBricks() { TraceCall("MoveBricks"); }
void MoveRopes() { TraceCall("MoveRopes"); }
void MoveTraps() { TraceCall("MoveTraps"); }
void DoSmallFlames(const Rect*, int8_t) { TraceCall("DoSmallFlames"); }
void DoFireSmoke(const Rect*, int8_t) { TraceCall("DoFireSmoke"); }

void AnimateSprite_Fire(SpriteClass*) {}
void DoSmokePuff(int16_t, int16_t) {}
void AnimateBombExploding(Hero&) {}

void AnimateExtras() {
    AnimateStars();
    if (FPLACE.present) {
        FPLACE.count = uint8_t((FPLACE.count + 1) & 3);
        AdvanceRipple(AdvanceRipple(&FPLACE.ripple));
    }
}

#include "game/objects/extras_passes.h"

#include "engine/blit/ripple.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_records.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/objects/spark.h"
#include "game/objects/splash.h"
#include "game/view/day_night.h"

namespace {

constexpr int8_t kPuffLastFrame = 2;
constexpr int8_t kExplosionBiggest = 4;
constexpr int8_t kChainFrame = 2;

// A puff fades in (animDir -1) to full, slowing, then grows and fades out
// one frame every second step.
void AnimatePuff(SpriteVT& s) {
    if (s.animDir == -1) {
        s.color.alpha = int8_t(s.color.alpha + 2);
        if (s.color.alpha > 31) {
            s.color.alpha = 32;
            s.animDir = 1;
            s.speedH = int32_t(s.speedH * 0.85);
        }
        return;
    }
    if (s.base.step >= kPuffLastFrame) {
        s.base.on = 0;
        return;
    }
    s.base.step++;
    FitScaledKeepingBottom(s);
    s.color.alpha = int8_t(s.color.alpha - (s.byteK == 1 ? 2 : 4));  // byteK: option
    if (s.color.alpha < 0) s.color.alpha = 0;
    s.timer = 1;
}

void AnimateExtra(SpriteVT& s) {
    if (s.timer != 0) {
        s.timer--;
        return;
    }
    switch (s.base.action) {
        case action::splash: AnimateSprite_Splash(&s); break;
        case action::hay: AnimateSprite_Leaves(&s); break;
        case action::puff: AnimatePuff(s); break;
        default: break;
    }
}

// Grows to its biggest frame, asking for the next link of its chain at frame
// 2 while links are left, then shrinks back and ends.
void AnimateExplosion(SpriteVT& s) {
    if (s.timer != 0) {
        s.timer--;
        return;
    }
    if (s.animDir == 1 && s.base.step <= 3) {
        s.base.step++;
        const Point centre = RectCentre(s.base.rect);
        CentreOnFrame(s, centre.h, centre.v);
        if (s.base.step == kExplosionBiggest) {
            s.animDir = -1;
        } else if (s.base.step == kChainFrame && s.shortG != 0) {
            s.shortG--;    // shortG: links still to come
            s.byteQ = 1;  // byteQ: toggle, a request for the next link
        }
    } else if (s.animDir == -1 && s.base.step > 0) {
        s.base.step--;
        const Point centre = RectCentre(s.base.rect);
        CentreOnFrame(s, centre.h, centre.v);
    } else if (s.animDir == -1) {
        s.base.on = 0;
    }
}

// The fireplace's flicker runs 0, 1, 2, 3, 0 ... and its heat shimmer moves
// twice as fast as the steps.
void AnimateFireplace() {
    FPLACE.count = uint8_t((FPLACE.count + 1) & 3);
    AdvanceRipple(AdvanceRipple(&FPLACE.ripple));
}

}  // namespace

void AnimateExtras() {
    for (extraNum = int8_t(EXTRA.Size() - 1); extraNum >= 0; extraNum--) {
        SpriteVT& s = EXTRA[uint32_t(extraNum)];
        if (s.base.on) AnimateExtra(s);
    }
    for (explNum = int8_t(EXPL.Size() - 1); explNum >= 0; explNum--) {
        SpriteVT& s = EXPL[uint32_t(explNum)];
        if (s.base.on) AnimateExplosion(s);
    }
    AnimateStars();
    if (FPLACE.present) AnimateFireplace();
}

void MoveExtrasBySpeed() {
    for (extraNum = int8_t(EXTRA.Size() - 1); extraNum >= 0; extraNum--) {
        SpriteVT& s = EXTRA[uint32_t(extraNum)];
        if (!s.base.on || s.base.action == action::leaf) continue;
        if (s.base.action != action::puff) {
            OffsetSprite_VT(s, int16_t(s.speedH), int16_t(s.speedV));
            continue;
        }
        s.posH += s.speedH;
        s.posV += s.speedV;
        const Rect old = s.base.rect;
        CentreOnFrame(s, int16_t(s.posH >> 8), int16_t(s.posV >> 8));
        s.moveDelta.h = int16_t(s.moveDelta.h + s.base.rect.left - old.left);
        s.moveDelta.v = int16_t(s.moveDelta.v + s.base.rect.top - old.top);
    }
}

void MoveExtras() { MoveSparks(); }

#include "game/objects/extra_kinds.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/brooms.h"
#include "game/hero/floor_tests.h"
#include "game/levels/mask_pixels.h"
#include "game/enemies/enemy_roles.h"
#include "game/objects/effect_roles.h"
#include "game/objects/water_clipping.h"
#include "game/objects/slot_machine.h"
#include "game/objects/splash.h"
#include "game/view/free_rect.h"

namespace {

constexpr uint16_t kFireGlow = 0x76A1;  // an orange in 5-5-5
constexpr int8_t kPuffLastFrame = 2;
constexpr uint8_t kLastSmokeFrame = 6;
constexpr int8_t kCandleBright = 10, kCandleDim = 8;
constexpr int8_t kDivideBright = 24, kDivideDim = 16;
constexpr float kCatapultHighest = 355.0f, kCatapultLowest = 315.0f;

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
    if (s.base.step > kPuffLastFrame) {
        s.base.on = 0;
        return;
    }
    s.base.step++;
    FitScaledKeepingBottom(s);
    s.color.alpha = int8_t(s.color.alpha - (effect::Option(s) == 1 ? 2 : 4));  // a slow fade
    if (s.color.alpha < 0) s.color.alpha = 0;
    s.timer = 1;
}

// A puff of smoke grows standing, rising 4 pixels a frame from frame 3.
void AnimateSmokePuff(SpriteVT& s) {
    if (s.base.step > kLastSmokeFrame) {
        s.base.on = 0;
        return;
    }
    s.base.step++;
    RefitStanding(s);
    if (s.base.step >= 3) OffsetSprite_VT(s, 0, -4);
}

// A cloud grows a frame every third step; a cloud of kind 0 drifts sideways
// for `count` frames, then only rises.
void AnimateSmokeCloud(SpriteVT& s) {
    if (s.base.step > kLastSmokeFrame) {
        s.base.on = 0;
        return;
    }
    s.base.step++;
    RefitCentred(s);
    if (s.scale != 0x10000) FitScaledCentred(s);
    s.timer = 2;
    if (effect::Kind(s) == 0) {
        int16_t& drift = effect::Count(s);
        if (drift != 0) drift--;
        if (drift == 0) s.speedH = 0;
    }
}

// A candle's glow (count 0) flickers between 10 and 8 every second step; an
// electric glow dims by one a step and ends dark.
void AnimateGlow(SpriteVT& s) {
    if (effect::Count(s) == 0) {
        s.level = s.level == kCandleBright ? kCandleDim : kCandleBright;  // level: bright
        s.timer = 1;
        return;
    }
    s.level = int8_t(s.level - 1);
    if (s.level <= 0) s.base.on = 0;
}

// The white of a broken brick fades by 8 a step.
void AnimateBrickBreak(SpriteVT& s) {
    if (s.level == 0) {
        s.base.on = 0;
        return;
    }
    s.level = int8_t(s.level - 8 < 0 ? 0 : s.level - 8);
    s.color.alpha = s.level;
}

// The divide grows to frame 4, releasing three walking brooms there, and
// ends on the next step.
void AnimateDivide(SpriteVT& s) {
    if (s.base.step > 4) {
        s.base.on = 0;
        return;
    }
    s.base.step++;
    const bool small = effect::SubKind(s) != 0;  // a three-quarter size divide
    if (small)
        FitScaledKeepingBottom(s);
    else
        RefitStanding(s);
    if (s.base.step != 4) return;
    const Rect& r = s.base.rect;
    const auto centre = int16_t(r.left + (r.right - r.left) / 2);
    const int8_t size = small ? 2 : 1;
    const auto h = int16_t(small ? centre : centre + s.facing);
    const auto v = int16_t(r.bottom - (small ? 15 : 18));
    const int8_t spread = small ? 22 : 30;
    for (int8_t push : {int8_t(0), int8_t(-spread), spread}) {
        NewBroom(h, v, s.facing, size, push);
        if (small && push == 0 && broomNum >= 0) enemy::LedgeKeeper(BROOM[uint32_t(broomNum)]) = 1;
    }
}

// A whole turn of the wheel (three frames) moves the catapult arm a degree,
// within 315 to 355.
void AnimateCogwheel(SpriteVT& s) {
    float angle = CATAPULT.Angle();
    if (s.animDir == 1) {
        if (s.base.step <= 1) {
            s.base.step++;
            return;
        }
        s.base.step = 0;
        if (angle < kCatapultHighest) angle += 1.0f;
    } else if (s.animDir == -1) {
        if (s.base.step > 0) {
            s.base.step--;
            return;
        }
        s.base.step = 2;
        if (angle > kCatapultLowest) angle -= 1.0f;
    } else {
        return;
    }
    CATAPULT.ChangeAngle(angle);
    RotateFreeRect(&CATAPULT.rect, int16_t(angle));
    s.animDir = 0;
}

void AnimateAlert(SpriteVT& s) {
    s.color.alpha = int8_t(s.color.alpha - 2);
    if (s.color.alpha > 0) return;
    if (BKNIGHT.base.on && BKNIGHT.attached) BKNIGHT.attached = nullptr;  // attached: master
    s.base.on = 0;
}

// A leaf sways from side to side, slowing before each turn, and fades out
// where it lands (a floor or a stair).
void MoveLeaf(SpriteVT& s) {
    OffsetSprite_VT(s, int16_t(s.speedH), int16_t(s.speedV));
    if (s.speedH < 0) s.speedH++;
    if (s.speedH > 0) s.speedH--;
    if (s.speedH == 0 && s.speedV != 0) {
        s.facing = int8_t(-s.facing);
        s.speedH = s.facing * effect::SetH(s);  // the sway speed
        s.base.flipH = s.facing == -1 ? 1 : 0;
    }
    const Rect& r = s.base.rect;
    const auto centre = int16_t(r.left + (r.right - r.left) / 2);
    if (!CheckFloors(&s, 0, 0, 1) && StairPixel(centre, r.bottom) == 0) {
        s.speedV = effect::FallSpeed(s);
        return;
    }
    for (int32_t n = mainLEVEL.levelRect.bottom; n > 0; n--) {
        if (!CheckFloors(&s, 0, -1, 0) && StairPixel(centre, int16_t(r.bottom - 1)) == 0) break;
        OffsetSprite_VT(s, 0, -1);
    }
    s.speedV = 0;
    s.color.alpha = int8_t(s.color.alpha - 1);
    if (s.color.alpha <= 0) s.base.on = 0;
}

}  // namespace

void FlickerExtra(SpriteVT& s) {
    if (s.base.action == action::fire) {
        effect::Toggle(s) = int8_t(!effect::Toggle(s));
        s.color16 = kFireGlow;       // color16: glowColor
    } else if (s.base.action == action::divide) {
        s.level = effect::Timer3(s) != 0 ? kDivideBright : kDivideDim;  // level: bright
        effect::Timer3(s) = int16_t(!effect::Timer3(s));
    }
}

void AnimateExtraKind(SpriteVT& s) {
    switch (s.base.action) {
        case action::bkalert: AnimateAlert(s); break;
        case action::fire:
            s.base.step = uint8_t((s.base.step + 1) & 3);
            s.timer = 1;
            break;
        case action::splash: AnimateSprite_Splash(&s); break;
        case action::divide: AnimateDivide(s); break;
        case action::puff: AnimatePuff(s); break;
        case action::smokepuff: AnimateSmokePuff(s); break;
        case action::smokecloud: AnimateSmokeCloud(s); break;
        case action::platcrush:
            if (s.base.step <= 6)
                AlignNextStep(&s, 0, -1);
            else
                s.base.on = 0;
            break;
        case action::flash:
            s.color.alpha = int8_t(s.color.alpha - 16);
            if (s.color.alpha <= 0) s.base.on = 0;
            break;
        case action::glow: AnimateGlow(s); break;
        case action::hay: AnimateSprite_Leaves(&s); break;
        case action::cogwheel: AnimateCogwheel(s); break;
        case action::breakbrick: AnimateBrickBreak(s); break;
        case action::slots: AnimateSlotMachine(s); break;
        default: break;
    }
}

void MoveExtraKind(SpriteVT& s) {
    switch (s.base.action) {
        case action::smokepuff:
        case action::smokecloud: OffsetSprite_VT(s, int16_t(s.speedH), int16_t(s.speedV)); break;
        case action::platcrush:
            OffsetSprite_VT(s, int16_t(s.speedH), int16_t(s.speedV));
            CheckWaterClipping(&s);
            break;
        case action::cogwheel:
            effect::Front(s) = HERO.base.rect.bottom < RectCentre(s.base.rect).v + 8 ? 1 : 0;
            break;
        case action::leaf: MoveLeaf(s); break;
        default: break;
    }
}

#include "engine/math/geometry.h"
#include "game/levels/lift_kinds.h"

#include "engine/app/random.h"
#include "engine/levels/piece_updates.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_jumping.h"
#include "game/levels/lifts.h"
#include "game/objects/shatter.h"
#include "game/objects/splash.h"
#include "game/objects/warp_zones.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kSplashAction = 240;
constexpr int16_t kStoneAction = 335;
constexpr int16_t kExtendedStep = 6;  // the sliding platform's last frame, the only solid one


bool IsFallPiece(uint16_t piece) {
    return (piece >= 16188 && piece <= 16207) || (piece >= 16700 && piece <= 16719);
}

bool MeetsWarpZone(const Rect& r) {
    Rect ignored;
    return SectRect(&r, &warpRectLEFT, &ignored) || SectRect(&r, &warpRectRIGHT, &ignored);
}

// Off once the lift no longer meets the level rectangle.
void OffWhenOutside(SpriteVT& lift) {
    lift.CheckInBounds();
    if (!lift.inBounds) lift.base.on = 0;
}

// The chain lifts of a pair ease their speed by 1 a step toward a target
// that changes sign every timer3 + 1 steps.
void ChainRule(SpriteVT& lift) {
    if (lift.speedV > lift::TargetSpeed(lift)) lift.speedV--;
    if (lift.speedV < lift::TargetSpeed(lift)) lift.speedV++;
    if (lift::Timer1(lift) == 0) {
        lift::Timer1(lift) = lift::Timer3(lift);
        lift::TargetSpeed(lift) = int8_t(-lift::TargetSpeed(lift));
    } else {
        lift::Timer1(lift)--;
    }
}

// A floating log bobs and drifts until its trailing point reaches a fall,
// where it tips over as a falling log and drops a hero riding it.
void FloatingLogRule(SpriteVT& lift) {
    BobLog();
    const Rect& main = lift.base.rect;
    const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(CentreH(main) - 8 * lift.facing), main.bottom);
    if (IsFallPiece(mainLEVEL.GetPiece(6, cell))) {
        AlignNextAction(&lift, lift::kFallingLog, 0, 0, 0);
        lift::Solid(lift) = 0;
        OffsetSprite_VT(lift, int16_t(lift.speedH), 0);
        lift.ResetClip();
        if (HERO.lift == &lift) {
            HERO.facing = lift.facing;
            HERO.base.flipH = lift.facing == 1 ? 0 : 1;
            HeroMidAir(1);
        }
    }
    if (!MeetsWarpZone(lift.base.rect)) OffWhenOutside(lift);
}

void FallingLogRule(SpriteVT& lift) {
    if (lift.animDir == -1) {
        BobLog();
    } else if (lift.animDir == 1) {
        const int8_t step = lift.base.step;
        if (step < 9) OffsetSprite_VT(lift, int16_t(lift.speedH), 0);
        if (step >= 4 && step <= 6) OffsetSprite_VT(lift, int16_t(lift.speedH), 0);
        if (lift.speedV < 24) lift.speedV += step < 7 ? 1 : 2;
    }
    OffWhenOutside(lift);
}

// A tombstone shakes while it counts down, starts sinking 7 steps before it
// crumbles, and is gone once its top passes its clip's bottom.
void TombstoneRule(SpriteVT& lift) {
    lift::Timer1(lift)--;
    lift.speedH = lift::Timer1(lift) % 2 == 0 ? 1 : -1;
    if (lift::Timer1(lift) == 0) {
        PlayLevelSound_RU3(&crumbleSND, NextChanRU3(), &lift.base.rect, 64, 60);
        Rect pieces = lift.base.rect;
        pieces.bottom = lift.clipRect.bottom;
        DoShatter(&pieces, kStoneAction, 8);
        lift.speedV++;
    }
    if (lift::Timer1(lift) < 8 && lift.speedV < 4) lift.speedV++;
    if (lift.clipRect.bottom < lift.base.rect.top) lift.base.on = 0;
}

// A released rock lift rises out of its water, splashing, until its top
// reaches its clip.
void RockLiftRule(SpriteVT& lift) {
    if (lift::Held(lift)) return;
    const Rect& main = lift.base.rect;
    if (lift.clipRect.top < main.top) {
        lift.speedV = -1;
        const int16_t width = int16_t(main.right - main.left);
        const int16_t r =
            width == 0
                ? 0
                : int16_t(RandomOf(((LIFT[liftNum].base.rect).right - (LIFT[liftNum].base.rect).left)) %
                          uint32_t(width));
        DoSplash(kSplashAction, int16_t(main.left + r), int16_t(lift.clipRect.bottom + 8), 1, 0, 0, 0x8000,
                 0);
    } else {
        lift.speedV = 0;
    }
}

// The boat bobs 1 pixel at a time with a pause between, drifts with its
// riders, and now and then knocks.
void BoatRule(SpriteVT& lift) {
    if (lift::Timer3(lift) == 0) {
        if (lift.speedV < lift::TargetSpeed(lift)) lift.speedV++;
        if (lift.speedV > lift::TargetSpeed(lift)) lift.speedV--;
        if (lift.speedV == lift::TargetSpeed(lift)) {
            lift::TargetSpeed(lift) = int8_t(-lift::TargetSpeed(lift));
            lift.speedV = -lift.speedV;
            lift::Timer3(lift) = 2;
        }
        OffsetSprite_VT(lift, 0, int16_t(lift.speedV));
        AdjustLiftSprites(&lift, 0, int16_t(lift.speedV));
    } else {
        lift::Timer3(lift)--;
    }
    OffsetSprite_VT(lift, int16_t(lift.speedH), 0);
    AdjustLiftSprites(&lift, int16_t(lift.speedH), 0);
    if (RandomOf(20) % 20 == 0) PlaySound_RU3(&logSND, FreeChanRU3(), &lift.base.drawRect, 255, 60, 0);
}

// A broken platform fades out.
void BrokenPlatformAnimation(SpriteVT& lift) {
    if (LiftIsSolid(lift)) return;
    lift.color.alpha = int8_t(lift.color.alpha - 4);
    if (lift.color.alpha <= 0) lift.base.on = 0;
}

// The sliding platform keeps its width and centre and takes the new frame's
// height below its top. The width is carried in 16 bits.
void RefitSlidingPlatform(SpriteVT& lift) {
    const Frame* frame = lift.base.CurrentFrame();
    Rect& main = lift.base.rect;
    const int16_t width = int16_t(main.right - main.left);
    const int16_t centre = CentreH(main);
    main.bottom = int16_t(main.top + frame->Height());
    main.left = int16_t(centre - width / 2);
    main.right = int16_t(main.left + width);
}

void SlidingPlatformAnimation(SpriteVT& lift) {
    if (lift.animDir == -1) {
        if (lift.base.step <= 0) {
            if (lift::Variant(lift) == 0) {
                lift.base.on = 0;
                SetUpdatePiece(4, lift::Cell(lift), 2839);
                SetUpdatePiece(4, lift::Cell(lift) + 1, 2840);
            } else if (!lift::Held(lift)) {
                lift.base.actionCount = lift::Timer1(lift);
                lift.animDir = 1;
            }
        } else {
            lift.base.step--;
            RefitSlidingPlatform(lift);
        }
    } else if (lift.animDir == 1) {
        if (lift.base.step < kExtendedStep) {
            lift.base.step++;
            RefitSlidingPlatform(lift);
        } else if (lift::Variant(lift) == 0) {
            lift.base.on = 0;
            SetUpdatePiece(4, lift::Cell(lift), 2841);
            SetUpdatePiece(4, lift::Cell(lift) + 1, 2842);
        } else if (lift::Held(lift)) {
            lift.animDir = 0;
        } else {
            lift.base.actionCount = lift::Timer2(lift);
            lift.animDir = -1;
        }
    }
    lift::Solid(lift) = lift.base.step == kExtendedStep ? 1 : 0;
}

// A landed log runs its frames back by 2 a step and floats on at frame 0; a
// log over a fall tumbles through its frames.
void FallingLogAnimation(SpriteVT& lift) {
    Rect& main = lift.base.rect;
    if (lift.animDir == -1) {
        if (lift.base.step <= 0) {
            const int16_t centre = CentreH(main);
            lift.base.SetFrame(frameLIST[lift::kFloatingLog]);
            lift.base.action = lift::kFloatingLog;
            lift.base.step = 0;
            lift.base.actionCount = 0;
            lift.DisableParts();
            lift.speedH = 2 * lift.facing;
            lift::Solid(lift) = 1;
            lift.animDir = 1;
            lift.speedV = 0;
            CenterRectToFrame(&main, centre, int16_t(lift::WaterLine(lift) + 8), lift.base.CurrentFrame());
            lift.clipRect.bottom = int16_t(lift::WaterLine(lift) + 8);
            return;
        }
        lift.base.step = int8_t(lift.base.step > 2 ? lift.base.step - 2 : 0);
        const Frame* frame = lift.base.CurrentFrame();
        main.top = int16_t(main.bottom - frame->Height());
        if (lift.facing == 0) {
            const int16_t centre = CentreH(main);
            main.left = int16_t(centre - frame->Width() / 2);
            main.right = int16_t(main.left + frame->Width());
        } else if (lift.facing == -1) {
            main.left = int16_t(main.right - frame->Width());
        } else {
            main.right = int16_t(main.left + frame->Width());
        }
    } else if (lift.animDir == 1 && lift.base.step < 9) {
        AlignNextStep(&lift, 0, -1);
        if (lift.base.step == 6) lift.speedH = 0;
    }
}

constexpr LiftKind kLiftKinds[] = {
    // action, general motion, bounces while solid, game-step rule, animation rule
    {lift::kPlatform, true, true, nullptr, BrokenPlatformAnimation},
    {lift::kSkeleton, true, true, nullptr, nullptr},
    {lift::kTreeLift, true, true, nullptr, nullptr},
    {lift::kChainLift, true, false, ChainRule, nullptr},
    {lift::kSlidingPlatform, true, true, nullptr, SlidingPlatformAnimation},
    {lift::kFloatingLog, true, false, FloatingLogRule, nullptr},
    {lift::kFallingLog, true, false, FallingLogRule, FallingLogAnimation},
    {lift::kTombstone, true, false, TombstoneRule, nullptr},
    {lift::kRockLift, true, true, RockLiftRule, nullptr},
    {lift::kBoat, false, false, BoatRule, nullptr},
    {lift::kChandelierWreck, true, false, nullptr, nullptr},
    {lift::kThrone, true, false, nullptr, nullptr},
};

}  // namespace

const LiftKind* LiftKindOf(int16_t action) {
    for (const LiftKind& kind : kLiftKinds)
        if (kind.action == action) return &kind;
    return nullptr;
}

/*
 * Runs each active entry of the STALAC pool through one step: a countdown while it hangs, then a
 * fall tested slice by slice against lifts, water and floor, in that order. FallSlice moves the
 * piece and reports whether the fall goes on. A hit on a lift or the floor goes through Shatter,
 * and the changed action together with a speed of 0 keeps the piece from falling again here. The
 * loops count in the globals stalacNum and liftNum, not in locals.
 */
#include "game/hero/stalactites.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/levels/lifts.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/platform_crush.h"
#include "game/objects/splash.h"
#include "platform/toolkit/rects.h"

// A stalactite's master (the lift it rests on) -> attached.
namespace {

constexpr int16_t kShakeFrom = 20;
constexpr int32_t kFallGrowth = 4, kFallLimit = 24, kSlice = 8;
constexpr uint8_t kFloor = 139, kFloorTop = 140;
constexpr int16_t kProbeAboveBottom = 2;

// The lift under the stalactite's tip: its centre over the lift and its
// bottom - 2 inside it. None when no active lift holds it.
SpriteVT* LiftUnder(const SpriteVT& s) {
    const int16_t h = CentreH(s.base.rect), v = int16_t(s.base.rect.bottom - kProbeAboveBottom);
    // The search leaves liftNum at the lift it found, or at -1 when it found none.
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (lift.base.on && RectHolds(lift.base.rect, h, v)) return &lift;
    }
    return nullptr;
}

bool OnLift(const SpriteVT& s, const SpriteVT& lift) {
    const int16_t h = CentreH(s.base.rect), v = int16_t(s.base.rect.bottom - kProbeAboveBottom);
    return RectHolds(lift.base.rect, h, v);
}

// The crash: its sound at the stalactite, the shattered picture standing
// where it stood.
void Shatter(SpriteVT& s) {
    PlaySound_RU3(&stalacSND, NextChanRU3(), &s.base.drawRect, 255, 60, 0);
    // Centre and bottom are read before StartAction, so the new picture can be set on the spot the
    // old one held.
    const int16_t h = CentreH(s.base.rect), bottom = s.base.rect.bottom;
    StartAction(s, action::stalcrush);
    StandOnFrame(s, h, bottom);
}

// It meets the lift: up out of it, shattered, and the lift takes the blow.
void LandOnLift(SpriteVT& s, SpriteVT& lift) {
    while (OnLift(s, lift)) OffsetSprite(s, 0, -1);
    // Shatter keeps the bottom it finds, so the climb out of the lift has to be finished first.
    Shatter(s);
    s.speedV = 0;
    s.attached = &lift;  // master
    s.lift = &lift;
    hero::CheckLifts(s) = 0;
    if (lift.base.action == act::platform) {
        // A platform with 2 hits left goes to 1 and holds; one with 1 goes to 0 and is crushed by
        // this same blow.
        if (lift::HitsLeft(lift) > 0) lift::HitsLeft(lift)--;
        if (lift::HitsLeft(lift) == 0) {
            DoPlatformCrush(&lift);
            lift.speedH = lift.speedV = 0;
            lift::Held(lift) = 1;  // it runs no more
        }
    } else if (lift.base.action == act::logfloat) {
        const Rect& r = lift.base.rect;
        DoSplash(act::splash, int16_t(CentreH(r) + 2), int16_t(r.bottom + 8), 0, 5, 1, 0x10000, 0);
        lift.speedV = 4;
    }
}

bool OnFloor(const SpriteVT& s) {
    return WallPixel(&mainLEVEL, CentreH(s.base.rect), int16_t(s.base.rect.bottom - kProbeAboveBottom)) > kFloor;
}

// Moves the falling stalactite one slice; false when its fall ends this step.
bool FallSlice(SpriteVT& s, int32_t move) {
    OffsetSprite(s, 0, int16_t(move));
    if (hero::CheckLifts(s)) {
        if (SpriteVT* lift = LiftUnder(s)) {
            LandOnLift(s, *lift);
            return false;
        }
    }
    // Water ends only this step's remaining slices, after a last 4 pixels down.
    if (CheckWaterSplash_Self(&s, 0, 0xC000, 0, 1)) {
        OffsetSprite(s, 0, 4);
        return false;
    }
    if (OnFloor(s)) {
        // Backs out until the probe leaves the floor: with the floor's first row at 300 it stops
        // with the probe at 299 and the bottom at 301. InBounds ends the walk where the floor
        // reaches the edge.
        while (WallPixel(&mainLEVEL, CentreH(s.base.rect), int16_t(s.base.rect.bottom - kProbeAboveBottom)) >=
                   kFloorTop &&
               InBounds(&s))
            OffsetSprite(s, 0, -1);
        Shatter(s);
        s.speedV = 0;
        return false;
    }
    return true;
}

void MoveStalactite(SpriteVT& s) {
    int16_t& hanging = hero::ActionTimer(s);
    if (hanging != 0) {
        if (hanging <= kShakeFrom) {
            // Even counts move it right and odd ones left, so the 20 shakes from 20 down to 1
            // cancel out and it falls from where it hung.
            const int16_t shake = hanging % 2 == 0 ? 1 : -1;
            s.base.rect.left = int16_t(s.base.rect.left + shake);
            s.base.rect.right = int16_t(s.base.rect.right + shake);
        }
        hanging--;
        return;
    }
    if (s.base.action == action::stalac && s.speedV < kFallLimit) s.speedV += kFallGrowth;
    for (int32_t d = s.speedV; d != 0;) {
        // A speed of 20 is moved as 8, 8 and 4, each tested on its own, so a fast fall can't jump
        // over a thin lift or floor.
        const int32_t move = d <= kSlice ? d : kSlice;
        d -= move;
        if (!FallSlice(s, move)) break;
    }
    if (s.base.rect.top > mainLEVEL.viewRect.bottom) s.base.on = 0;
}

}  // namespace

void MoveStalactites() {
    for (stalacNum = int8_t(STALAC.Size() - 1); stalacNum >= 0; stalacNum--) {
        SpriteVT& s = STALAC[uint32_t(stalacNum)];
        if (s.base.on) MoveStalactite(s);
    }
}

/*
 * Finds the column where a jumping hero can catch a rope and hangs him on it, and tests the space
 * around a rope he holds. HeroCheckRopes tries two columns; at each, a rope in the level's mask
 * comes before the rope of a chain lift, and the first hit goes to GrabRope or GrabLiftRope. The
 * RopeCheck tests share hero.ropePos as their base column, so it has to be set before they run.
 * They read single mask pixels at fixed offsets from the hero's rect.
 */
#include "game/hero/rope_checks.h"

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_items.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/ropes.h"
#include "game/levels/mask_pixels.h"

namespace {
// ActionMode holds this while he hangs on a lift's rope; GrabRope stores 0 for a rope of the
// level.
constexpr int16_t kLiftRopeMode = 6;

bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }
// p solid while q is free: a wall on one side only blocks.
bool OneSided(int16_t ph, int16_t pv, int16_t qh, int16_t qv) { return Solid(ph, pv) && !Solid(qh, qv); }

struct Rows {
    int16_t v[5];
};
// For a rect from 100 to 160 the rows are 110, 118, 130, 150 and 142.
Rows SideRows(const Hero& hero) {
    const Rect& r = hero.base.rect;
    return {{int16_t(r.top + 10), int16_t(r.top + 18), CentreV(r), int16_t(r.bottom - 10), int16_t(r.bottom - 18)}};
}

// The rope can be held at x: rope pixels along the hero, no stopper there,
// and a way past it behind him.
bool Holdable(const Hero& hero, int16_t x) {
    const Rect& r = hero.base.rect;
    const bool along = RopePixel(x, int16_t(r.top + 12)) == kRopeMask && RopePixel(x, int16_t(r.bottom - 12)) == kRopeMask;
    // On step 4 of a running jump, rope near his upper end is enough, so he can catch a rope that
    // ends above his feet.
    const bool lowerEnd = hero.base.action == act::runjump && hero.base.step == 4 &&
                          RopePixel(x, int16_t(r.top + 4)) == kRopeMask && RopePixel(x, int16_t(r.top + 12)) == kRopeMask;
    if (!along && !lowerEnd) return false;
    for (int16_t v : {int16_t(r.top + 8), CentreV(r), int16_t(r.bottom - 8)})
        if (RopePixel(x, v) == kRopeStopperMask) return false;
    // RopeCheckSide measures from hero.ropePos, not from x, so HeroCheckRopes has to store x there
    // before it calls Holdable.
    return RopeCheckSide(hero, int16_t(-8 * hero.facing));
}

SpriteVT* LiftRopeAt(const Hero& hero, int16_t x) {
    const Rect& r = hero.base.rect;
    const auto inRows = [](const Rect& lr, int16_t v) { return lr.top <= v && v < lr.bottom; };
    // liftNum is a global, left at the found lift's index or at -1. The count starts at a fixed
    // 15, so indices beyond LIFT's size are skipped.
    for (liftNum = 15; liftNum >= 0; liftNum--) {
        if (uint32_t(liftNum) >= LIFT.Size()) continue;
        SpriteVT& lift = LIFT[liftNum];
        const Rect& lr = lift.realRect;
        if (lift.base.on && lift.base.action == act::chainlift && lr.left <= x && x < lr.right &&
            inRows(lr, int16_t(r.top + 12)) && inRows(lr, int16_t(r.bottom - 12)))
            return &lift;
    }
    return nullptr;
}

void HangOn(Hero& hero) {
    EnterAction(hero, act::ropeclimb, 0, 0, FitV::centre);
}

void StopOnRope(Hero& hero) {
    hero::ClimbSoundWait(hero) = 0;
    hero.dirV = -1;
    hero.speedV = hero.speedH = 0;
    hero::InputV(hero) = hero::InputH(hero) = 0;
}

void GrabRope(Hero& hero, int16_t x) {
    const Rect& r = hero.base.rect;
    const int16_t row = int16_t(r.top + 12);
    hero.ropePos = x;
    // The rope's leftmost pixel on the row; the level's left edge ends the look.
    while (RopePixel(hero.ropePos, row) == kRopeMask && hero.ropePos > mainLEVEL.levelRect.left) hero.ropePos--;
    // The scan stops one pixel left of the rope: with rope pixels from 100 on it ends at 99, and
    // ropePos becomes 104.
    hero.ropePos = int16_t(hero.ropePos + 5);
    // A falling hero is first moved by his speed, so that cy, read before HangOn changes his
    // action, is the height he has fallen to.
    if (hero.base.action == act::jump && hero.speedV > 0) OffsetSprite(hero, 0, int16_t(hero.speedV));
    const int16_t cy = CentreV(hero.base.rect);
    HangOn(hero);
    RecentreHero(hero, int16_t(hero.ropePos - 2 * hero.facing), cy, false);
    PlaySound_RU3(&oughSND, heroCHAN, &hero.base.drawRect, 255, 60, 0);
    StopOnRope(hero);
    // HeroAdjustRope moves the global HERO, not the hero passed here, and reads ropePos, so it
    // runs for him alone and after the column is set.
    if (IsHero(hero)) HeroAdjustRope();
    hero.lift = nullptr;
    hero::ActionMode(hero) = 0;
}

void GrabLiftRope(Hero& hero, SpriteVT& lift) {
    HangOn(hero);
    const Rect& lr = lift.realRect;
    // HeroAdjustRope has no place here: it searches the level's rope pixels, while this hold is
    // centred on the lift's rect.
    RecentreHero(hero, int16_t(CentreH(lr) - 2 * hero.facing), CentreV(lr), true);
    PlaySound_RU3(&oughSND, heroCHAN, &hero.base.drawRect, 255, 60, 0);
    StopOnRope(hero);
    hero.lift = &lift;
    hero::ActionMode(hero) = kLiftRopeMode;
    hero.ropePos = CentreH(lr);
}
}  // namespace

// A wall on both sides of the rope does not block, only one at x with free space at the mirrored
// column. With ropePos 100 and dx -8, each row compares 92 with 108.
bool RopeCheckSide(const Hero& hero, int16_t dx) {
    const int16_t x = int16_t(hero.ropePos + dx), back = int16_t(hero.ropePos - dx);
    for (int16_t row : SideRows(hero).v) {
        if (WallPixel(&mainLEVEL, x, row) == kRopeStopperMask) return false;
        if (OneSided(x, row, back, row)) return false;
    }
    return true;
}

bool RopeCheckSwap(const Hero& hero, int16_t dx) {
    const Rect& r = hero.base.rect;
    // x is the other rope's column and the wall test is centred on it: facing right with x 140, a
    // wall at 148 blocks when 132 is free.
    const int16_t x = int16_t(hero.ropePos + dx), f = hero.facing;
    if (RopePixel(x, int16_t(r.top + 12)) != kRopeMask || RopePixel(x, int16_t(r.bottom - 12)) != kRopeMask)
        return false;
    for (int16_t row : SideRows(hero).v)
        if (OneSided(int16_t(x + 8 * f), row, int16_t(x - 8 * f), row)) return false;
    return true;
}

bool RopeCheckUp(const Hero& hero, int16_t dx) {
    const int16_t x = int16_t(hero.ropePos + dx), f = hero.facing, top = hero.base.rect.top;
    if (RopePixel(x, int16_t(top + 4)) != kRopeMask) return false;
    // Facing right with x 100 and top 200, the points are (92, 204), (86, 196) and (86, 204),
    // compared with their mirrors at 108 and 114. The second lies above his rect, where the climb
    // would take him.
    const int16_t points[3][2] = {{8, 4}, {14, -4}, {14, 4}};
    for (const auto& p : points)
        if (RopePixel(int16_t(x - p[0] * f), int16_t(top + p[1])) == kRopeStopperMask) return false;
    for (const auto& p : points)
        if (OneSided(int16_t(x - p[0] * f), int16_t(top + p[1]), int16_t(x + p[0] * f), int16_t(top + p[1])))
            return false;
    return true;
}

bool RopeCheckDown(const Hero& hero, int16_t dx) {
    const int16_t x = int16_t(hero.ropePos + dx), f = hero.facing, bottom = hero.base.rect.bottom;
    if (RopePixel(x, int16_t(bottom - 4)) != kRopeMask) return false;
    if (RopePixel(x, int16_t(bottom - 14)) == kRopeStopperMask) return false;
    // These points work as in RopeCheckUp, but the second number counts upward from his bottom.
    const int16_t points[4][2] = {{8, 4}, {8, 14}, {14, 2}, {14, 8}};
    for (const auto& p : points)
        if (RopePixel(int16_t(x - p[0] * f), int16_t(bottom - p[1])) == kRopeStopperMask) return false;
    for (const auto& p : points)
        if (OneSided(int16_t(x - p[0] * f), int16_t(bottom - p[1]), int16_t(x + p[0] * f), int16_t(bottom - p[1])))
            return false;
    return true;
}

bool HeroCheckRopes(Hero& hero) {
    const int16_t cx = CentreH(hero.base.rect), f = hero.facing;
    for (int16_t x : {cx, int16_t(cx + 8 * f)}) {
        // x is a copy, so the clamp lasts one pass. Facing right with centre 100, a ropeStart of
        // 104 gives columns 104 and 108; a ropeStart of 120 gives 120 twice.
        if (f > 0 && x < hero.ropeStart) x = hero.ropeStart;  // ropeLimitX
        if (f < 0 && x > hero.ropeStart) x = hero.ropeStart;
        hero.ropePos = x;
        if (Holdable(hero, x)) {
            GrabRope(hero, x);
            return true;
        }
        if (SpriteVT* lift = LiftRopeAt(hero, x)) {
            GrabLiftRope(hero, *lift);
            return true;
        }
    }
    return false;
}

bool RopeWinchTouchFloor() {
    const Rect& hook = WINCH.parts[0].rect;
    const auto h = CentreH(hook);
    for (int16_t below : {16, 24, 32, 40})
        if (WallPixel(&mainLEVEL, h, int16_t(hook.bottom + below)) >= kFloorMask) return true;
    // The comparison is strict: a hook resting exactly on the level's bottom edge does not count.
    return hook.bottom > mainLEVEL.levelRect.bottom;
}

/*
 * Decides what a sprite or the hero stands on by sampling wall values at a floor point, and falls
 * back on the lifts when the mask gives no floor. For the hero the tests build on each other:
 * henchmen are laid over the mask value, HeroCheckFloors adds the rules for depth and lifts, and
 * HeroAdjustFloors repeats that check while shifting him pixel by pixel. Results also travel
 * through the globals henchNum and liftNum, which must be read before another test moves them.
 */
#include "game/hero/floor_tests.h"

#include "engine/sprites/sprite_class.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_stats.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/lifts.h"
#include "game/objects/splash.h"
#include "game/objects/floor_fitting.h"
#include "platform/toolkit/rects.h"

namespace {
bool IsFloor(int16_t value) { return value > kFloorAbove; }
}  // namespace

int16_t FloorPixel_Hero(int16_t h, int16_t v) {
    const int16_t value = WallPixel(&mainLEVEL, h, v);
    const int16_t action = HERO.base.action;
    if (hero::Alive(HERO) || action == act::shielduse || action == act::shieldturn) {
        // A henchman's 140 replaces the mask value even where that is a wall above 251. The search
        // moves the shared henchNum and leaves it at -1 when no body holds the point, so a caller
        // looping over HENCH with it must save it first.
        for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
            const Henchman& hench = HENCH[henchNum];
            if (hench.base.on && RectHolds(hench.bodyRect, h, v)) return kHenchmanFloor;
        }
    }
    return value;
}

bool CheckFloors(SpriteClass* sprite, int8_t dh, int8_t dv, uint8_t setLift) {
    const Point p = GetSpriteFloorPoint(sprite, 6);
    const auto h = int16_t(p.h + dh);
    if (setLift) sprite->lift = nullptr;
    // With the floor point on row 200 and dv 6, the mask is read at 206 and 196, but a lift is
    // looked for at 206 alone.
    if (IsFloor(WallPixel(&mainLEVEL, h, int16_t(p.v + dv))) || IsFloor(WallPixel(&mainLEVEL, h, int16_t(p.v - 4))))
        return true;
    if (!CheckLifts(h, int16_t(p.v + dv))) return false;
    if (setLift) sprite->lift = &LIFT[liftNum];
    return true;
}

bool HeroCheckFloors(uint8_t setLift, int8_t alignPoint, int8_t dv, uint8_t noJumpAllowance) {
    Point p = GetSpriteFloorPoint(&HERO, alignPoint);
    int16_t drop = dv;
    if (HERO.base.action == act::runjump && !noJumpAllowance) drop = int16_t(drop + 4);
    if (HERO.base.action == act::dizzy || HERO.base.action == act::shake) p.h = HERO.driftH;
    const auto v = int16_t(p.v + drop);
    // Feet that sit 24 pixels or more deep in solid mask stand on nothing.
    const bool buried = IsFloor(FloorPixel_Hero(p.h, int16_t(v - 8))) &&
                        IsFloor(FloorPixel_Hero(p.h, int16_t(v - 16))) &&
                        IsFloor(FloorPixel_Hero(p.h, int16_t(v - 24)));
    // With v at 200 the depth rows are 192, 184 and 176; one free row among them is enough to
    // stand. Buried feet still go on to the lift test.
    if (IsFloor(FloorPixel_Hero(p.h, v)) && !buried) {
        if (setLift) HERO.lift = nullptr;
        return true;
    }
    if (HERO.base.action == act::climb) return false;
    if (!CheckLifts(p.h, v)) return false;
    SpriteVT& lift = LIFT[liftNum];
    // Acts only on a change of lift, so a log splashes and dips once per boarding, not on every
    // check.
    if (setLift && HERO.lift != &lift) {
        HERO.lift = &lift;
        if (lift.base.action == act::logfloat) {
            HERO.onStairs = 2;
            const Rect& r = lift.base.rect;
            DoSplash(act::splash, int16_t(r.left + (r.right - r.left) / 2 + 2), int16_t(r.bottom + 8), 0, 5, 1,
                     0x10000, 0);
            lift.speedV = 4;
        }
    }
    return true;
}

namespace {
// One settling phase: moves the hero a pixel at a time by dv while the
// floor test answers `whileFound`; back where he was if he leaves the level.
void SettlePhase(int8_t alignPoint, int8_t probeDv, int16_t moveDv, bool whileFound) {
    const Rect saved = HERO.base.rect;
    // The running jump's allowance is off here: its 4 extra pixels would settle him 4 above the
    // floor.
    while (HeroCheckFloors(0, alignPoint, probeDv, 1) == whileFound) {
        OffsetSprite(HERO, 0, moveDv);
        if (!InBounds(&HERO.base.rect)) {
            HERO.base.rect = saved;
            return;
        }
    }
}
}  // namespace

void HeroAdjustFloors(int8_t alignPoint) {
    // With the floor's top row at 200, a floor point at 197 goes down 3; one at 205 skips this
    // phase and rises 5 in the next, until row 199 is free.
    SettlePhase(alignPoint, 0, 1, false);
    SettlePhase(alignPoint, -1, -1, true);
}

bool HeadRoomClear(const Hero& hero) {
    const Rect& r = hero.base.rect;
    const auto c = int16_t(r.left + (r.right - r.left) / 2);
    const int16_t f = hero.facing;
    // Facing left (-1) with the centre at 100, the columns are 86, 100 and 106.
    const int16_t columns[] = {int16_t(c + 14 * f), c, int16_t(c - 6 * f)};
    for (int16_t dv : {-16, -8, 0})
        for (int16_t h : columns)
            if (WallPixel(&mainLEVEL, h, int16_t(r.top + dv)) > kWallAbove) return false;
    return true;
}

void CheckHeadBump() {
    const int16_t action = HERO.base.action;
    if (action != act::duck && action != act::crawl) return;
    if (HeadRoomClear(HERO)) return;
    PlaySound_RU3(&headSND, heroCHAN, &HERO.base.drawRect, 255, 60, 0);
    HeroHealth(-15);
    EnterAction(HERO, act::bumphead, 0, BackEdge(HERO), FitV::bottom);
    OffsetSprite(HERO, HERO.facing, 0);
    HERO.animDir = 1;
    HERO.base.actionCount = 1;
    hero::ActionCount(HERO) = 7;
    HERO.speedH = HERO.speedV = 0;
}

#include "game/hero/hero_walls.h"

#include <algorithm>
#include <iterator>

#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/chopper.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_hazards.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/rope_checks.h"
#include "game/hero/ropes.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/wall_cache.h"

namespace {
constexpr uint8_t kWallCode = 252;
constexpr uint8_t kChopperWallCode = 140;

// Off a rope the hero just left, a wall or a stopper drops him 16 pixels
// into a fall toward `side`.
void DropOffRope(int8_t side, bool recorded) {
    if (recorded)
        OffsetSprite_VT(HERO, 0, 16);
    else
        OffsetSprite(HERO, 0, 16);
    HeroFall(1, side);
    AdjustRopeStoppers();
}

// The bosses that keep the hero inside their zone while they work: the
// wizard reading or turning a page at his desk holds him from its right,
// the witch stirring her cauldron from its left.
constexpr int16_t kReadingWizard[] = {act::wizread, act::wizpage};
constexpr int16_t kStirringWitch[] = {act::witchstir};

// A living hero inside the zone of a boss at such work, reaching out of it
// on the side `dir`, is stopped and put back inside; true when he was.
template <size_t N>
bool HeldInsideBossZone(const int16_t (&working)[N], int8_t dir) {
    bool held = false;
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        const Boss& boss = BOSS[uint32_t(bossNum)];
        if (!boss.base.on || std::find(std::begin(working), std::end(working), boss.base.action) == std::end(working))
            continue;
        Rect& r = HERO.base.rect;
        const Rect& zone = boss.zone;
        const auto out = [&] { return dir > 0 ? r.right > zone.right : r.left < zone.left; };
        if (!hero::Alive(HERO) || !RectsOverlap(r, zone) || !out()) continue;
        if (HERO.speedH != 0) HeroStopWall(int16_t(-dir), 0);
        while (out()) OffsetSprite(HERO, int16_t(-dir), 0);
        held = true;
    }
    return held;
}

// Pushes the hero out of the wall at column `probe` by `dir` a pixel at a
// time while he still overlaps the level, then stops him at the wall's edge.
void PushOut(int16_t probe, int16_t y, uint8_t code, int8_t dir) {
    Rect& r = HERO.base.rect;
    const Rect& level = mainLEVEL.levelRect;
    const bool high = WallPixel2(probe, int16_t(r.bottom - 32), code);
    int16_t edge = probe;
    while (WallPixel2(edge, y, code) && (dir > 0 ? edge < level.right : edge > level.left))
        edge = int16_t(edge + dir);
    const int16_t inset = dir > 0 ? 2 : -3;
    while (WallPixel2(int16_t((dir > 0 ? r.left : r.right) + inset), y, code) && InBounds(&r)) {
        OffsetSprite(HERO, dir, 0);
        HERO.driftH = int16_t(HERO.driftH + dir);
    }
    if (HERO.speedH != 0) HeroStopWall(dir > 0 ? edge : int16_t(edge + 1), high);
}
}  // namespace

bool PounderPixel(int16_t h, int16_t v) {
    for (trapNum = int8_t(FirstOn(TRAP)); trapNum >= 0; trapNum = NextOn(TRAP, trapNum)) {
        const SpriteVT& t = TRAP[trapNum];
        const Rect& r = t.base.rect;
        if (t.base.on && t.base.action == act::pounder && h >= r.left + 4 && h < r.right - 4 && v >= r.top &&
            v < r.bottom)
            return true;
    }
    return false;
}

bool WallPixel2(int16_t h, int16_t v, uint8_t code) {
    if (code >= kWallCode) {
        // A layer's value of 252 or more, the code included, is one where the
        // largest of the five is: the level's kept wall values answer.
        if (WallPixel(&mainLEVEL, h, v) >= kWallCode) return true;
    } else {
        // The pixel's cell is found once for the five layers.
        const Level::MaskPoint point = mainLEVEL.GetMaskPoint(h, v);
        for (int16_t layer : kWallLayers) {
            const uint8_t mask = mainLEVEL.GetMaskPixel8(point, layer, 0);
            if (mask >= kWallCode || mask == code) return true;
        }
    }
    return hero::Alive(HERO) && PounderPixel(h, v);
}

bool HeroCheckWalls(int8_t side) {
    const int16_t action = HERO.base.action;
    if (action == act::slide || action == act::bumphead || action == act::bombexpl) return false;
    const bool jumping = action == act::jump || action == act::runjump;
    if ((jumping || action == act::land || (action == act::midair && HERO.base.step == 0)) && !HERO.HasWeapon(0) &&
        HeroCheckRopes(HERO))
        return true;
    HeroSlideIntoHay();
    uint8_t code = kWallCode;
    Rect& r = HERO.base.rect;
    auto y = int16_t(r.top + 4);
    if (HERO.chopperWorn) {
        code = kChopperWallCode;
        y = int16_t(y + 16);
    }
    if (action == act::downstair || action == act::upstair || action == act::ropeturn || action == act::ropeclimb)
        return false;
    const bool offRope = HERO.base.prevAction == act::ropeclimb;
    bool hit = false;
    for (; y < r.bottom - 4 && !hit; y = int16_t(y + 8)) {
        if (side <= 0 && WallPixel2(int16_t(r.left + 2), y, code)) {
            if (offRope)
                DropOffRope(-1, true);
            else
                PushOut(int16_t(r.left + 2), y, code, 1);
            return true;
        }
        if (jumping && side <= 0 && HERO.speedH < 0 && WallPixel(&mainLEVEL, int16_t(r.left + 2), y) == kRopeStopperMask &&
            WallPixel(&mainLEVEL, int16_t(r.left + 10), y) != kRopeMask) {
            DropOffRope(-1, true);
            return true;
        }
        if (side >= 0 && WallPixel2(int16_t(r.right - 3), y, code)) {
            if (offRope)
                DropOffRope(-1, true);
            else
                PushOut(int16_t(r.right - 3), y, code, -1);
            return true;
        }
        if (jumping && side >= 0 && HERO.speedH > 0 &&
            WallPixel(&mainLEVEL, int16_t(r.right - 3), y) == kRopeStopperMask &&
            WallPixel(&mainLEVEL, int16_t(r.right - 11), y) != kRopeMask) {
            DropOffRope(1, false);
            hit = true;
        }
        if (side >= 1 && HeldInsideBossZone(kReadingWizard, 1)) hit = true;
        if (side <= -1 && HeldInsideBossZone(kStirringWitch, -1)) hit = true;
        if (HERO.chopperWorn) CheckChopperHazard();
    }
    return hit;
}

/*
 * Turns the hero's speeds into travel for one game step, testing what he meets as he goes.
 * MoveHero keeps the distance still to go in two local counters, and its helpers either shift his
 * rectangle or cut a counter short. Sideways travel comes first, then a second sweep that looks
 * for walls, and its result is handed to the landing tests that frame the vertical travel. The
 * level's edges are applied after that, and the solid rectangle is rebuilt near the end, because
 * the ledge guard reads it in the next step.
 */
#include "game/hero/hero_motion.h"

#include "engine/core/call_trace.h"
#include <initializer_list>

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/hero/hero_roles.h"
#include "platform/toolkit/rects.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/enemies/stoning.h"
#include "game/hero/hero_ground.h"
#include "game/hero/hero_hazards.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_walls.h"
#include "game/hero/side_exits.h"
#include "game/hero/swing_catches.h"
#include "game/hero/weight_mark.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/lifts.h"
#include "game/objects/belts.h"
#include "game/objects/warp_zones.h"
#include "game/screens/status_bar.h"

namespace {
constexpr uint8_t kLowCeiling = 4;
// The limit is tested before 8 is added, so a speed of 40 becomes 48 and then grows no more.
constexpr int16_t kBumpFallSpeedLimit = 48;

uint8_t Wall(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v); }

// Probes four points: 4 pixels either side of the centre, at the top edge and 8 pixels below it. A
// rectangle from 100 to 140 has its centre at 120 and is probed at 116 and 124.
bool HeadInLowCeiling(const Rect& r) {
    const auto cx = int16_t(r.left + (r.right - r.left) / 2);
    for (int16_t v : {r.top, int16_t(r.top + 8)})
        for (int16_t h : {int16_t(cx - 4), int16_t(cx + 4)})
            if (Wall(h, v) == kLowCeiling) return true;
    return false;
}

// A jumping hero's head in a low ceiling: pushed down clear of it (no
// further than the level's bottom), knocked, and no vertical move this step.
void LowCeiling(int16_t& remV) {
    Hero& h = HERO;
    if (!IsAction(h.base.action, {act::jump, act::runjump}) || !HeadInLowCeiling(h.base.rect)) return;
    while (HeadInLowCeiling(h.base.rect) && h.base.rect.top < mainLEVEL.levelRect.bottom) OffsetSprite(h, 0, 1);
    HeroHitHead(1, -15);
    if (heroFILE.armor[0]) {
        StatusArmor(0, 1, 1);
        h.base.nextAction = act::stand;
    }
    // The counter belongs to MoveHero, so clearing it here ends this step's rise before the
    // vertical loop begins.
    remV = 0;
}

// A ducking or crawling hero, or one side-stepping or turning with a weapon,
// is held back from a ledge. Each pull stops at the level's sides.
void LedgeGuard() {
    Hero& h = HERO;
    const int16_t a = h.base.action;
    // The back aim counts whatever the action is, but like the three listed moves only while
    // HasWeapon(0) holds.
    const bool weaponMove = h.HasWeapon(0) && (IsAction(a, {act::sidestep, act::swingmstar, act::turnback}) || heroFILE.aimBack);
    if (!IsAction(a, {act::crawl, act::duck}) && !weaponMove) return;
    Rect& r = h.base.rect;
    Rect& real = h.realRect;
    const Rect& level = mainLEVEL.levelRect;
    const auto realCx = int16_t(real.left + (real.right - real.left) / 2);
    // On a solid lift the edge is judged by the lift alone and the floor tests below are skipped.
    // The right side is exclusive, so left + 4 and right - 5 are the same distance in: for 100 to
    // 140 they are columns 104 and 135.
    if (h.lift && LiftIsSolid(*static_cast<SpriteVT*>(h.lift))) {
        if (!CheckLifts(int16_t(r.left + 4), r.bottom)) {
            HeroStopWall(-1, 1);
            while (!CheckLifts(int16_t(r.left + 4), r.bottom) && r.left < level.right) OffsetSprite(h, 1, 0);
        }
        if (!CheckLifts(int16_t(r.right - 5), r.bottom)) {
            HeroStopWall(-1, 1);
            while (!CheckLifts(int16_t(r.right - 5), r.bottom) && r.right > level.left) OffsetSprite(h, -1, 0);
        }
        return;
    }
    // With no floor under either column near his centre there is nothing to hold him on, so he is
    // not pulled back.
    if (!FloorPixel_Hero(int16_t(realCx - 4), real.bottom) && !FloorPixel_Hero(int16_t(realCx + 4), real.bottom)) return;
    // A belt carries him over its edge.
    const auto beltBelow = int16_t(real.bottom + 4);
    if (CheckBelts(int16_t(realCx - 4), beltBelow) || CheckBelts(int16_t(realCx + 4), beltBelow)) return;
    // Either sign is enough for an edge: no floor under the drawn rectangle, or a value above
    // kFloorAbove just over the bottom of the solid one.
    const auto overEdge = [&](int16_t h1, int16_t realH) {
        return FloorPixel_Hero(h1, r.bottom) == 0 || FloorPixel_Hero(realH, int16_t(real.bottom - 4)) > kFloorAbove;
    };
    const bool crawling = a == act::crawl;
    if (overEdge(int16_t(r.left + 4), int16_t(real.left + 4))) {
        // A crawling hero is stopped only when he faces this edge, so he can still crawl away from
        // it.
        if (!crawling || h.facing == -1) HeroStopWall(-1, 1);
        // The pull tests one column further in than the test that started it. If the floor begins
        // at column 105 and his left is 98, he is moved until left is 100, where left + 5 first
        // finds floor.
        while (overEdge(int16_t(r.left + 5), int16_t(real.left + 5)) && r.left < level.right) {
            OffsetSprite(h, 1, 0);
            // OffsetSprite leaves the solid rectangle behind, and overEdge reads both, so it has
            // to be moved along or its half of the test would never change.
            OffsetRect(&real, 1, 0);
        }
    }
    if (overEdge(int16_t(r.right - 5), int16_t(real.right - 5))) {
        if (!crawling || h.facing == 1) HeroStopWall(-1, 1);
        while (overEdge(int16_t(r.right - 6), int16_t(real.right - 6)) && r.right > level.left) {
            OffsetSprite(h, -1, 0);
            OffsetRect(&real, -1, 0);
        }
    }
}

// One stair-head test: when it holds, the hero stops and is nudged `dir`
// while the wall value at (h(), bottom) stays 0, no further than the level.
template <typename ProbeH>
void StairHead(bool holds, int8_t dir, ProbeH probeH) {
    if (!holds) return;
    Hero& h = HERO;
    const Rect& level = mainLEVEL.levelRect;
    HeroStopWall(-1, 0);
    // The column is asked for again on each turn because every nudge moves it; a fixed number
    // would keep giving the same answer and the loop would not end.
    while (Wall(probeH(), h.base.rect.bottom) == 0 && probeH() > level.left && probeH() < level.right)
        OffsetSprite(h, dir, 0);
}

// Either source may show the stair value; the second is read from layer 8 at a height of its own.
bool StairValue(int16_t h, int16_t v, int16_t layer8V, uint8_t value) {
    return StairPixel(h, v) == value || mainLEVEL.GetMaskPixel8(h, layer8V, 8, 0) == value;
}

void StairHeads() {
    Hero& h = HERO;
    if (!IsAction(h.base.action, {act::run, act::stand, act::weaprun, act::weapstand})) return;
    const Rect& r = h.base.rect;
    const auto b = r.bottom;
    const auto left6 = [&] { return int16_t(h.base.rect.left + 6); };
    const auto right7 = [&] { return int16_t(h.base.rect.right - 7); };
    const auto leftOut = [&] { return int16_t(h.base.rect.left - 1); };
    const auto rightOut = [&] { return h.base.rect.right; };
    // Value 2 goes with facing left and a nudge to the right, value 1 with the mirror case. With
    // left at 100 and bottom at 200, the wall at (106, 200) must be 0 and the stair value 2 must
    // show at (106, 210), or in layer 8 at (106, 208).
    StairHead(h.facing == -1 && Wall(left6(), b) == 0 && StairValue(left6(), int16_t(b + 10), int16_t(b + 8), 2), 1, left6);
    StairHead(h.facing == 1 && Wall(right7(), b) == 0 && StairValue(right7(), int16_t(b + 10), int16_t(b + 8), 1), -1,
              right7);
    // Taken only now, since the two tests above may have nudged him. This second pair looks for
    // the stair 4 pixels above his feet, with the wall value 0 just outside his rectangle.
    const auto l2 = int16_t(r.left + 2), r3 = int16_t(r.right - 3), up = int16_t(b - 4);
    StairHead(h.facing == -1 && Wall(leftOut(), b) == 0 &&
                  (Wall(l2, up) == 2 || mainLEVEL.GetMaskPixel8(l2, up, 8, 0) == 2),
              1, leftOut);
    StairHead(h.facing == 1 && Wall(rightOut(), b) == 0 &&
                  (Wall(r3, up) == 1 || mainLEVEL.GetMaskPixel8(r3, up, 8, 0) == 1),
              -1, rightOut);
}

// Re-travels the step's sideways distance toward one side in stretches,
// testing that side's wall after each; true when a wall stopped him.
bool WallSweep(int16_t d, bool forced, int8_t side) {
    OffsetSprite_VT(HERO, int16_t(-d), 0);
    for (bool first = true;; first = false) {
        // A forced sweep with no distance still makes one test where he stands; an unforced one
        // makes none. A distance of 20 is travelled as 8, 8 and 4, and a wall ends it with the
        // rest left untravelled.
        if (d == 0 && !(first && forced)) return false;
        const int16_t s = Stretch(d);
        OffsetSprite_VT(HERO, s, 0);
        d = int16_t(d - s);
        if (HeroCheckWalls(side)) return true;
    }
}

// The rectangle pushed inside the level, the parts moved along (the push
// kept in anchorH and anchorV).
void ContainInLevel() {
    Hero& h = HERO;
    Rect& r = h.base.rect;
    const Point before{r.top, r.left};
    ContainRect(&r, &mainLEVEL.levelRect);
    // The push is stored as old minus new, so the parts move by its negative: a left of -3 brought
    // to 0 gives -3 here and shifts them by 3.
    h.anchorH = int16_t(before.h - r.left);
    h.anchorV = int16_t(before.v - r.top);
    if (h.anchorH || h.anchorV)
        for (uint32_t p = 0; p < SpriteClass::kPartCount; p++)
            if (h.parts[p].on) OffsetRect(&h.parts[p].rect, int16_t(-h.anchorH), int16_t(-h.anchorV));
}

void KeepInsideLevel() {
    Hero& h = HERO;
    Rect& r = h.base.rect;
    const Rect& level = mainLEVEL.levelRect;
    if (h.base.action == act::slide) return;
    // A room that wraps around lets him on into its warp zones.
    if (RectsOverlap(r, warpRectLEFT) || RectsOverlap(r, warpRectRIGHT)) return;
    // Small overhangs are allowed: 1 pixel past the left side or 2 past the right changes nothing,
    // one more brings him back. An exit piece takes precedence over the push.
    if (!(r.left + 1 < level.left || level.right < r.right - 2) || HeroCheckExitPiece()) return;
    HeroStopWall(h.facing == -1 ? level.left : h.facing == 1 ? level.right : int16_t(-1), 1);
    // Tested after the stop, so a sunk hero is not pushed back inside.
    if (h.heroSunk) return;
    ContainInLevel();
    CalculateMoveDelta(h);
    if (h.base.action == act::stand || h.base.action == act::weapstand) HeroStand();
    if (h.base.action == act::duck && h.base.step == 2) HeroDuck();
}

// A flying hero is held under the level's top edge.
void KeepChopperBelowTop() {
    Hero& h = HERO;
    if (!h.chopperWorn || h.base.rect.top >= mainLEVEL.levelRect.top) return;
    ContainInLevel();
    hero::InputV(h) = 0;
    h.speedV = 0;
}
}  // namespace

// Applies one step of motion; the speeds themselves are copied first, so a helper can end this
// step's travel by clearing a counter.
void MoveHero() {
    TraceCall("MoveHero");
    Hero& h = HERO;
    auto remH = int16_t(h.speedH);
    auto remV = int16_t(h.speedV);
    if (h.chopperWorn) remV = int16_t(remV + CHOP.chop7);  // driftV
    bool wallHit = false;
    if (hero::OnFire(h)) return;  // burning away, he does not move
    // The null test keeps an unset lookup from matching a stone table that is itself unset.
    if (h.lookup && h.lookup == stoneTABLE) {
        if (h.base.on) MoveEnemy_Stoned(h, 0x10000);
        return;
    }
    const bool carried = levelEXTRA.heroCarried != 0;
    if (!carried) {
        // The first pass runs even with no sideways speed, so a hero at rest still gets the
        // ceiling, ledge, stair and swing tests.
        for (bool firstPass = true; remH != 0 || firstPass; firstPass = false) {
            LowCeiling(remV);
            const int16_t s = Stretch(remH);
            OffsetSprite_VT(h, s, 0);
            remH = int16_t(remH - s);
            LedgeGuard();
            StairHeads();
            if (HeroCatchSwing()) {
                remH = 0;
                if (!HangsOnChandelier()) remV = 0;  // on a rope, his fall or rise ends too
            }
        }
        const int16_t a = h.base.action;
        if (a != act::enterdoor && a != act::ropeclimb && a != act::ropegrab) {
            // A falling hero, or one on a lift, is tested against both sides even when he has no
            // sideways distance to cover.
            const bool forced = a == act::fall || h.lift;
            const Rect& r = h.base.rect;
            const auto leftD = int16_t(r.left - h.oldRect.left + h.speedH);
            if (leftD < 0 || forced) wallHit = WallSweep(leftD, forced, -1);
            // Measured after the left sweep, so it takes in any shift made there.
            const auto rightD = int16_t(h.base.rect.right - h.oldRect.right + h.speedH);
            // The right side is swept whatever the left one met.
            if (rightD > 0 || forced) wallHit = WallSweep(rightD, forced, 1) || wallHit;
        }
    }
    if (h.base.on) {
        const int16_t a = h.base.action;
        // After a bump the timer runs out first, then the fall speed builds up. The distance for
        // this step was copied earlier, so the added speed first counts in the next one.
        if (a == act::hitwall || (a == act::hithead && h.base.step > 0)) {
            if (hero::ActionTimer(h) != 0)
                hero::ActionTimer(h)--;
            else if ((a != act::hitwall || h.base.step == 0) && h.speedV < kBumpFallSpeedLimit)
                h.speedV += 8;
            if (a == act::hitwall && HeroCheckFloors(1, 6, 0, 0)) {
                HeroAdjustFloors(6);
                hero::ActionTimer(h) = 0;
            }
            // Exactly 35 pixels is still no fall: from a start at 100, a bottom of 135 passes and
            // 136 starts the fall action.
            if (h.base.rect.bottom - hero::FallStart(h) > kHardDrop) HeroFall(1, 0);
        }
        // A flying pack with nowhere to go is still tested where it is.
        const bool chopOnce = remV == 0 && h.chopperWorn;
        // Tested once before any vertical move, so a hero who has already landed does not travel
        // down at all.
        if (!CheckLanding(wallHit) && h.base.action != act::ropeclimb) {
            while (remV != 0 || chopOnce) {
                const int16_t s = Stretch(remV);
                OffsetSprite_VT(h, 0, s);
                remV = int16_t(remV - s);
                if (h.chopperWorn) HeroChopperCollisions();
                if (HeroChopperCrash()) remV = 0;
                if (chopOnce) break;
                // Landing drops the distance that is left. A carried hero skips this test and
                // travels his full distance unless something else ends it.
                if (!carried && CheckLanding(wallHit)) break;
                HeroInHaystack();
                if (HeroIntoCatapultBowl()) break;
                HeroInDeepWater();
                HeroAgainstTree();
            }
        }
        KeepInsideLevel();
        KeepChopperBelowTop();
    }
    AdjustHero();
    // Comes after AdjustHero so that the solid rectangle matches where that call leaves him.
    SetHeroReal();
    HeroOnWeightMark();
    CheckSideExit();
    HeroCatchBar();
}

/*
 * Turns a held left or right into movement for whatever the hero is doing. Steer is a chain of
 * separate tests, most of which read the action afresh, so an action entered by one test is seen
 * by those after it. The direction f, 1 or -1, multiplies speeds, offsets and probe distances,
 * which lets the same arithmetic serve both sides. InputH records that a direction is in effect,
 * and SideLatch holds back a second rope move until HeroStop clears it.
 */
#include "game/hero/hero_steering.h"

#include <algorithm>

#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/rope_checks.h"
#include "game/hero/ropes.h"
#include "game/hero/stairs.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/screens/help_system.h"

namespace {
constexpr int32_t kCrawlStartSpeed = 3;
constexpr int32_t kCrawlFullSpeed = 6;
constexpr int32_t kSideStepSpeed = 3;
constexpr int16_t kBarStep = 6;
constexpr int32_t kChopperPush = 3, kChopperTopSpeed = 16;

// Flying with the engine on: he turns toward the way he is pushed (never
// while his arm throws) and speeds up 3 a step to 16 unless the pack stalls.
void SteerChopper(Hero& hero, int8_t f) {
    const int16_t arm = hero.parts[0].action;
    const bool facingAway = f == 1 ? hero.base.flipH != 0 : hero.base.flipH == 0;
    if (hero.base.action == act::chopfly && facingAway && arm != act::throwrock && arm != act::throwempty) {
        EnterAction(hero, act::chopturn, 0, 0, FitV::bottom);
        hero.animDir = 1;
        PlacePropeller(hero, int16_t(-hero.facing), 7);
    } else {
        hero::InputH(hero) = 1;
    }
    if (CHOP.chop8 == 0 && hero.speedH * f < kChopperTopSpeed)  // stall
        hero.speedH = std::min(hero.speedH * f + kChopperPush, kChopperTopSpeed) * f;
}

void Crawl(Hero& hero, int8_t f) {
    // Facing the other way he only starts the turn and stops; the crawl must wait for a later call
    // that finds him facing f.
    if (hero.facing == -f) {
        EnterAction(hero, act::dturnforw, 0, 0, FitV::bottom);
        hero.animDir = 1;
        hero.speedH = 0;
        return;
    }
    // A ducking hero starts to crawl keeping his rear edge.
    if (hero.base.action == act::duck) EnterAction(hero, act::crawl, 1, int8_t(-f), FitV::bottom);
    // The first call gives 3, and later calls 6 once he already moves that way: pushed left from
    // rest, -3 and then -6.
    hero.speedH = hero.speedH * f > 0 ? kCrawlFullSpeed * f : kCrawlStartSpeed * f;
    hero.base.flipH = f > 0 ? 0 : 1;
    hero.facing = f;
}

// Hand over hand along a hang bar: the frames swing 0, 1, 2, 1, 0, ...,
// 6 pixels a call, held 12 pixels inside the bar's ends; while he moves the
// legs swing under him.
void MoveAlongBar(Hero& hero, int8_t f) {
    const int8_t swing = hero.animDir;
    if (swing == -1 && hero.base.step > 0) {
        if (--hero.base.step == 0) hero.animDir = 1;
        FitToFrame(hero, 0, FitV::centre);
    } else if (swing == 1 && hero.base.step <= 1) {
        if (++hero.base.step == 2) hero.animDir = -1;
        FitToFrame(hero, 0, FitV::centre);
    }
    hero::InputH(hero) = 1;
    hero.facing = f;
    OffsetSprite_VT(hero, int16_t(kBarStep * f), 0);
    AdjustHeroToBar();
    // InputH was set to 1 just before the bar adjustment, so a 0 here comes from that call, and
    // the legs are then left as they were.
    if (!hero::InputH(hero)) return;
    SpritePart& legs = hero.parts[3];
    legs.prevAction = legs.action;
    legs.SetFrame(frameLIST[act::legshang]);
    legs.action = act::legshang;
    // The legs take the hero's own step, which HeroStop later reads to decide how they come to
    // rest.
    legs.step = hero.base.step;
    legs.actionCount = 0;
    AlignPart(&legs, 3, &hero.base, 3);
    hero.base.actionCount = 0;
}

// Leaving a rope away from it: over to the next rope or a chain lift's rope
// when one is in reach, else a jump off.
void LeaveRope(Hero& hero, int8_t f) {
    HeroRopeDefault();
    const Rect& r = hero.base.rect;
    SpriteVT* reached = nullptr;
    // liftNum is shared. The break below leaves it on the lift that was found; ending through the
    // loop condition would count it down once more.
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0 && !reached; liftNum--) {
        SpriteVT& lift = LIFT[liftNum];
        if (!lift.base.on || lift.base.action != act::chainlift) continue;
        const Rect& lr = lift.realRect;
        const auto rowsIn = [&](int16_t v) { return v >= lr.top && v < lr.bottom; };
        // Two columns are tried, at two rows 12 pixels inside his top and bottom: with ropePos 200
        // and f 1 they are 232 and 238.
        for (int16_t reach : {32, 38}) {
            const auto x = int16_t(hero.ropePos + reach * f);
            if (x >= lr.left && x < lr.right && (rowsIn(int16_t(r.top + 12)) || rowsIn(int16_t(r.bottom - 12)))) {
                reached = &lift;
                break;
            }
        }
        if (reached) break;
    }
    // Taken from his middle before any action changes the rect: 100 to 180 gives 166, and the jump
    // below adds 8 to make 174.
    hero::FallStart(hero) = int16_t(r.top + (r.bottom - r.top) / 2 + 26);
    // A lift wins over a rope and skips the rope tests. A plain rope needs all three of them to
    // succeed.
    if (reached || (RopeCheckSwap(hero, int16_t(32 * f)) && RopeCheckSide(hero, int16_t(28 * f)) &&
                    RopeCheckSide(hero, int16_t(24 * f)))) {
        if (!reached) FindRopeLoc(hero, f);
        OffsetSprite_VT(hero, int16_t(14 * f), 0);
        EnterAction(hero, act::ropegrab, 0, 0, FitV::centre);
        OffsetSprite_VT(hero, 0, 6);
        hero.facing = f;
        hero.base.flipH = f > 0 ? 0 : 1;
        // A null lift with mode 0 means a fixed rope. On a lift the mode is 6 and ropePos is the
        // middle of the lift's real rect.
        hero.lift = reached;
        hero::ActionMode(hero) = reached ? 6 : 0;
        if (reached) hero.ropePos = int16_t(reached->realRect.left + (reached->realRect.right - reached->realRect.left) / 2);
    } else {
        EnterAction(hero, act::jump, 4, 0, FitV::top);
        hero.facing = f;
        hero.base.flipH = f > 0 ? 0 : 1;
        hero.base.actionCount = 1;
        hero.speedH = 9 * f;
        hero.speedV = -5;
        OffsetSprite_VT(hero, int16_t(8 * f), 0);
        hero::FallStart(hero) = int16_t(hero::FallStart(hero) + 8);
        hero.oldRect = hero.base.rect;
        hero.ropeStart = hero.ropePos;
        AdjustRopeJump();
    }
    // Set whether he grabbed or jumped, so a key still held does not make him leave the new rope
    // at once.
    hero::SideLatch(hero) = 1;
}

void Steer(Hero& hero, int8_t f) {
    const int16_t action = hero.base.action;
    if (helpSYST.controls.canRun &&
        (action == act::stand || action == act::run || action == act::weapstand || action == act::weaprun))
        f > 0 ? HeroRunRight(hero) : HeroRunLeft(hero);

    // A ducking hero crawls only from step 2 with animDir 1, the step HeroDuck enters.
    if (helpSYST.controls.canCrawl && ((hero.base.action == act::duck && hero.base.step == 2 && hero.animDir == 1) ||
                                hero.base.action == act::crawl))
        Crawl(hero, f);

    if (hero.base.action == act::hangbar) MoveAlongBar(hero, f);

    if (helpSYST.controls.canRun) {
        if (hero.base.action == act::mstarStance) {
            EnterAction(hero, act::turnback, 0, BackEdge(hero), FitV::bottom);
            hero.animDir = 1;
            // From the stance he first turns back; a later call that finds him in sidestep sets
            // the speed.
            hero.base.nextAction = act::sidestep;
        } else if (hero.base.action == act::sidestep || hero.base.action == act::swingmstar) {
            hero.aimFacing = f;
            hero::InputH(hero) = 1;
            // Standing still clears aimBack. While it is set and he is moving, his speed is kept,
            // and only aimFacing follows the key.
            if (hero.speedH == 0) heroFILE.aimBack = 0;
            if (!heroFILE.aimBack) hero.speedH = kSideStepSpeed * f;
        }
    }

    if (!hero::SideLatch(hero) && hero.base.action == act::ropeclimb && hero::ActionTimer(hero) == 0) {
        if (hero.facing == f) {
            // Held toward the side he faces, he swings round the rope if the check 8 pixels that
            // way succeeds. The shift uses the climbing step, so it is made before ropeturn is
            // entered: 2 pixels at steps 0 and 3, else 4.
            if (RopeCheckSide(hero, int16_t(8 * f))) {
                const int16_t step = hero.base.step;
                OffsetSprite(hero, int16_t((step == 0 || step == 3 ? 2 : 4) * f), 0);
                EnterAction(hero, act::ropeturn, 0, 0, FitV::centre);
                hero::SideLatch(hero) = 1;
            }
        } else {
            LeaveRope(hero, f);
        }
    }

    if (IsAction(hero.base.action, {act::chopfly, act::chopturn, act::choplean}) && CHOP.chop3) SteerChopper(hero, f);

    // A turn on the stairs needs both inputs at 0. InputH is set just below while he is on them,
    // so holding the key does not turn him again on the next call.
    if (!hero::InputH(hero) && !hero::InputV(hero) && hero.facing == -f) {
        if (hero.base.action == act::upstair) TurnOnStairs(f, act::downstair);
        else if (hero.base.action == act::downstair) TurnOnStairs(f, act::upstair);
    }
    const int16_t now = hero.base.action;
    if (now == act::run || now == act::upstair || now == act::downstair) hero::InputH(hero) = 1;
}
}  // namespace

void HeroRight(Hero& hero) { Steer(hero, 1); }
void HeroLeft(Hero& hero) { Steer(hero, -1); }

void FindRopeLoc(Hero& hero, int8_t dir) {
    const Rect& level = mainLEVEL.levelRect;
    // Starting 8 pixels along moves the search off the rope he holds, which it would otherwise
    // find first.
    hero.ropePos = int16_t(hero.ropePos + 8 * dir);
    // The swap looks only after a rope was found 32 pixels away; the level's
    // sides bound the search all the same.
    while (RopePixel(hero.ropePos, int16_t(hero.base.rect.top + 12)) != 41 && hero.ropePos > level.left &&
           hero.ropePos < level.right)
        hero.ropePos = int16_t(hero.ropePos + dir);
    // Shifts from the first matching column into the rope, by a different amount for each side: a
    // match at 130 going right gives 134, one at 70 going left gives 67.
    hero.ropePos = int16_t(hero.ropePos + (dir == -1 ? -3 : 4));
    hero.ropeStart = hero.ropePos;
}

/*
 * Starts the hero's runs, jumps and falls and settles how he lands. HeroJump, HeroMidAir and
 * HeroFall set the action and speeds with which he leaves the ground, a rope or a bar, and
 * HeroLand later chooses what follows from the action he arrives in. They are tied together by
 * FallStart, the height a drop is measured from: noted on leaving, compared in HardLanding, and
 * reset at the end of HeroLand. Vertical values grow downwards, so a negative speedV rises.
 */
#include "engine/math/geometry.h"
#include "game/hero/hero_jumping.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_input.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/ropes.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/weapon_drop.h"
#include "game/screens/help_system.h"

namespace {
constexpr uint8_t kJumpLessonStage = 9;
constexpr int32_t kRunStartSpeed = 4;
constexpr int32_t kRunFullSpeed = 9;
constexpr int8_t kFullBuildUp = 3;


// The run in direction f (1 right, -1 left); the left run starts its cycle
// at step 0, the right one at step 4.
void RunToward(Hero& hero, int8_t f) {
    const int16_t action = hero.base.action;
    if (action == act::stand) {
        OffsetSprite_VT(hero, hero.facing, 0);
        EnterAction(hero, act::run, f > 0 ? 4 : 0, 0, FitV::bottom);
    }
    hero.base.flipH = f > 0 ? 0 : 1;
    if (action == act::weapstand) {
        OffsetSprite_VT(hero, hero.facing, 0);
        EnterAction(hero, act::weaprun, 4, 0, FitV::bottom);
        if (Weapon* w = hero.HasWeapon(0)) w->base.flipH = hero.base.flipH;
    }
    // The product is positive when he already moves towards f. Running left (f = -1) from rest
    // gives -4, and with speedH at -4 the next call gives -9; a turn from a run to the right also
    // starts at -4.
    hero.speedH = hero.speedH * f > 0 ? kRunFullSpeed * f : kRunStartSpeed * f;
    const int buildUp = hero::RunCount(hero) + f;
    // RunCount stays within -3 to 3: a step past the end is dropped, and a turn counts back
    // through 0.
    if (buildUp >= -kFullBuildUp && buildUp <= kFullBuildUp) hero::RunCount(hero) = int8_t(buildUp);
    hero.facing = f;
}

bool IsFloorAt(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) > kFloorAbove; }

// A running jump lands short when the floor ahead breaks off and comes back
// 128 pixels on, or from a tombstone platform.
bool ShortRunningJump(const Hero& hero) {
    const Rect& r = hero.base.rect;
    const int16_t c = CentreH(r);
    const int16_t f = hero.facing;
    // Facing right from a centre of 200, there must be no floor at 232 and 296, and at 328 either
    // floor or one of the two jump spot pieces.
    const auto far = int16_t(c + 128 * f);
    const uint16_t farPiece = mainLEVEL.GetPiece(3, mainLEVEL.GetPieceNumber(far, r.bottom));
    const bool gap = !IsFloorAt(int16_t(c + 32 * f), r.bottom) && !IsFloorAt(int16_t(c + 96 * f), r.bottom) &&
                     (IsFloorAt(far, r.bottom) || farPiece == rule_piece::kJumpSpot || farPiece == rule_piece::kJumpSpotRight);
    const auto* lift = static_cast<const SpriteClass*>(hero.lift);
    return gap || (lift && lift->base.action == act::tombstone);
}

// The first knocked-down henchman under the landing hero is stomped.
bool StompHenchman() {
    const Rect& r = HERO.base.rect;
    const int16_t c = CentreH(r);
    const auto feet = int16_t(r.bottom + 4);
    // henchNum is shared, not a local counter: after a stomp it names the henchman hit, and
    // without one it ends at -1.
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        Henchman& h = HENCH[henchNum];
        const Rect& hr = h.base.rect;
        if (!h.base.on || h.base.action != act::henchfall) continue;
        if (c < hr.left || c >= hr.right || feet < hr.top || feet >= hr.bottom) continue;
        PlaySound_RU3(&hgroanSND, heroCHAN, &h.base.drawRect, 255, 60, 0);
        OffsetSprite(h, 0, 1);
        hero::InputH(h) = 2;
        return true;
    }
    return false;
}
}  // namespace

void HeroRunRight(Hero& hero) { RunToward(hero, 1); }
void HeroRunLeft(Hero& hero) { RunToward(hero, -1); }

void HeroJump(Hero& hero) {
    Rect& r = hero.base.rect;
    hero::FallStart(hero) = r.bottom;
    switch (hero.base.action) {
        case act::stand:
        case act::duck:
            if (heroINPUT.down || downKey || hero.base.action == act::duck) {
                hero.jumpDown = 1;
                // Moving the start down makes HardLanding measure a shorter drop, so a jump down
                // may go that much further before it hurts.
                hero::FallStart(hero) = int16_t(hero::FallStart(hero) + kJumpDownAllowance);
            } else {
                hero.jumpDown = 0;
            }
            // act::land serves as the crouch before the leap, with the jump queued behind it; dirV
            // of -1 marks it as going up, where HeroLand sets 1.
            EnterAction(hero, act::land, 0, 0, FitV::bottom);
            hero.ropeStart = int16_t(CentreH(r) + 16 * hero.facing);
            hero.base.nextAction = act::jump;
            hero::ActionTimer(hero) = 0;
            hero.dirV = -1;
            break;
        case act::run:
            // Asked before the lift is cleared and the sprite shifted, since the test needs the
            // lift and his present centre.
            heroFILE.shortJump = ShortRunningJump(hero) ? 1 : 0;
            hero.jumpDown = 0;
            EnterAction(hero, act::runjump, 0, FrontEdge(hero), FitV::bottom);
            OffsetSprite(hero, int16_t(-hero.facing), 0);
            hero.ropeStart = int16_t(CentreH(r) + 24 * hero.facing);
            hero::ActionTimer(hero) = 0;
            hero.lift = nullptr;
            hero.pushH = 0;
            hero.dirV = -1;
            break;
        case act::swing:
            EnterAction(hero, act::jump, 3, 0, FitV::bottom);
            hero.speedH = 10 * hero.facing;
            hero.speedV = -8;
            hero.jumpDown = 1;
            // Taken before the shift below, unlike the rope and bar jumps, which copy the rect
            // after theirs.
            hero.oldRect = r;
            hero.heroLong = 0;
            hero::FallStart(hero) = int16_t(hero::FallStart(hero) + 8);
            hero::JumpStarted(hero) = 1;
            OffsetSprite(hero, int16_t(-10 * hero.facing), 4);
            break;
        case act::ropeclimb:
            HeroRopeDefault();
            // Measured from his middle, before the jump frame changes the rect: with top 100 and
            // bottom 160 it is 130 + 26 = 156, and the 8 added below makes 164.
            hero::FallStart(hero) = int16_t(r.top + (r.bottom - r.top) / 2 + 26);
            hero.facing = int8_t(-hero.facing);
            EnterAction(hero, act::jump, 4, 0, FitV::top);
            if (hero.facing < 0) hero.base.flipH = 1;
            hero.base.actionCount = 1;
            hero.speedH = 9 * hero.facing;
            hero.speedV = -5;
            OffsetSprite(hero, int16_t(8 * hero.facing), 0);
            hero::FallStart(hero) = int16_t(hero::FallStart(hero) + 8);
            hero.oldRect = r;
            hero.ropeStart = hero.ropePos;
            AdjustRopeJump();
            break;
        case act::hangbar:
            EnterAction(hero, act::jump, 5, 0, FitV::bottom);
            hero::ActionTimer(hero) = 0;
            hero.speedH = 0;
            hero.speedV = 4;
            if (hero.facing < 0) hero.base.flipH = 1;
            FitToFrame(hero, 0, FitV::top);
            OffsetSprite(hero, 0, 12);
            hero.oldRect = r;
            break;
        default: break;
    }
    // Both are read by the input step: JumpHeld blocks a new jump until the button is released,
    // JumpDelay until it has counted down.
    hero::JumpDelay(hero) = 2;
    hero::JumpHeld(hero) = 1;
}

// Starts the drop of a hero whose floor is gone. He slides off with speed 8 if he was running, if
// slide asks for it, or if floor remains 8 pixels to either side of his centre; otherwise he drops
// straight down.
void HeroMidAir(uint8_t slide) {
    Rect& r = HERO.base.rect;
    const int16_t c = CentreH(r);
    HERO.lift = nullptr;
    hero::FallStart(HERO) = r.bottom;
    HERO.ropeStart = c;
    const int16_t action = HERO.base.action;
    const bool leftFloor = IsFloorAt(int16_t(c - 8), r.bottom);
    const bool rightFloor = IsFloorAt(int16_t(c + 8), r.bottom);
    int8_t step = 1;
    if (action == act::run || action == act::weaprun || leftFloor || rightFloor || slide) {
        // Floor on one side turns him to the other: with floor just under the right probe he faces
        // left, so the slide carries him off the edge.
        if (rightFloor && !leftFloor) {
            HERO.facing = -1;
            HERO.base.flipH = 1;
        } else if (leftFloor && !rightFloor) {
            HERO.facing = 1;
            HERO.base.flipH = 0;
        }
        step = 0;
        hero::ActionTimer(HERO) = 5;
        HERO.speedH = 8 * HERO.facing;
        HERO.pushH = 0;
    } else {
        hero::ActionTimer(HERO) = 4;
        HERO.speedH = 0;
    }
    if (action == act::shielduse || action == act::shieldturn) StopLoopChannel(heroLoopCHAN);
    EnterAction(HERO, act::midair, step, 0, FitV::bottom);
    HERO.animDir = 1;
    HERO.speedV = 0;
    hero::Alive(HERO) = 1;
    hero::DizzyStars(HERO) = HERO.stunned = 0;
    HERO.base.nextAction = 0;
}

void HeroFall(uint8_t whoa, int8_t side) {
    if (HERO.stunned && HERO.health == 0) {
        HeroKill(0);
        return;
    }
    DropWeapon(&HERO, 1, 0, 0);
    // Zero stands for no start noted; a start already noted is kept, so the drop counts from where
    // he first left.
    if (hero::FallStart(HERO) == 0) hero::FallStart(HERO) = HERO.base.rect.bottom;
    if (whoa && hero::Alive(HERO) && HERO.health > 0 && !HERO.inHay)
        PlaySound_RU3(&whoaSND[0], NextChanRU3(), &HERO.base.drawRect, 255, 60, 0);
    EnterAction(HERO, act::fall, 0, side, FitV::bottom);
    // HardLanding reads this direction to tell a backward fall from a forward one.
    HERO.animDir = hero::ActionMode(HERO) == 2 ? -1 : 1;
    HERO.speedH = 0;
    HERO.speedV = 12;
    HERO.lift = nullptr;
    HERO.dirV = 1;
    HERO.heroFalling = 1;
    hero::DizzyStars(HERO) = HERO.stunned = hero::DizzyTurns(HERO) = 0;
}

namespace {
// The hard landing of a fall, a slide or a roll-off; false when the fall
// was soft and the other landings decide.
bool HardLanding() {
    const int16_t action = HERO.base.action;
    int16_t drop = int16_t(HERO.base.rect.bottom - hero::FallStart(HERO));
    const int16_t before = HERO.base.prevAction;
    // For act::fall any one of these is enough, so even a short drop lands hard when he is dead,
    // in hay, or at poison state 1; slides and roll-offs land hard without them.
    const bool hardFall = drop > kHardDrop || !hero::Alive(HERO) || HERO.inHay || HERO.poisonState == 1 ||
                          before == act::fallforw || before == act::fallback;
    if (!((action == act::fall && hardFall) || action == act::slide || action == act::rolloff)) return false;
    if (action == act::slide) {
        HeroHealth(-15);
        HeroHealth(-15);
        hero::FallStart(HERO) = HERO.base.rect.bottom;
        drop = 0;  // a slide costs its 30 and no more, however far it came
        heroSTART.SetTo(HERO);
        heroSTART.base.action = act::stand;
        FitToFrame(HERO, 0, FitV::bottom);
    }
    const bool deadly = !HERO.inHay && drop > kDeadlyDrop;
    if (deadly) {
        hero::Alive(HERO) = 0;
        HeroHealth(-100);
    }
    // Tested after the deadly case has cleared Alive, so a deadly fall is not charged this 15 too.
    // A fall between kHardDrop and kDeadlyDrop costs him the 15.
    if (action == act::fall && hero::Alive(HERO) && drop > kHardDrop && !HERO.inHay) HeroHealth(-15);
    const bool backward = HERO.animDir == -1;
    EnterAction(HERO, act::fall, backward ? 3 : 1, 0, FitV::bottom);
    if (backward) OffsetSprite(HERO, 0, -4);
    hero::ActionTimer(HERO) = 0;
    HERO.speedV = HERO.speedH = 0;
    return true;
}

// The training's lesson of jumping counts, on landing, a standing jump, a
// running jump and a jump down, each once.
void CountJumpLesson() {
    TrainingControls& c = helpSYST.controls;
    // prevAction catches a jump that has already passed into another action, such as a fall.
    const bool jumped = HERO.base.action == act::jump || HERO.base.prevAction == act::jump;
    if (jumped && !HERO.jumpDown) CountLessonMove(kJumpLessonStage, c.standJumpDone);
    if (HERO.base.action == act::runjump) CountLessonMove(kJumpLessonStage, c.runJumpDone);
    if (jumped && HERO.jumpDown) CountLessonMove(kJumpLessonStage, c.downJumpDone);
}
}  // namespace

void HeroLand(int8_t alignPoint) {
    // Counted first, while his action is still the one he came down in.
    CountJumpLesson();
    HERO.speedV = 0;
    hero::SwingNum(HERO) = -1;
    bool grunt = false;
    const int16_t action = HERO.base.action;
    if (action == act::flying) {
        PlaySound_RU3(&tripSND, heroCHAN, &HERO.base.drawRect, 255, 60, 0);
        EnterAction(HERO, act::fallforw, 2, 0, FitV::bottom);
    } else if (action == act::chopfly || action == act::chopturn) {
        HeroLandChopper();
    } else if (action == act::hithead) {
        if (HERO.base.nextAction == act::dizzy) HeroDizzy(HERO);
        else if (HERO.base.nextAction == act::shake) HeroShake(HERO);
    } else if (action == act::jump || action == act::runjump || action == act::land) {
        const bool stomped = StompHenchman();
        // In act::land he may be in the crouch of HeroJump with act::jump queued; skipping this
        // block keeps that jump from being replaced by act::stand.
        if (action != act::land) {
            HERO.speedH = 0;
            if (alignPoint == 6)
                AlignNextAction(&HERO, act::land, 0, 6, -1);
            else
                AlignNextAction(&HERO, act::land, 0, alignPoint, 6);
            HERO.dirV = 1;
            HeroAdjustFloors(6);
            FitToFrame(HERO, 0, FitV::bottom);
            HERO.base.nextAction = act::stand;
        }
        if (HERO.inHay) {
            EnterAction(HERO, act::fall, 1, 0, FitV::bottom);
            HERO.speedV = HERO.speedH = 0;
            HERO.animDir = 1;
        }
        hero::ActionTimer(HERO) = 0;
        HERO.base.actionCount = 0;
        // A stomped henchman already groans on heroCHAN, the channel the grunt would use.
        grunt = !stomped && !HERO.inHay;
    } else if (!HardLanding()) {
        if (action == act::hitwall && (HERO.base.step == 0 || HERO.base.step == 2)) {
            HERO.base.step = int8_t(HERO.base.step + 1);
            FitToFrame(HERO, FrontEdge(HERO), FitV::bottom);
            HERO.speedV = 0;
            hero::ActionMode(HERO) = 0;
        } else if (hero::Alive(HERO) && action != act::fallforw && action != act::fallback) {
            // A hero in act::hitwall at a step other than 0 or 2 keeps his action and just loses
            // his sideways speed; the others stand, or go dizzy if that was queued.
            if (action != act::hitwall) {
                if (HERO.base.nextAction == act::dizzy) HeroDizzy(HERO);
                else HeroStand();
            }
            HERO.speedH = 0;
        }
    }
    AdjustRopeStoppers();
    if (grunt && !HeroCheckGraveDirt(0)) PlaySound_RU3(&oughSND, heroCHAN, &HERO.base.drawRect, 255, 60, 0);
    // Must follow HardLanding, which needs the old start; from here the next drop is measured from
    // this floor.
    hero::FallStart(HERO) = HERO.base.rect.bottom;
    CheckTombstone();
}

/*
 * Moves the hero between rest, stopping, wall impacts, trips, head knocks and being squashed,
 * mostly by entering an action and then setting speeds, timers and often the next action.
 * HeroStopWall sorts out wall contact by his current action and ends in HeroStand, HeroDuck,
 * HeroFall, HeroBumpWall or HeroHitWall; HeroBounce leads into the last two as well. Nearly all of
 * it works on the shared HERO, and only HeroStop, LetLegsDangle and one PartTakes accept another
 * Hero. Entering an action replaces the old one, so what depends on the old action, speed or step
 * has to be read or used first.
 */
#include "engine/math/geometry.h"
#include "game/hero/hero_standing.h"

#include <cstdlib>

#include "engine/levels/level.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/exit_records.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/hero_pest_hits.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/hero/action_entry.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_walls.h"
#include "game/hero/floor_tests.h"
#include "game/hero/screen_shake.h"
#include "game/herofile/hero_stats.h"
#include "game/herofile/hero_file.h"
#include "game/levels/exit_areas.h"
#include "game/levels/level_extra_utilities.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/barrier.h"
#include "game/objects/blast_wall.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kFullBuildUp = 3;
constexpr int16_t kTallWallHeight = 48;
constexpr int8_t kRunSpeed = 9;
constexpr int8_t kCrawlSpeed = 4;
constexpr int8_t kWallLayer = 4, kDecorLayer = 6;
constexpr uint16_t kBreakableWall = 896, kBreakableWallEnd = 897;
// Ticks a room change waits after the hero blasts through a wall in flight.
constexpr uint8_t kBlastThroughExitDelay = 30;

bool IsDeadly(uint16_t piece) { return piece == 1309 || piece == 1565; }

void PlayHeroSound(ALSound* sound, uint32_t channel) { PlaySound_RU3(sound, channel, &HERO.base.drawRect, 255, 60, 0); }

}  // namespace

void PartTakes(int p, int16_t action) { PartTakes(HERO, p, action, 0); }

// The outgoing action is saved before it is overwritten, and the part is aligned last, when its
// frame and step are already the new ones.
void PartTakes(Hero& hero, int p, int16_t action, int8_t step) {
    SpritePart& part = hero.parts[uint32_t(p)];
    part.prevAction = part.action;
    part.SetFrame(frameLIST[action]);
    part.action = action;
    part.step = step;
    part.actionCount = 0;
    part.partFlag = 0;
    part.on = 1;
    AlignPart(&part, 0, &hero.base, 0);
}

void HeroStand() {
    Weapon* w = HERO.HasWeapon(0);
    // With no weapon in hand this is 0, and the tests below check w as well, so the 0 is not taken
    // for a weapon's action.
    const int16_t weaponAction = w ? w->base.action : 0;
    if (w && weaponAction != act::mstar && weaponAction != act::sword) {
        EnterAction(HERO, act::weapstand, 0, 0, FitV::bottom);
        if (weaponAction != act::crossbow) w->base.step = 2;
        w->base.flipH = HERO.base.flipH;
        AlignSprite(&w->base, 0, &HERO.base, 4);
    } else {
        EnterAction(HERO, act::stand, 0, 0, FitV::bottom);
        HERO.base.turns = 0;
        PartTakes(0, act::armstill);
        PartTakes(1, act::armstill);
        // The stance is written over the action after EnterAction, so the entry made for stand
        // remains while later tests read mstarStance. HeroTrip and Steer both look for that value.
        if (w && weaponAction == act::mstar) HERO.base.action = act::mstarStance;
        if (w && weaponAction == act::sword) {
            weapon::Front(*w) = HERO.base.flipH == 0 ? 1 : 0;
            w->base.step = 2;
            w->base.flipH = HERO.base.flipH;
            w->base.turns = 0;
            AlignSprite(&w->base, 0, &HERO.base, 4);
        }
    }
    hero::HeadPose(HERO) = 1;
    const int16_t before = HERO.base.prevAction;
    if (before == act::fall || before == act::jump || before == act::runjump) {
        // CheckPestStomp is not handed the pest, so the loop counts in the shared pestNum instead
        // of a local. An empty pool starts it at -1 and nothing runs.
        for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--)
            if (PEST[pestNum].base.on && pest::Alive(PEST[pestNum])) CheckPestStomp(1);
    }
    SetHeroReal();
    HERO.heroFalling = 0;
    hero::RunCount(HERO) = 0;
    heroFILE.aiming = 0;
}

// Duck is entered at step 2, the step at which Steer lets a ducking hero crawl once animDir is 1.
// The offset is one pixel forward, as facing is 1 or -1.
void HeroDuck() {
    EnterAction(HERO, act::duck, 2, 0, FitV::bottom);
    hero::RunCount(HERO) = 0;
    OffsetSprite(HERO, HERO.facing, 0);
}

void LetLegsDangle(Hero& hero) {
    PartTakes(hero, 3, act::legsdangle, 0);
    hero::ActionCount(hero) = 1;
    hero.base.actionCount = 1;
}

void HeroStop(Hero& hero) {
    const int16_t action = hero.base.action;
    if (action == act::run || action == act::weaprun) {
        // Integer division takes 9 to 4 and -9 to -4, and he goes on running for this call. The
        // next call finds a speed other than 9 and stands him, so a slower runner stops at once.
        if (std::abs(hero.speedH) == kRunSpeed) {
            hero.speedH /= 2;
        } else {
            // HeroStand works on HERO alone, so another Hero is stood by HalvekStand.
            if (&hero == &HERO) HeroStand();
            else HalvekStand();
            hero.speedH = 0;
        }
        hero::RunCount(hero) = 0;
    } else if (action == act::crawl) {
        if (std::abs(hero.speedH) == kCrawlSpeed) {
            hero.speedH /= 2;
        } else {
            // The 2 pixel shift depends on the crawl's own step, so it comes before EnterAction
            // puts him at duck step 2.
            if (hero.base.step == 0 || hero.base.step == 2) OffsetSprite(hero, int16_t(2 * hero.facing), 0);
            EnterAction(hero, act::duck, 2, 0, FitV::bottom);
            hero.speedH = 0;
        }
    }
    // MoveAlongBar leaves InputH at 1 and the end of this function clears it, so the legs are
    // handled once after a move and not on each call with no direction held.
    if (action == act::hangbar && hero::InputH(hero)) {
        // Stopping on the bar, his legs swing on as they hang.
        SpritePart& legs = hero.parts[3];
        // The legs copy the hero's step while he moves. Stopped at step 1 they go straight to
        // dangling; stopped at 0 or 2 they are first brought to step 1.
        if (legs.step == 1)
            LetLegsDangle(hero);
        else
            legs.step = 1;
        AlignPart(&legs, 3, &hero.base, 3);
    }
    // On stairs InputH stays set, and Steer turns him there only while InputH and InputV are both
    // 0.
    if (action != act::downstair && action != act::upstair) hero::InputH(hero) = 0;
    hero::SideLatch(hero) = 0;
    if (action == act::hangbar) hero::ClimbSoundWait(hero) = 0;
}

// Tests his horizontal centre at two heights, the feet and 32 pixels above them, against four side
// exits. Exits with an empty name are skipped, and nothing counts while side exits are barred or
// the level is airborne.
bool HeroCheckExitPiece() {
    if (!helpSYST.controls.canExitSide || levelEXTRA.airborne) return false;
    const Rect& r = HERO.base.rect;
    const int16_t h = int16_t(r.left + (r.right - r.left) / 2);
    struct Widened {
        const ExitRecord& exit;
        int32_t name;
        int16_t outward;  // -1 a left exit, 1 a right one
    };
    const Widened exits[] = {{leftEXIT, 0, -1}, {rightEXIT, 1, 1}, {left2EXIT, 4, -1}, {right2EXIT, 5, 1}};
    for (int16_t v : {int16_t(r.bottom - 32), r.bottom}) {
        for (const Widened& w : exits) {
            if (SideExitName(w.name)[0] == 0) continue;
            // A copy is widened, so the exit record keeps its own rectangle. A left exit spanning
            // 0 to 16 is tested as -64 to 16, which still catches a hero whose centre has gone
            // past the edge to -20.
            Rect e = w.exit.rect;
            if (w.outward < 0) e.left = int16_t(e.left - 64);
            else e.right = int16_t(e.right + 64);
            if (RectHolds(e, h, v)) return true;
        }
    }
    return false;
}

// Barrier and deadly pieces are dealt with first, then the action he is in by that time decides
// how he stops. A hero already bumping or hitting a wall is left alone, so one contact does not
// start the impact again.
void HeroStopWall(int16_t wallH, uint8_t bump) {
    if (HERO.inHay) bump = 0;
    const int16_t action = HERO.base.action;
    if (action == act::bumpwall || action == act::hitwall || storyMODE) return;
    Rect& r = HERO.base.rect;
    // The direction pointing from the wall back to him: with his centre at 180 and the wall at 200
    // it is -1.
    const int8_t away = CentreH(r) < wallH ? -1 : 1;
    const int32_t cell = mainLEVEL.GetPieceNumber(wallH, int16_t(r.bottom - 8));
    const uint16_t piece = mainLEVEL.GetPiece(4, cell);
    if (HERO.chopperWorn) {
        hero::InputH(HERO) = 0;
        HERO.speedH = 0;
    } else if (!HERO.stunned && IsClosedBarrier(piece)) {
        HeroStun(away, -15);
        DoBarrier(cell, int16_t(piece), 0, 1);
    }
    // stunned is read again here, so a hero the barrier has just stunned is not also killed by
    // this contact.
    if (!HERO.stunned && IsDeadly(piece)) HeroKill(away);

    const Rect& level = mainLEVEL.levelRect;
    // Both comparisons are strict, so a wall exactly on the level's side is not inside, and below
    // it counts as tall whatever the mask holds.
    const bool insideLevel = wallH > level.left && wallH < level.right;
    switch (HERO.base.action) {
        case act::run:
        case act::weaprun: {
            // The probe lies 4 pixels past the wall line and 48 above his feet: with wallH 200,
            // facing 1 and feet at 148 it reads (204, 100).
            const auto probeH = int16_t(wallH + 4 * HERO.facing);
            const auto probeV = int16_t(r.bottom - kTallWallHeight);
            const bool tall = WallPixel(&mainLEVEL, probeH, probeV) > kWallAbove ||
                              WallPixel2(probeH, probeV, 252) || !insideLevel;
            // RunCount is compared by size because it can be negative. Lacking any one of these
            // conditions he simply stands, which also sets RunCount to 0.
            if (bump && !HeroCheckExitPiece() && std::abs(hero::RunCount(HERO)) >= kFullBuildUp && tall)
                HeroBumpWall();
            else
                HeroStand();
            HERO.speedH = 0;
            break;
        }
        case act::crawl:
            HeroDuck();
            HERO.speedH = 0;
            break;
        case act::jump:
        case act::runjump:
        case act::flying:
        case act::hithead: {
            HERO.animDir = 1;
            // Speed is cleared before HeroHitWall is called, because a hero who breaks through is
            // given 16 pixels a step there. Clearing it afterwards would halt him in the gap.
            HERO.speedH = 0;
            // facing + 1 is 0 or 2 half widths, giving the leading edge: for a rect from 100 to
            // 140 that is 100 facing left and 140 facing right.
            const auto frontH = int16_t(r.left + ((r.right - r.left) / 2) * (HERO.facing + 1));
            const bool flying = HERO.base.action == act::flying;
            const bool frontInside = frontH > level.left && frontH < level.right;
            // At an exit he drops instead of being hurt, and so does a jumper without bump whose
            // front is inside the level. Flying past this test always means an impact. In hay the
            // drop is left out too.
            if (HeroCheckExitPiece() || (!flying && !bump && frontInside)) {
                if (!HERO.inHay) HeroFall(1, 0);
            } else {
                HeroHitWall(wallH);
            }
            break;
        }
        default: break;
    }
    if (HERO.base.action == act::sidestep) {
        HERO.base.step = 1;
        HERO.speedH = 0;
        FitToFrame(HERO, 0, FitV::bottom);
    }
    SetHeroReal();
    // A flying hero keeps his moveDelta, which includes one who has just broken through, since he
    // enters flying again.
    if (HERO.base.action != act::flying) HERO.moveDelta = Point{};
}

// speedH is left to the callers: HeroStopWall sets it to 0 afterwards, HeroBounce to 4 pixels
// backward.
void HeroBumpWall() {
    HeroHealth(-15);
    DropWeapon(&HERO, 1, 0, 0);
    EnterAction(HERO, act::bumpwall, 0, 0, FitV::bottom);
    HERO.animDir = 1;
    OffsetSprite(HERO, int16_t(8 * HERO.facing), 0);
    ShakeScreen(HERO.facing, 0, 1, 0, 7);
    PlayHeroSound(&pummelSND, heroCHAN);
    SetSpriteReal(&HERO, 0);
}

namespace {
// A hero flying into a breakable wall blasts it (the cell below when the
// wall goes on down) with what hangs over it, and flies on through; true
// when it broke.
bool FlyThroughBreakableWall() {
    const Rect& r = HERO.base.rect;
    const int16_t half = int16_t((r.right - r.left) / 2);
    // The 1 taken off when facing right keeps the point on the last column inside the rect: 100 to
    // 140 gives 139, while facing left gives 100.
    const auto front = int16_t(r.left + half + half * HERO.facing - (HERO.facing > 0 ? 1 : 0));
    int32_t cell = mainLEVEL.GetPieceNumber(int16_t(front + 8 * HERO.facing), CentreV(r));
    const auto breakable = [](int32_t c) {
        const uint16_t piece = mainLEVEL.GetPiece(kWallLayer, c);
        return piece == kBreakableWall || piece == kBreakableWallEnd;
    };
    if (!breakable(cell)) return false;
    // Cells are numbered row by row, so adding the level's width in cells moves one row down: with
    // sizeX 40, cell 85 becomes 125.
    if (breakable(cell + mainLEVEL.sizeX)) cell += mainLEVEL.sizeX;
    SetPiece_Safe(kDecorLayer, cell, 0, 0, 0, 1);
    SetPiece_Safe(kDecorLayer, cell, 0, -1, 0, 1);
    BlastWall(cell);
    EnterAction(HERO, act::flying, 0, 0, FitV::centre);
    OffsetSprite(HERO, -24, 0);
    HERO.speedH = 16 * HERO.facing;
    HERO.speedV = 0;
    levelEXTRA.exitDelay = kBlastThroughExitDelay;
    return true;
}
}  // namespace

void HeroHitWall(int16_t wallH) {
    // Read before anything else, since hitwall replaces the action below and the later branches
    // still need to know how he arrived.
    const bool flying = HERO.base.action == act::flying;
    const bool broke = flying && FlyThroughBreakableWall();
    ShakeScreen(HERO.facing, 0, 1, 0, 7);
    PlayHeroSound(&pummelSND, NextChanRU3());
    PlayHeroSound(hero::Alive(HERO) ? &tripSND : &deathSND[1], heroCHAN);
    // Breaking through costs the shake and the sounds only; he keeps his health, his weapon and
    // the speed just given to him.
    if (broke) return;
    HeroHealth(-15);
    if (flying && HERO.health == 0) hero::Alive(HERO) = 0;
    DropWeapon(&HERO, 1, 0, 0);
    EnterAction(HERO, act::hitwall, 0, FrontEdge(HERO), FitV::centre);
    Rect& r = HERO.base.rect;
    // Puts his leading edge on the wall line at the new frame's width: with wallH 200 and width 48
    // he spans 152 to 200 facing right, 200 to 248 facing left. With -1 he stays where EnterAction
    // put him.
    if (wallH != -1) {
        const int16_t width = int16_t(r.right - r.left);
        if (HERO.facing > 0) {
            r.right = wallH;
            r.left = int16_t(wallH - width);
        } else {
            r.left = wallH;
            r.right = int16_t(wallH + width);
        }
    }
    HERO.animDir = 1;
    if (flying) {
        HERO.speedV = 1;
        hero::ActionTimer(HERO) = 10;
    } else {
        HERO.speedV = 4;
    }
    hero::FallStart(HERO) = r.bottom;
    HERO.speedH = 0;
    if (hero::Alive(HERO)) HERO.base.nextAction = act::dizzy;
    SetSpriteReal(&HERO, 0);
}

// The contact column lies 8 pixels inside the side of the hitter he is pushed toward: for one from
// 200 to 260 it is 208 with dir -1, 252 with dir 1, and the centre 230 with dir 0. Only the
// jumping branch uses it.
void HeroBounce(int8_t dir, const Rect* hitter) {
    int16_t wallH;
    if (hitter)
        wallH = dir == -1 ? int16_t(hitter->left + 8) : dir == 1 ? int16_t(hitter->right - 8) : CentreH(*hitter);
    else
        wallH = CentreH(HERO.realRect);
    if (!hero::Alive(HERO)) return;
    DropWeapon(&HERO, 1, int8_t(4 * dir), 0);
    hero::ActionTimer(HERO) = 0;
    HERO.base.step = 0;
    if (Weapon* w = HERO.HasWeapon(0)) {
        w->speedV = -8;
        w->speedH = 4 * dir;
    }
    heroFILE.weaponInUse = 0;
    hero::DizzyStars(HERO) = HERO.stunned = hero::DizzyTurns(HERO) = 0;
    if (HERO.base.action == act::runjump || HERO.base.action == act::jump) {
        HeroHitWall(wallH);
    } else {
        HeroBumpWall();
        HERO.speedH = -4 * HERO.facing;
    }
    // HeroBumpWall sets no next action, so dizzy is given here for both branches.
    HERO.base.nextAction = act::dizzy;
}

void HeroTrip() {
    // Only upright actions can trip; in any other he loses neither health nor weapon.
    const int16_t action = HERO.base.action;
    if (action != act::stand && action != act::run && action != act::weapstand && action != act::weaprun &&
        action != act::mstarStance)
        return;
    HeroHealth(-15);
    // Losing the last health does not cut the trip short: he still pitches forward, 12 pixels
    // along and 7 up, with Alive already 0.
    if (HERO.health == 0) {
        hero::Alive(HERO) = 0;
        PlayHeroSound(&deathSND[1], heroCHAN);
    } else {
        PlayHeroSound(&tripSND, heroCHAN);
    }
    DropWeapon(&HERO, 1, int8_t(4 * HERO.facing), 0);
    EnterAction(HERO, act::fallforw, 0, BackEdge(HERO), FitV::bottom);
    hero::FallStart(HERO) = HERO.base.rect.bottom;
    hero::ActionMode(HERO) = 4;
    hero::ActionTimer(HERO) = 0;
    HERO.speedH = 12 * HERO.facing;
    HERO.speedV = -7;
    hero::ActionTimer2(HERO) = 3;
}

bool HeroHitHead(uint8_t shake, int8_t healthDelta) {
    PlayLevelSound_RU3(&headSND, NextChanRU3(), &HERO.base.rect, 255, 60);
    // The weapon gets his speeds as they are at the knock, before they are zeroed and halved
    // below.
    DropWeapon(&HERO, 1, int8_t(HERO.speedH), int8_t(HERO.speedV));
    if (shake) ShakeScreen(0, 1, 0, 1, 7);
    // A fall already under way keeps its own starting height.
    if (!HERO.heroFalling) hero::FallStart(HERO) = int16_t(HERO.base.rect.bottom - 16);
    // On stairs he never enters hithead. The stun stands in for it, and if it took hold the flag
    // is cleared again and the knock reported as survived.
    if (HERO.base.action == act::downstair || HERO.base.action == act::upstair) {
        HeroStun(0, healthDelta);
        if (!HERO.stunned) return false;
        HERO.stunned = 0;
        return true;
    }
    HeroHealth(healthDelta);
    EnterAction(HERO, act::hithead, 0, 0, shake ? FitV::top : FitV::bottom);
    HERO.base.nextAction = act::dizzy;
    if (HERO.health == 0) {
        HeroKill(int8_t(-HERO.facing));
        return false;
    }
    if (shake)
        OffsetSprite(HERO, 0, -8);
    else
        OffsetSprite(HERO, int16_t(4 * HERO.facing), -4);
    HERO.animDir = 1;
    HERO.speedV = 0;
    HERO.speedH /= 2;
    return true;
}

// Starts at step 3 with animDir -1, so the frames run backward, and sets Alive to 1 again.
void HeroDustOff() {
    EnterAction(HERO, act::dustoff, 3, 0, FitV::bottom);
    hero::Alive(HERO) = 1;
    HERO.timer = 0;
    HERO.inHay = 0;
    HERO.animDir = -1;
    hero::ActionCount(HERO) = 2;
}

void HeroSquash() {
    DropWeapon(&HERO, 1, 0, 0);
    EnterAction(HERO, act::fall, 3, 0, FitV::bottom);
    OffsetSprite(HERO, 0, -4);
    hero::ActionMode(HERO) = 2;
    HERO.animDir = -1;
    hero::ActionTimer(HERO) = 0;
    HERO.speedV = HERO.speedH = 0;
    // HeroDeath comes last, once the weapon is gone, the fall is entered and both speeds are 0.
    HeroDeath();
}

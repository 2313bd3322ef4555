/*
 * Turns harm into a new state of HERO: depending on the blow he loses his weapon and health, has
 * his timers cleared and enters a falling, burning, dizzy or stone action. HeroStun, HeroDizzy and
 * HeroPoison pass to HeroKill when no health is left. HeroDeath is the common end that starts the
 * death delay; grave dirt, stone and the explosion call it here, while HeroKill and HeroShock
 * clear Alive without starting the delay themselves. A new action replaces his old action and
 * rectangle, so whatever depends on those is read first.
 */
#include "engine/math/geometry.h"
#include "game/hero/hero_harm.h"

#include <initializer_list>

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/stoning.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/chopper_tumble.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_standing.h"
#include "game/hero/stairs.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/levels/mask_pixels.h"
#include "game/hero/screen_shake.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/item_roles.h"
#include "game/objects/splash.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/breakables.h"
#include "platform/toolkit/rects.h"

uint8_t deathExtend;

namespace {
Hero& H = HERO;

constexpr int8_t kDeathDelay = 30;
constexpr int16_t kBarDrop = 16;
constexpr int16_t kTombstoneTop = 4832;
constexpr int16_t kGraveLeftEnd = 5087;
constexpr int8_t kDirtLayer = 3;
// 16.16 fixed point: three quarters of kFullScale.
constexpr int32_t kDirtScale = 0xC000;
constexpr int32_t kFullScale = 0x10000;


// A hero hit on a swing is rebuilt as a 64 x 48 rectangle on his collision
// rectangle.
void LeaveSwing(int8_t dir) {
    const Rect& real = H.realRect;
    Rect& r = H.base.rect;
    // A collision centre of 200, 100 gives 168 to 232 across and 76 to 124 down.
    r.left = int16_t(CentreH(real) - 32);
    r.top = int16_t(CentreV(real) - 24);
    r.right = int16_t(r.left + 64);
    r.bottom = int16_t(r.top + 48);
    H.speedH = 12 * dir;
}

// A ducking or crawling hero with a wall over his head (always in the head
// bump) is cramped: he falls from step 2 and slides half as far.
bool Cramped() {
    const int16_t a = H.base.action;
    if (a == act::bumphead) return true;
    if (!IsAction(a, {act::duck, act::crawl, act::dturnforw, act::dturnback, act::weapduck, act::duckpickup,
                      act::placebomb}))
        return false;
    const Rect& r = H.base.rect;
    const int16_t c = CentreH(r), f = H.facing;
    // Nine points: columns 14 pixels ahead, at the centre and 6 behind, in rows 16, 8 and 0 above
    // his top. Facing right with the centre at 200 the columns are 214, 200 and 194.
    for (int16_t h : {int16_t(c + 14 * f), c, int16_t(c - 6 * f)})
        for (int16_t v : {int16_t(r.top - 16), int16_t(r.top - 8), r.top})
            if (WallPixel(&mainLEVEL, h, v) > kWallAbove) return true;
    return false;
}

// Knocked over toward `dir`: forward when it is his facing, else backward,
// at `step`, keeping his feet.
void KnockDown(int8_t dir, int8_t step) {
    // Falling forward he is fitted from his back edge, backward from his front edge. A dir of 0
    // takes the backward branch and gives no push.
    if (dir == H.facing) {
        EnterAction(H, act::fallforw, step, BackEdge(H), FitV::bottom);
        H.speedH = 12 * dir;
    } else {
        EnterAction(H, act::fallback, step, FrontEdge(H), FitV::bottom);
        H.speedH = 11 * dir;
    }
}

bool InLevel(int16_t h, int16_t v) { return RectHolds(mainLEVEL.levelRect, h, v); }

// The cell under the hero's centre, 16 pixels above his feet; -1 outside
// the level.
int32_t CellUnderFeet() {
    const Rect& r = H.base.rect;
    const int16_t h = CentreH(r), v = int16_t(r.bottom - 16);
    return InLevel(h, v) ? mainLEVEL.GetPieceNumber(h, v) : -1;
}

// 5087 is the one piece with a left limit; HeroCheckGraveDirt fits him to the right edge for the
// other four.
bool IsGraveDirt(uint16_t piece) {
    return piece == kGraveLeftEnd || piece == 5088 || piece == 5089 || piece == 5344 || piece == 5345;
}

// The hero's rectangle takes his frame's size from the given edge, centred
// vertically.
void FitIntoGrave(int16_t left) {
    const Frame* frame = H.base.CurrentFrame();
    if (!frame) return;
    Rect& r = H.base.rect;
    // Taken before the edges change. A height of 49 goes 24 above the centre and 25 below.
    const int16_t cv = CentreV(r);
    r.left = left;
    r.right = int16_t(left + frame->Width());
    r.top = int16_t(cv - frame->Height() / 2);
    r.bottom = int16_t(r.top + frame->Height());
}

void SinkIntoGrave(const Rect& grave) {
    PlayLevelSound_RU3(&mudSND, NextChanRU3(), &H.base.rect, 255, 60);
    PlayLevelSound_RU3(&deathSND[1], heroCHAN, &H.base.rect, 255, 60);
    // With the pack on he goes down as he falls with it.
    if (H.chopperWorn)
        HeroFall_Chopper();
    else
        HeroFall(0, 0);
    hero::Alive(H) = 0;
    hero::SwingNum(H) = -1;
    // Makes HeroCheckGraveDirt return at once from the next step on, so he sinks once.
    H.heroSunk = 1;
    HeroDeath();
    const auto surface = int16_t(grave.bottom - 4);
    // extraNum names the splash sprite only when DoSplash made one.
    if (!DoSplash(act::splash, CentreH(H.base.rect), surface, 0, 0, 0, kFullScale, 0)) return;
    SpriteVT& dirt = EXTRA[extraNum];
    dirt.lookup = dirtTABLE;
    dirt.scale = kDirtScale;
    const Frame* frame = dirt.base.CurrentFrame();
    if (!frame) return;
    Rect& r = dirt.base.rect;
    // Scaled about its middle and kept on its bottom edge: 40 by 32 becomes 30 by 24.
    const auto w = int16_t(frame->Width() * kDirtScale / kFullScale);
    const auto h = int16_t(frame->Height() * kDirtScale / kFullScale);
    r.left = int16_t(CentreH(r) - w / 2);
    r.right = int16_t(r.left + w);
    r.top = int16_t(r.bottom - h);
}
}  // namespace

void HeroKill(int8_t dir) {
    // A second blow in the same fall does nothing, since Alive is already 0.
    if (!hero::Alive(H) || bknightDEFEAT) return;
    DropWeapon(&H, 1, int8_t(4 * dir), -8);
    if (H.base.action == act::hangbar) {
        // Off the bar he drops straight down, whichever way the blow came.
        OffsetSprite(H, 0, kBarDrop);
        dir = 0;
    }
    HeroSound(&deathSND[1]);
    hero::Alive(H) = 0;
    hero::ActionTimer(H) = 0;
    H.base.step = 0;
    H.base.nextAction = 0;
    heroFILE.weaponInUse = 0;
    hero::DizzyTurns(H) = 0;
    hero::FallStart(H) = -1000;
    HeroHealth(-100);
    const int16_t a = H.base.action;
    if (IsAction(a, {act::chopstrap, act::chopland, act::chopfly, act::chopturn, act::choplean})) {
        // With the pack on, the tumbling sprite takes over from here, so he and his parts are
        // switched off.
        ChopperTumble(CentreH(H.base.rect), CentreV(H.base.rect), act::chopdie);
        H.base.on = 0;
        H.DisableParts();
    } else if (a == act::downstair || a == act::upstair) {
        HeroRollStairs();
    } else {
        // In the air or on a rope the blow's direction is dropped and he simply falls. HeroStun
        // sets stunned before it calls, so a hero killed by a stun still topples.
        if (IsAction(a, {act::runjump, act::land, act::jump, act::climb, act::fall, act::swing, act::ropeclimb}) &&
            !H.stunned)
            dir = 0;
        if (a == act::swing) LeaveSwing(dir);
        // Asked before the fall, which replaces the action and the rectangle it tests.
        const bool cramped = Cramped();
        if (dir == 0) {
            // A plain fall; HeroFall would take a stunned hero without health
            // for one to be killed and leave him where he is.
            H.stunned = 0;
            HeroFall(0, 0);
        } else {
            KnockDown(dir, cramped ? 2 : 0);
        }
        // Integer halving: 12 becomes 6, -11 becomes -5.
        if (cramped) H.speedH /= 2;
        H.speedV = 0;
    }
    hero::DizzyStars(H) = 0;
    H.stunned = 0;
}

bool HeroStun(int8_t dir, int8_t healthDelta) {
    if (!hero::Alive(H)) return false;
    hero::DizzyStars(H) = 0;
    H.stunned = 1;
    HeroHealth(healthDelta);
    if (H.health == 0) {
        HeroKill(dir);
        // HeroKill returns without effect once bknightDEFEAT is set, so control is taken here as
        // well.
        hero::Alive(H) = 0;
        return false;
    }
    DropWeapon(&H, 1, 0, 0);
    HeroSound(&tripSND);
    hero::ActionTimer(H) = 0;
    H.base.nextAction = 0;
    hero::ActionMode(H) = 0;
    heroFILE.weaponInUse = 0;
    // On stairs he rolls down instead, and the knock-down's speed and flip are not applied.
    if (H.base.action == act::downstair || H.base.action == act::upstair) {
        HeroRollStairs();
        return true;
    }
    // The swing rectangle is replaced first, since KnockDown places him by his edges.
    if (H.base.action == act::swing) LeaveSwing(dir);
    KnockDown(dir, 0);
    H.CalcFlipH();
    H.speedV = 0;
    return true;
}

void HeroShock(int8_t kind) {
    // Here only the pack tumbles off; unlike in HeroKill he stays on to show the shock.
    if (IsAction(H.base.action, {act::chopstrap, act::chopland, act::chopfly, act::chopturn, act::choplean}))
        ChopperTumble(CentreH(H.base.rect), CentreV(H.base.rect), action::choplost);
    DropWeapon(&H, 1, 0, 0);
    StopLoopChannel(heroLoopCHAN);
    loopSND[1] = nullptr;
    HeroSound(&yellSND);
    if (H.base.action == act::hangbar) OffsetSprite(H, 0, kBarDrop);
    EnterAction(H, kind ? act::burn : act::shock, 0, 0, FitV::bottom);
    H.speedV = H.speedH = 0;
    hero::ActionTimer(H) = 4;
    H.level = 1;
    H.color.SetBright(int8_t(H.level * 4 + 32));
    hero::Alive(H) = 0;
    H.animDir = 1;
    H.pushH = 0;
    H.lookup = kind == 2 ? laserTABLE : kind == 3 ? slimeTABLE[0] : nullptr;
    if (Weapon* weapon = H.HasWeapon(0)) weapon->base.on = 0;
    heroFILE.weaponInUse = 0;
    hero::DizzyStars(H) = 0;
    H.stunned = 0;
    HeroHealth(-100);
}

void HeroDeath() {
    HeroHealth(-100);
    hero::Alive(H) = 0;
    hero::DizzyStars(H) = 0;
    H.stunned = 0;
    // Later calls leave a running delay alone, so repeated harm cannot put off the end of the
    // life; deathExtend is cleared only for a new death.
    if (H.deathDelay != 0) return;
    H.deathDelay = heroFILE.heroInfo.lives > 0 ? kDeathDelay : int8_t(GameSecs(0.5f));
    deathExtend = 0;
}

void HeroExplode() {
    ORB.Reset();
    ORB.base.rect = H.base.rect;
    item::InFront(ORB) = 1;  // the burst is drawn in front of him
    ORB.count0 = int32_t(NextChanRU3());
    HeroDeath();
    H.lookup = waterTABLE;
    hero::ActionMode(H) = act::bombexpl;
    hero::OnFire(H) = 1;  // burning away, he neither moves nor animates nor casts a shadow
    H.attached = nullptr;
    // Set after HeroDeath, which may have picked the shorter delay of a last life; the burst gets
    // the full 30 steps.
    H.deathDelay = kDeathDelay;
    ExplodeBomb(&ORB, 2, orbTABLE);
    ShakeScreen(0, -1, 0, -1, 7);
}

void HeroStone() {
    PlayLevelSound_RU3(&tripSND, heroCHAN, &H.base.rect, 255, 60);
    HitEnemy_Stone(H, nullptr);
    if (H.attached && IsAction(H.attached->base.action, {act::rock, 309, 310})) H.attached->base.on = 0;
    HeroDeath();
}

void HeroDizzy(Hero& hero) {
    DropWeapon(&hero, 1, 0, 0);
    if (hero.health == 0) {
        HeroKill(int8_t(-hero.facing));
        return;
    }
    // Noted before the new frame and the 8-pixel shift back move him; AdjustHero looks for the
    // floor here while he sways.
    hero.driftH = CentreH(hero.base.rect);
    EnterAction(hero, act::dizzy, 6, BackEdge(hero), FitV::bottom);
    hero.animDir = 1;
    hero::DizzySoundWait(hero) = 0;
    hero::ActionTimer(hero) = 1;
    hero::DizzyTurns(hero) = 2;
    hero::StarPhase(hero) = 0;
    hero::StarCount(hero) = 0;
    hero::DizzyStars(hero) = 1;
    hero::ActionCount(hero) = 3;
    hero.speedV = hero.speedH = 0;
    OffsetSprite(hero, int16_t(-8 * hero.facing), 0);
}

void HeroShake(Hero& hero) {
    EnterAction(hero, act::shake, 0, 0, FitV::bottom);
    hero.animDir = 1;
    hero.shakeRounds = 3;
    hero.speedV = hero.speedH = 0;
}

void HeroPoison(int8_t kind) {
    HeroHealth(heroFILE.SkillLevel() == 0 ? -20 : -30);
    H.poisonState = kind;
    H.lookup = poisonTABLE;
    if (H.health == 0) {
        HeroKill(H.facing);
        // HeroKill may push him toward his facing; poisoned, he goes down on the spot.
        H.speedH = 0;
    } else if (HeroCheckFloors(1, 6, 0, 0)) {
        HeroDizzy(H);
    } else if (kind == 1) {
        // In the air a poison item starts a new fall counted from his present height; a creature's
        // poison leaves his action as it is.
        hero::FallStart(H) = H.base.rect.bottom;
        HeroFall(1, 0);
    }
    if (kind == 2) H.healthTimer = 0;
}

void HeroGiveUp() {
    // HeroStand enters its own action, so the give-up actions are written after it.
    HeroStand();
    H.speedV = H.speedH = 0;
    H.base.action = act::gaveUp;
    H.base.nextAction = act::giveup;
    if (hero::ActionMode(H) == act::giveup) hero::ActionMode(H) = 0;
}

bool CheckTombstone() {
    const int32_t cell = CellUnderFeet();
    if (cell < 0 || mainLEVEL.GetPiece(kDirtLayer, cell) != kTombstoneTop) return false;
    // One row further down: with a level 100 cells wide, cell 205 gives 305.
    BreakTombstone(cell + mainLEVEL.sizeX, 1);
    return true;
}

bool HeroCheckGraveDirt(uint8_t sink) {
    if (H.heroSunk) return false;
    if (!IsAction(H.base.action, {act::stand, act::run, act::land, act::fall, act::crawl, act::weapstand,
                                  act::weaprun, act::chopland, act::chopfly, act::chopturn}))
        return false;
    const int32_t cell = CellUnderFeet();
    const uint16_t piece = cell < 0 ? 0 : mainLEVEL.GetPiece(kDirtLayer, cell);
    if (!IsGraveDirt(piece)) return false;
    const Rect grave = mainLEVEL.GetPieceRect(cell);
    H.clipRect = mainLEVEL.viewRect;
    H.clipRect.bottom = int16_t(grave.bottom - 4);
    const Rect& r = H.base.rect;
    const Frame* frame = H.base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : int16_t(r.right - r.left);
    if (piece == kGraveLeftEnd) {
        if (r.left < grave.left) FitIntoGrave(grave.left);
    } else if (grave.right < r.right) {
        // With the grave's right edge at 640 and a frame 48 wide his left edge becomes 592.
        FitIntoGrave(int16_t(grave.right - width));
    }
    if (sink) SinkIntoGrave(grave);
    return true;
}

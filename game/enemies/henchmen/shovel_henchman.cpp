/*
 * Keeps a henchman out of the fight until the hero comes near, then arms him and hands him to the
 * common fighting code. MoveShovelHenchmen picks rest or look by distance; AnimateShovelHenchmen
 * then plays the frames of the action he is in. The chain runs from Rest through Look and
 * TakeUpWeapon to StandUp, whose s_henchgrab brings in AnimateHenchmen_Fighting. Both entry points
 * work on CurrentHench, so the caller must have chosen him first.
 */
#include "game/enemies/henchmen/shovel_henchman.h"

#include <cstdlib>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/henchman_fighting.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kWakeH = 349, kWakeV = 115;
constexpr int16_t kWatchH = 299, kWatchV = 99;
constexpr int16_t kArmH = 249, kArmV = 82;
constexpr uint8_t kLastUnarmedStage = 21;
constexpr int16_t kNearFoot = 16, kFarFoot = 32;
constexpr int16_t kFootPoint = 6;

bool HeroWithin(const Henchman& hench, int16_t h, int16_t v) {
    return std::abs(CentreH(HERO.realRect) - CentreH(hench.base.rect)) <= h &&
           std::abs(int32_t(HERO.posV) - CentreV(hench.base.rect)) <= v;
}

void Frame(Henchman& hench, int8_t step) {
    hench.base.step = step;
    HenchRefit(hench);
}

// Steps run up to 3 and back to 0, animDir holding the direction. A wanted look starts only at the
// top: woken at step 2 on the way down, he passes 1, 0, 1, 2 and 3 first.
void Rest(Henchman& hench) {
    if (hench.animDir == 1) {
        Frame(hench, int8_t(hench.base.step + 1));
        const bool looking = hench.base.nextAction == action::s_henchlook;
        if (!looking) hench.base.actionCount = 1;
        if (hench.base.step != 3) return;
        if (!looking) {
            hench.animDir = -1;
            return;
        }
        StartAction(hench, action::s_henchlook);
        HenchRefit(hench);
        return;
    }
    Frame(hench, int8_t(hench.base.step - 1));
    hench.base.actionCount = 1;
    if (hench.base.step != 0) return;
    hench.animDir = 1;
    // Holds only while the hero is away, since MoveShovelHenchmen zeroes the count on each resting
    // step with him in the wake box.
    hench.base.actionCount = GameSecs(2);  // a breath's pause
}

// The first loose weapon at his feet, 32 or 16 pixels ahead.
Weapon* WeaponAtFeet(const Henchman& hench) {
    const int16_t bottom = hench.base.rect.bottom;
    const int16_t far = int16_t(CentreH(hench.base.rect) + kFarFoot * hench.facing);
    const int16_t near = int16_t(CentreH(hench.base.rect) + kNearFoot * hench.facing);
    // weapNum is the shared pool cursor: it ends on the weapon found, or at -1. The highest slot
    // wins when two lie there.
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        Weapon& w = WEAP[uint32_t(weapNum)];
        if (w.base.on && !w.master &&
            (RectHolds(w.base.rect, far, bottom) || RectHolds(w.base.rect, near, bottom)))
            return &w;
    }
    return nullptr;
}

// Without a weapon in reach nothing changes and Look tries again; Alive is set here along with the
// weapon, and BodyHit passes him over while it is 0.
void TakeUpWeapon(Henchman& hench) {
    if (!HeroWithin(hench, kArmH, kArmV)) return;
    if (helpSYST.active && helpSYST.stage <= kLastUnarmedStage) return;
    Weapon* w = WeaponAtFeet(hench);
    if (!w) return;
    StartAction(hench, action::s_henchstand);
    HenchRefit(hench);
    OffsetSprite(hench, 0, 5);
    henchman::Alive(hench) = 1;
    hench.LinkWeapon(w);
}

void Look(Henchman& hench) {
    if (HERO.chopperWorn) return;
    if (!HeroWithin(hench, kWatchH, kWatchV)) {
        if (hench.base.step < 1) return;
        Frame(hench, int8_t(hench.base.step - 1));
        hench.base.actionCount = 1;
        return;
    }
    if (hench.base.step == 0) return Frame(hench, 1);
    // With his top at 100, a hero centred at 99 gives step 2 and one at 100 gives step 3, the pose
    // from which he can arm.
    Frame(hench, int8_t(CentreV(HERO.realRect) < hench.base.rect.top ? 2 : 3));
    if (hench.base.step == 3) TakeUpWeapon(hench);
}

void StandUp(Henchman& hench) {
    if (hench.base.step <= 0) {
        AlignNextStep(&hench, kFootPoint, -1);
        if (hench.base.step == 1) OffsetSprite(hench, int16_t(8 * hench.facing), 0);
        return;
    }
    AlignNextAction(&hench, action::s_henchgrab, 0, kFootPoint, -1);
    OffsetSprite(hench, int16_t(10 * hench.facing), 0);
}
}  // namespace

void MoveShovelHenchmen() {
    Henchman& hench = CurrentHench();
    if (HeroWithin(hench, kWakeH, kWakeV)) {
        if (hench.base.action == action::s_henchrest) {
            // Only a request: Rest makes the change when it reaches step 3.
            hench.base.nextAction = action::s_henchlook;
            hench.base.actionCount = 0;
            hench.facing = int8_t(CentreH(HERO.realRect) < CentreH(hench.base.rect) ? -1 : 1);
            hench.base.flipH = int16_t(hench.facing == -1 ? 1 : 0);
        }
    } else if (hench.base.action == action::s_henchlook) {
        StartAction(hench, action::s_henchrest, 3);
        HenchRefit(hench);
        hench.animDir = -1;
        hench.base.actionCount = 1;
    }
    Henchmen_FightMove();
}

void AnimateShovelHenchmen() {
    Henchman& hench = CurrentHench();
    const int16_t a = hench.base.action;
    // The range test needs the action numbers from s_henchgrab to s_henchhit2 to stay one block of
    // fighting actions.
    if (a == action::b_henchgrab || (a >= action::s_henchgrab && a <= action::s_henchhit2)) AnimateHenchmen_Fighting();
    else if (a == action::s_henchrest) Rest(hench);
    else if (a == action::s_henchlook) Look(hench);
    else if (a == action::s_henchstand) StandUp(hench);
    SetSpriteReal(&hench, 0);
}

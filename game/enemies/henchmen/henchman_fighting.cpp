/*
 * Runs the close fight as a cycle of poses: the grab leads into a swing that goes out and comes
 * back, and a block or a lighter hit leads back into that swing. AnimateHenchmen_Fighting()
 * changes the poses, while Henchmen_FightMove() sees to recovery, health and getting up. They meet
 * in the counters of henchman_roles.h, chiefly TimerG for the swings and StateT for pressing on.
 * The brewery henchman comes in through HenchCheckGrabWeapon(), which only makes the request, and
 * HenchGrabWeapon(), which links the weapon.
 */
#include "game/enemies/henchmen/henchman_fighting.h"

#include <cstdlib>

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/objects/weapon_roles.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kNoticeWidening = 32, kNearH = 199, kNearV = 63;
constexpr int16_t kGrabReach = 32, kGrabHeight = 8;
constexpr int16_t kBlockRecoil = 16;
constexpr int16_t kHandPoint = 4, kFootPoint = 6, kSwingPoint = 7;
// Hundredths of a second by skill, before the random part is added.
constexpr int16_t kPauseBase[4] = {105, 85, 65, 45};

// The frame arrays of one fighter's sheet.
struct FightPoses {
    int16_t grab, swing, block, hit, hit2, fall;
};
constexpr FightPoses kShovelPoses{action::s_henchgrab, action::s_henchswing, action::s_henchblock,
                                  action::s_henchhit,  action::s_henchhit2,  action::s_henchfall};
constexpr FightPoses kBreweryPoses{action::b_henchgrab, action::b_henchswing, action::b_henchblock,
                                   action::b_henchhit,  action::b_henchhit2,  action::b_henchfall};
const FightPoses& PosesOf(const Henchman& hench) {
    return henchman::Kind(hench) == kShovelHench ? kShovelPoses : kBreweryPoses;
}

// Each axis: the low edge of one lies within the other (right and bottom
// excluded).
bool AxisMeets(int16_t lowA, int16_t highA, int16_t lowB, int16_t highB) {
    // Spans that only touch do not meet: 0 to 10 and 10 to 20 fail both tests, as 10 < 10 is
    // false. An empty span does meet one that holds its low edge.
    return (lowA >= lowB && lowA < highB) || (lowB >= lowA && lowB < highA);
}
bool Overlap(const Rect& a, const Rect& b) {
    return AxisMeets(a.left, a.right, b.left, b.right) && AxisMeets(a.top, a.bottom, b.top, b.bottom);
}
void AlignWeapon(Henchman& hench) {
    if (Weapon* w = hench.weapon) AlignSprite(&w->base, 0, &hench.base, kHandPoint);
}

void StepWeapon(Henchman& hench, int step) {
    if (Weapon* w = hench.weapon) w->base.step = int8_t(step);
    AlignWeapon(hench);
}

void WeaponInFront(Henchman& hench, int8_t front) {
    if (Weapon* w = hench.weapon) weapon::Front(*w) = front;
}

bool HeroNear(const Henchman& hench) {
    return std::abs(CentreH(HERO.realRect) - CentreH(hench.base.rect)) <= kNearH &&
           std::abs(int32_t(HERO.posV) - CentreV(hench.base.rect)) <= kNearV;
}

// Whether the hero's block meets his blow.
bool HeroBlocks(const Henchman& hench) {
    const Weapon* heroWeapon = HERO.HasWeapon(0);
    if (HERO.base.action != act::weapblock || !heroWeapon || !hench.weapon) return false;
    Rect blow = hench.weapon->base.rect;
    // The blow is tested 16 pixels back towards him, so the hero's weapon must reach in past its
    // tip: facing right, a weapon at 100 to 140 counts as 84 to 124.
    blow.left = int16_t(blow.left - kBlockRecoil * hench.facing);
    blow.right = int16_t(blow.right - kBlockRecoil * hench.facing);
    return Overlap(blow, heroWeapon->base.rect);
}

void Grab(Henchman& hench, const FightPoses& poses) {
    // The grab ends in the swing at step 1 running backwards, so he draws back before he strikes.
    // In the swing the weapon's step runs three ahead of his: 4 at his step 1, 7 at his step 4.
    if (hench.base.step > 2) {
        AlignNextAction(&hench, poses.swing, 1, kFootPoint, -1);
        hench.animDir = -1;
        StepWeapon(hench, 4);
        henchman::Alive(hench) = 1;  // he can be hit now
        return;
    }
    AlignNextStep(&hench, kFootPoint, -1);
    switch (hench.base.step) {
    case 1:
        // HenchHoldWeapon() works on the slot in weapNum, so the pool index of the linked weapon
        // has to be found first.
        for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
            if (&WEAP[uint32_t(weapNum)] != hench.weapon) continue;
            HenchSound(&weapgetSND, hench);
            HenchHoldWeapon(hench.weapon->base.action);
            hench.base.actionCount = 1;  // stepTime
            // The draw-back after the grab raises this to 0, which is below every limit in
            // PauseDue(), so his first blow comes without the random pause.
            henchman::TimerG(hench) = -1;
            break;
        }
        break;
    case 2: StepWeapon(hench, hench.weapon ? hench.weapon->base.step + 1 : 0); break;
    case 3:
        StepWeapon(hench, hench.weapon ? hench.weapon->base.step + 1 : 0);
        WeaponInFront(hench, 1);
        break;
    default: break;
    }
}

// His blow stopped by the hero's block: it costs the hero, and he recoils.
void Blocked(Henchman& hench, const FightPoses& poses) {
    PlaySound_RU3(&weapdropSND[0], NextChanRU3(), &hench.base.drawRect, 255, 60, 0);
    HeroHealth(-2);
    if (HERO.health == 0) HeroKill(HERO.facing);
    AlignNextAction(&hench, poses.block, 0, kSwingPoint, -1);
    StepWeapon(hench, 7);
    // Mirrored for the recoil only; the block branch of AnimateHenchmen_Fighting() turns it back.
    if (hench.weapon) hench.weapon->base.flipH = int16_t(!hench.base.flipH);
    hench.base.actionCount = 5;  // stepTime
    topWEAP = hench.weapon;
    // The swing back raises it to 4, above the limit of every skill.
    henchman::TimerG(hench) = 3;  // he pauses after this blow
}

// The count includes the swing just ended: he pauses after each swing at skills 0 and 1, after the
// second at 2 and after the third at 3.
bool PauseDue(int16_t swings) {
    switch (heroFILE.SkillLevel()) {
    case 0:
    case 1: return swings > 0;
    case 2: return swings > 1;
    default: return swings > 2;
    }
}

void SwingForward(Henchman& hench, const FightPoses& poses) {
    henchman::TimerB(hench) = 0;
    AlignNextStep(&hench, kSwingPoint, int16_t(hench.base.step + 1));
    StepWeapon(hench, hench.weapon ? hench.weapon->base.step + 1 : 0);
    switch (hench.base.step) {
    case 2:
        HenchSound(&swingSND, hench);
        // The block is tested on this frame alone. Blocked() replaces the action, so the rest of
        // the forward swing is dropped.
        if (HeroBlocks(hench)) Blocked(hench, poses);
        break;
    case 3: WeaponInFront(hench, 0); break;
    case 4:
        WeaponInFront(hench, 1);
        hench.base.actionCount = 1;  // stepTime
        hench.animDir = -1;
        henchman::StateT(hench) = 0;
        break;
    default: break;
    }
}

void SwingBack(Henchman& hench) {
    AlignNextStep(&hench, kSwingPoint, int16_t(hench.base.step - 1));
    StepWeapon(hench, hench.weapon ? hench.weapon->base.step - 1 : 0);
    if (hench.base.step == 3) WeaponInFront(hench, 0);
    if (hench.base.step == 2) WeaponInFront(hench, 1);
    if (hench.base.step != 0) return;
    henchman::TimerG(hench)++;  // swings since the last pause
    // Pressing on leaves actionCount alone, so the next swing follows without a wait, yet the
    // count of swings is still cleared when a pause was due.
    const bool pressing = henchman::StateT(hench) != 0;
    if (PauseDue(henchman::TimerG(hench))) {
        if (!pressing) {
            // At skill 0 a draw of 10 gives (10 + 105) / 100 = 1.15 seconds.
            const int n = int(RandomOfIn("AnimateHenchmen_Fighting", 35));
            hench.base.actionCount = GameSecs(float(n + kPauseBase[heroFILE.SkillLevel() & 3]) / 100.0f);
        }
        henchman::TimerG(hench) = 0;
    } else if (!pressing) {
        hench.base.actionCount = 1;
    }
    hench.animDir = 1;
    // KillShovelHench() centres his fall on this x, 6 pixels ahead of his middle.
    hench.posH = CentreH(hench.base.rect) + 6 * hench.facing;  // posX
}

void Swing(Henchman& hench, const FightPoses& poses) {
    if (hench.animDir == 1) SwingForward(hench, poses);
    else if (hench.animDir == -1) SwingBack(hench);
}

void Fall(Henchman& hench) {
    // One still alive is held on the frame he fell in until Henchmen_FightMove() raises him; a
    // dead one runs on to step 4 and stays there.
    if (henchman::Alive(hench) || hench.base.step > 3) return;  // knocked down, or lying
    hench.base.step++;
    HenchRefit(hench);
    if (hench.base.step == 3) HenchSound(&hlandSND, hench);
    hench.base.actionCount = 1;
}
}  // namespace

void HenchCheckGrabWeapon() {
    Henchman& hench = CurrentHench();
    Rect notice = hench.base.rect;
    notice.left = int16_t(notice.left - kNoticeWidening);
    notice.right = int16_t(notice.right + kNoticeWidening);
    bool seen = false;
    // A find still runs weapNum-- once before the loop ends, so weapNum does not name the weapon
    // seen; HenchGrabWeapon() searches for itself.
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0 && !seen; weapNum--) {
        const Weapon& w = WEAP[uint32_t(weapNum)];
        seen = w.base.on && Overlap(w.base.rect, notice);
    }
    if (!seen || hench.base.action != action::henchstand || hench.base.step != 0 ||
        henchman::Kind(hench) != kBreweryHench)
        return;
    if (!HeroNear(hench)) return;
    const bool right = CentreH(HERO.realRect) > CentreH(hench.base.rect);
    hench.facing = int8_t(right ? 1 : -1);
    hench.base.flipH = int16_t(right ? 0 : 1);
    // Cuts short any wait, so that AnimateHenchmen_Throwing() meets the request on the next
    // animation tick.
    hench.base.actionCount = 0;
    hench.animDir = 1;
    hench.base.nextAction = action::b_henchgrab;
}

void HenchGrabWeapon() {
    Henchman& hench = CurrentHench();
    // The link is made on one tick and the pose begins on a later one, when this branch finds the
    // weapon.
    if (hench.weapon) {
        AlignNextAction(&hench, action::b_henchgrab, 0, kFootPoint, -1);
        return;
    }
    if (hench.base.step > 0) return;
    const auto grabH = int16_t(CentreH(hench.base.rect) + kGrabReach * hench.facing);
    const auto grabV = int16_t(hench.base.rect.bottom - kGrabHeight);
    // Without a match nothing changes and the request stays in nextAction, so the search is
    // repeated on later ticks.
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        Weapon& w = WEAP[uint32_t(weapNum)];
        const int16_t a = w.base.action;
        if (!w.base.on || w.master || a == action::crossbow || a == action::mstar || a == action::mstarfloor) continue;
        if (!RectHolds(w.base.rect, grabH, grabV)) continue;
        AlignNextStep(&hench, kFootPoint, -1);
        hench.LinkWeapon(&w);
        return;
    }
}

void AnimateHenchmen_Fighting() {
    Henchman& hench = CurrentHench();
    const FightPoses& poses = PosesOf(hench);
    const int16_t a = hench.base.action;
    if (a == poses.grab) {
        Grab(hench, poses);
    } else if (a == poses.swing) {
        Swing(hench, poses);
    } else if (a == poses.block) {
        AlignNextAction(&hench, poses.swing, 1, kSwingPoint, -1);
        StepWeapon(hench, 4);
        if (hench.weapon) hench.weapon->base.flipH = hench.base.flipH;
        hench.animDir = -1;
        henchman::StateT(hench) = 0;
    } else if (a == poses.hit) {
        AlignNextAction(&hench, poses.swing, 0, kFootPoint, -1);
        // TimerB stays set until he swings forward again, so a run of hits gives him one pause,
        // not one each.
        if (henchman::TimerB(hench) == 0)
            hench.base.actionCount = 5, henchman::TimerB(hench) = 1;  // paused once
    } else if (a == poses.hit2) {
        AlignNextAction(&hench, poses.fall, 0, kFootPoint, -1);
    } else if (a == poses.fall) {
        Fall(hench);
    }
}

void Henchmen_FightMove() {
    Henchman& hench = CurrentHench();
    const FightPoses& poses = PosesOf(hench);
    const int16_t a = hench.base.action;
    // Comes before the Alive test, since a shovel henchman standing without his shovel is not
    // alive yet.
    if (a == action::s_henchswing || a == action::b_henchswing || a == action::s_henchstand) SetSpriteReal(&hench, 0);
    if (!henchman::Alive(hench)) return;
    if (henchman::FlagB(hench) != 0) {  // recovering
        henchman::FlagB(hench)--;
        return;
    }
    if (henchman::StateT(hench) != 0 || hench.health > 99) return;  // pressing on, or whole
    hench.health++;
    if (a != poses.fall) return;
    AlignNextAction(&hench, poses.swing, 1, kFootPoint, -1);  // he gets up
    hench.animDir = -1;
    StepWeapon(hench, 4);
    if (hench.weapon) hench.weapon->base.flipH = hench.base.flipH;
    // Lets the next swing come without a pause. SwingForward() clears it at step 4, and until then
    // he regains no health.
    henchman::StateT(hench) = 1;
    const auto least = int8_t(weaponDAMAGE[heroFILE.SkillLevel() & 3]);
    if (hench.health < least) hench.health = least;
}

void HenchHoldWeapon(int16_t action) {
    Henchman& hench = CurrentHench();
    Weapon& w = WEAP[uint32_t(weapNum)];
    // Reset() wipes the slot, so flip, facing, layer and link are all set again below; the action
    // was passed by value and survives. The alignment goes last because it works through
    // hench.weapon.
    w.Reset();
    StartAction(w, action);
    w.Activate();
    w.base.flipH = hench.base.flipH;
    w.facing = hench.facing;
    weapon::Front(w) = 0;
    hench.LinkWeapon(&w);
    AlignWeapon(hench);
}

#include "game/hero/swing_catches.h"

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/free_sprite.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/swing_alignment.h"
#include "game/objects/switch_channels.h"
#include "game/objects/trap_roles.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int32_t kChandelierSwing = 100;  // the swing number of the chandelier
constexpr int16_t kInBowl = 332;           // the hero's mode while he sits in the bowl
constexpr int16_t kHandReach = 10, kHandLead = 4;
constexpr int16_t kCrouchDrop = 8, kCrouchDeeper = 20, kCrouchLead = 8;
constexpr int16_t kSwitchReach = 12;
constexpr uint8_t kRockingSteps = 6;

Rect BoxAround(Point p, int16_t width, int16_t height) {
    const auto left = int16_t(p.h - width / 2), top = int16_t(p.v - height / 2);
    return Rect{top, left, int16_t(top + height), int16_t(left + width)};
}

bool Meets(const Rect& a, const Rect& b) {
    Rect common;
    return SectRect(&a, &b, &common) != 0;
}

// His hands: a 20-pixel box about align point 2, a little ahead of him; in
// the crouch before a downward jump lower, deeper and reaching further.
Rect HandBox(bool crouch) {
    const Point p = GetAlignPoint(&H.base, 2);
    Rect r = BoxAround(Point{p.v, int16_t(p.h + H.facing * kHandLead)}, 2 * kHandReach, 2 * kHandReach);
    if (crouch) {
        r.top = int16_t(r.top + kCrouchDrop);
        r.bottom = int16_t(r.bottom + kCrouchDeeper);
        if (H.facing == 1)
            r.right = int16_t(r.right + kCrouchLead);
        else
            r.left = int16_t(r.left - kCrouchLead);
    }
    return r;
}

void TakeHold(FreeSprite& swing, int32_t number) {
    EnterAction(H, act::swing, 0, 0, FitV::centre);
    H.heroLong = number;  // swing
    hero::SwingNum(H) = int8_t(number);
    H.speedH = H.speedV = 0;
    AlignHeroToSwing(&swing);
}

// A rope tied to a switch pulls it: the cell left of its anchor, else the
// cell right of it.
void PullRopeSwitch(const FreeSprite& rope) {
    const auto h = int16_t(trap::CentreH(rope)), v = int16_t(trap::CentreV(rope));  // the anchor
    if (!DoSwitchPiece(mainLEVEL.GetPieceNumber(int16_t(h - kSwitchReach), v), 0))
        DoSwitchPiece(mainLEVEL.GetPieceNumber(int16_t(h + kSwitchReach), v), 0);
}

bool CatchRope(const Rect& hands) {
    for (ropeNum = int8_t(ROPE.Size() - 1); ropeNum >= 0; ropeNum--) {
        FreeSprite& rope = ROPE[uint32_t(ropeNum)];
        if (!rope.active || hero::SwingNum(H) == ropeNum || hero::JumpStarted(H)) continue;
        if (!Meets(BoxAround(rope.rect.alignPoint[1], 8, 8), hands)) continue;
        PlaySound_RU3(&oughSND, heroCHAN, &H.base.drawRect, 255, 60, 0);
        TakeHold(rope, ropeNum);
        PullRopeSwitch(rope);
        return true;
    }
    return false;
}

bool CatchChandelier(const Rect& hands) {
    if (!ChandelierHangs() || hero::JumpStarted(H)) return false;
    if (!Meets(BoxAround(CHAND.rect.alignPoint[1], 8, 8), hands)) return false;
    PlaySound_RU3(&oughSND, heroCHAN, &H.base.drawRect, 255, 60, 0);
    PlaySound_RU3(&chandelierSND[0], NextChanRU3(), &H.base.drawRect, 255, 60, 0);
    CHAND.angleSpeed = float(H.facing * (H.base.action == act::runjump ? -7 : -4));
    CHAND.flag5 = uint8_t(H.facing);  // swing direction
    TakeHold(CHAND, kChandelierSwing);
    return true;
}
}  // namespace

bool HeroCatchSwing() {
    const int16_t a = H.base.action;
    const bool crouch = a == act::land && H.jumpDown;
    if (a != act::jump && a != act::runjump && !crouch) return false;
    H.moveRect = HandBox(crouch);  // grabRect
    const bool rope = CatchRope(H.moveRect);
    // The chandelier is tried even after a rope was caught.
    return CatchChandelier(H.moveRect) || rope;
}

bool HangsOnChandelier() { return H.heroLong == kChandelierSwing; }  // swing

bool HeroIntoCatapultBowl() {
    const int16_t a = H.base.action;
    if (!CATAPULT.active || (a != act::jump && a != act::runjump && a != act::fall && a != act::land)) return false;
    const Rect bowl = BoxAround(CATAPULT.rect.alignPoint[1], 4, 8);
    const Rect& r = H.base.rect;
    const bool comingDown = CentreV(r) - CentreV(H.oldRect) > 0;
    if (!Meets(r, bowl) || r.bottom >= bowl.bottom + 8 || !comingDown) return false;
    hero::ActionMode(H) = kInBowl;
    // The lock keeps the keys' record as it was: a direction held into the
    // bowl would steer him there, unrecorded, while a playback holds none.
    heroINPUT.left = heroINPUT.right = 0;
    inputsLOCK = 1;
    HeroLand(6);
    const Point before = CentreOf(H.base.rect);
    RecentreHero(H, int16_t(CentreH(bowl) - 2), int16_t(CentreV(bowl) - 16), true);
    H.anchorH = int16_t(before.h - CentreH(H.base.rect));  // shiftH
    H.anchorV = int16_t(before.v - CentreV(H.base.rect));  // shiftV
    hero::ActionMode(H) = kInBowl;  // the landing cleared it
    CATAPULT.state = 1;  // rocking before the throw
    CATAPULT.flag7 = kRockingSteps;  // timer
    cataBOWL.active = 1;
    AlignCatapultBowl();
    return true;
}

void StepSwing() {
    const FreeSprite* swing = HeroSwing();
    if (!swing) return;
    const auto tilt = int32_t(90 - swing->Angle());  // 0: hanging straight down
    const auto delta = int32_t(swing->PrevAngle() - swing->Angle());
    const int8_t dir = swing->Angle() > swing->PrevAngle() ? -1 : 1;
    const bool with = H.facing == dir;  // the swing carries him the way he faces
    int8_t& frame = H.base.step;
    if (H.facing == 1) {
        if (tilt < 0 && frame > 1) frame = delta <= -7 ? 0 : 1;
        if (tilt > -35 && with && frame == 0) frame = 1;
        if (tilt > 0 && with && delta > 3) frame = 2;
        if (tilt > 30 && with) frame = 3;
        if (tilt <= 49 && !with && frame == 3) frame = 4;
    } else {
        if (tilt > 0 && frame > 1) frame = delta > 6 ? 0 : 1;
        if (tilt <= 34 && with && frame == 0) frame = 1;
        if (tilt < 0 && with && delta <= -4) frame = 2;
        if (tilt < -30 && with) frame = 3;
        if (tilt > -50 && !with && frame == 3) frame = 4;
    }
    FitToFrame(H, 0, FitV::centre);
}

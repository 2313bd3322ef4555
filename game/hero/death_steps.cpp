#include "game/hero/death_steps.h"

#include <algorithm>

#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/objects/extras.h"

namespace {
Hero& H = HERO;

constexpr int8_t kLastBones = 7;
constexpr int32_t kBonesGravity = 4;
constexpr int32_t kBonesFallLimit = 24;
// The blade's angles between which the body trails behind it.
constexpr float kBladeTrailFrom = 70, kBladeTrailUntil = 110;

bool OnFloor() { return HeroCheckFloors(1, 6, 0, 0); }
void Move(int16_t dh, int16_t dv) { OffsetSprite_VT(H, dh, dv); }
void Fit() { FitToFrame(H, 0, FitV::bottom); }

void SetBonesStep(int8_t step) {
    H.base.step = step;
    Fit();
}

void SmokePuff() {
    const Rect& r = H.base.rect;
    DoSmokePuff(int16_t(r.left + (r.right - r.left) / 2), r.bottom);
}

// Hanging from the swinging blade: turned round on the first step after
// the catch, then straight at the ends of the swing and trailing behind the
// blade in the middle of it. swingSpeed -> flag1, swingDir -> flag5.
void BladeHang() {
    const FreeSprite& blade = swingBLADE;
    const int8_t speed = int8_t(blade.flag1), dir = int8_t(blade.flag5);
    if (speed == 0 || H.base.step == 0) {
        if (speed != 0) {
            H.base.flipH = H.base.flipH ? 0 : 1;
            H.facing = int8_t(-H.facing);
        }
        H.base.step = 1;
        FitToFrame(H, 0, FitV::centre);
        return;
    }
    const int8_t flip = H.base.flipH ? 1 : 0;
    if (dir == -1) H.base.step = blade.Angle() < kBladeTrailUntil ? int8_t(2 + flip) : int8_t(1);
    if (dir == 1) H.base.step = blade.Angle() > kBladeTrailFrom ? int8_t(3 - flip) : int8_t(1);
}

void WeaponHit() {
    HeroStand();
    if (H.base.action == act::weapstand) Move(H.facing, 0);
}

void Dead() {
    if (H.base.step != 1) {
        H.base.step++;
        if (H.base.step == 1) Move(0, 4);
    }
    Fit();
    if (H.base.step == 1 && !OnFloor()) HeroFall(0, 0);
}

// Four steps of flicker (a shock) or mirroring (a burn), then the skeleton.
void ShockOrBurn() {
    if (hero::ActionTimer(H) != 0) {
        hero::ActionTimer(H)--;
        if (H.base.action == act::shock) {
            H.level = int8_t(H.level ? 0 : 1);
            H.color.SetBright(int8_t(32 + 4 * H.level));
            Move(0, H.level ? -1 : 1);
        } else {
            H.base.flipH = H.base.flipH ? 0 : 1;
        }
        return;
    }
    EnterAction(H, act::bones, 0, 0, FitV::centre);
}

// The skeleton falls apart on the floor and dies at its last frame; a heap
// that loses its floor rises back toward frame 3 while it drops.
void Bones() {
    const bool sunk = H.heroSunk != 0;
    if (H.animDir == 1 && H.base.step < kLastBones) {
        if (!(H.base.step > 2 && !OnFloor() && !sunk)) {
            SetBonesStep(int8_t(H.base.step + 1));
            if (H.base.step == kLastBones) HeroDeath();
            if (H.base.step == 4 && !sunk) SmokePuff();
        }
    } else if (H.animDir == 1) {
        if (!OnFloor() && !sunk) {
            SetBonesStep(kLastBones - 1);
            H.speedV = 0;
            H.animDir = -1;
            H.pushH = 0;
        }
    } else {
        if (H.base.step > 3) SetBonesStep(int8_t(H.base.step - 1));
        if (OnFloor()) {
            SetBonesStep(int8_t(H.base.step + 1));
            if (!sunk) SmokePuff();
            H.animDir = 1;
        }
    }
    if (!OnFloor()) {
        if (!sunk) H.speedV += kBonesGravity;
        H.speedV = std::min(H.speedV, kBonesFallLimit);
    }
}
}  // namespace

void HeroSteps_Death() {
    switch (H.base.action) {
        case act::weaphit: WeaponHit(); break;
        case act::dead: Dead(); break;
        case act::bladehang: BladeHang(); break;
        case act::shock:
        case act::burn: ShockOrBurn(); break;
        case act::bones: Bones(); break;
        default: break;
    }
}

#include "game/hero/falling_steps.h"

#include <algorithm>

#include "engine/math/geometry.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/custom_levels_portal.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/herofile/hero_stats.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/belts.h"
#include "game/objects/splash.h"

namespace {
Hero& H = HERO;

constexpr int32_t kFallGravity = 12;
constexpr int32_t kFlightGravity = 3;
constexpr int32_t kFallSpeedLimit = 48;
constexpr int32_t kKnockGravity = 5;
constexpr int16_t kTubeMode = 9;
constexpr int16_t kSquashedMode = 2;
constexpr int16_t kKnockedMode = 4;
constexpr int16_t kFullGravityMode = 166;
constexpr int16_t kDustOffMode = 202;
constexpr int8_t kToppleHold = 15;
constexpr int8_t kStunnedToppleHold = 5;
constexpr int16_t kHayBounceWait = 15;


bool OnFloor() { return HeroCheckFloors(1, 6, 0, 0); }
bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) > kFloorAbove; }
bool AboveLevelBottom() { return H.base.rect.top <= mainLEVEL.levelRect.bottom; }

void Move(int16_t dh, int16_t dv) { OffsetSprite_VT(H, dh, dv); }
void Enter(int16_t action, int8_t step) { EnterAction(H, action, step, 0, FitV::bottom); }
void Refit() { FitToFrame(H, 0, FitV::bottom); }

// Speed one `by` nearer to 0 without passing it.
int32_t Toward0(int32_t speed, int32_t by) {
    return speed > 0 ? std::max<int32_t>(speed - by, 0) : std::min<int32_t>(speed + by, 0);
}

void ThrowUpHay() {
    const Rect& r = H.base.rect;
    DoSplash(act::hay, CentreH(r), int16_t(CentreV(r) + 8), 0, 0, 1, 0x10000, 0);
}

// Flung through the air: two frames in turn, gravity 3 up to 48.
void Flying() {
    H.base.step = int8_t(H.base.step == 0 ? 1 : 0);
    if (AboveLevelBottom()) H.speedV = std::min(H.speedV + kFlightGravity, kFallSpeedLimit);
}

// In the air: gravity 12 up to 48; a body in deep water sinks slowly once
// it is under the surface.
void InTheAir() {
    if (!H.heroSunk) {
        if (AboveLevelBottom()) H.speedV = std::min(H.speedV + kFallGravity, kFallSpeedLimit);
    } else if (H.base.rect.top > H.clipRect.bottom) {
        H.speedV = std::max<int32_t>(H.speedV / 4, 1);
    }
    hero::ActionTimer(H) = 0;
}

// Carried up a laboratory tube: the pop, the stop, then the portal.
void TubeTravel() {
    if (hero::ActionTimer(H) == 0) return;
    hero::ActionTimer(H)--;
    if (hero::ActionTimer(H) == 14) PlaySound_RU3(&tubeSND[1], NextChanRU3(), &H.base.drawRect, 255, 60, 0);
    if (hero::ActionTimer(H) == 10) H.speedV = 0;
    if (hero::ActionTimer(H) == 0) EnterCustomLevels();
}

void HayBounce() {
    if (hero::ActionCount(H) > 0) {
        HeroSound(&whoaSND[1]);
        ThrowUpHay();
        hero::ActionCount(H)--;
        H.base.actionCount = kHayBounceWait;
        return;
    }
    // Climbing out of the hay.
    Enter(act::dturnforw, 1);
    H.base.actionCount = 2;
    H.animDir = 1;
    H.ResetClip();
    ThrowUpHay();
}

// The landing after a hard fall: steps 1, 2 (held 2 steps), 1, 3 (held 1),
// bobbing the hero up and setting him down again; dead he ends lying dead,
// in a haystack he bounces and climbs out.
void HardLanding() {
    H.base.action = act::fall;
    const bool squashed = hero::ActionMode(H) == kSquashedMode;
    if (hero::ActionTimer(H) > 0) {
        if (H.base.step == 3 && !squashed) Move(0, -6);
        hero::ActionTimer(H)--;
        return;
    }
    if (H.animDir == 1) {
        if (H.base.step == 1 && !hero::Alive(H)) {
            if (H.inHay) H.clipRect = Rect{};
            HeroSound(&deathSND[0]);
            HeroHealth(-100);
        } else if (H.base.step == 1 && H.inHay) {
            if (H.base.prevAction != act::fallforw && H.base.prevAction != act::fallback)
                H.base.actionCount = GameSecs(1.0f);
            hero::ActionCount(H) = 1;
        }
        if (H.base.step < 2) {
            H.base.step++;
        } else {
            H.base.step = 1;
            H.animDir = -1;
        }
        if (H.base.step == 2) hero::ActionTimer(H) = 2;
        Refit();
        return;
    }
    if (H.base.step == 1) {
        if (!H.inHay || !hero::Alive(H)) {
            H.base.step = 3;
            Refit();
            hero::ActionTimer(H) = 1;
            Move(0, -4);
        } else {
            HayBounce();
        }
        return;
    }
    if (!squashed) Move(0, 6);
    if (!hero::Alive(H)) {
        Enter(act::dead, 0);
        if (!squashed) HeroDeath();
    } else {
        Move(0, 4);
        HeroDizzy(H);
    }
}

void StartRoll() {
    if (H.base.action == act::fallforw) {
        H.animDir = 1;
        H.base.turns = 0;
    } else {
        H.animDir = -1;
        H.facing = int8_t(-H.facing);
        H.base.turns = 2;
    }
    EnterAction(H, act::roll, 0, 0, FitV::centre);
    Move(int16_t(H.facing * 8), 16);
    if (OnFloor()) HeroAdjustFloors(6);
}

// The next topple frame: forward he keeps the edge behind him, backward
// the edge in front, facing the viewer the centre.
void NextToppleFrame() {
    H.base.step++;
    const int8_t side = H.facing == 0 ? 0 : H.base.action == act::fallforw ? BackEdge(H) : FrontEdge(H);
    FitToFrame(H, side, FitV::bottom);
}

// The last topple frame reached: he gets up, or lands in the hay; dead, his
// death starts.
void ToppleEnd() {
    if (hero::Alive(H) && OnFloor()) {
        if (!H.inHay) {
            Enter(act::getup, 0);
            if (hero::ActionMode(H) != kDustOffMode && hero::ActionMode(H) != kKnockedMode) hero::ActionMode(H) = 0;
            H.base.actionCount = 2;
            H.speedV = H.speedH = 0;
        } else {
            H.clipRect = Rect{};
            Enter(act::fall, 1);
            H.animDir = 1;
            H.speedH = 0;
            HardLanding();
        }
        return;
    }
    if (!hero::Alive(H) && H.deathDelay == 0) HeroDeath();
}

// Sliding to rest: friction, a belt's push kept only while a belt lies under
// him, and feet sunk into the floor pushed up out of it (no further than the
// level's top).
void ToppleSlide() {
    H.speedH = Toward0(H.speedH, 2);
    if (!CheckBelts(CentreH(H.base.rect), int16_t(H.base.rect.bottom + 4))) H.pushH = 0;
    if (H.base.nextAction == act::roll) return;
    while (Solid(CentreH(H.base.rect), int16_t(H.base.rect.bottom - 2)) && H.base.rect.bottom > mainLEVEL.levelRect.top)
        OffsetSprite(H, 0, -1);
}

// Knocked over forward or backward: four frames, held on the ground, then
// up again; over an edge he drops, with a roll to follow he rolls.
void Topple() {
    if (hero::ActionMode(H) == kFullGravityMode)
        H.speedV = std::min(H.speedV + kFallGravity, kFallSpeedLimit);
    else if (hero::ActionMode(H) == kKnockedMode && H.base.nextAction != act::roll)
        H.speedV += kKnockGravity;
    if (H.base.step == 3 && !OnFloor()) {
        HeroFall(1, 0);
        return;
    }
    if (hero::ActionTimer(H) > 0) {
        hero::ActionTimer(H)--;
        ToppleSlide();
        return;
    }
    if (H.base.nextAction == act::roll) {
        if (H.base.step == 1) {
            StartRoll();
            return;
        }
    } else if (H.base.step > 1) {
        if (hero::ActionTimer2(H) > 0) {
            hero::ActionTimer2(H)--;
        } else if (!OnFloor()) {
            HeroFall(1, 0);
            Move(0, 16);
            H.speedV = 8;
            return;
        }
    }
    if (H.base.nextAction == act::dizzy && OnFloor()) {
        H.speedH = Toward0(H.speedH, 3);
        if (H.speedH >= -2 && H.speedH <= 2) HeroDizzy(H);
        return;
    }
    if (H.base.step < 2 || (H.base.step == 2 && OnFloor())) {
        NextToppleFrame();
    } else {
        ToppleEnd();
        if (H.base.action != act::fallforw && H.base.action != act::fallback) return;
    }
    if (H.base.step == 3 && hero::Alive(H) && OnFloor())
        hero::ActionTimer(H) = H.stunned ? kStunnedToppleHold : kToppleHold;
    ToppleSlide();
}

// Rolling: one frame turned a quarter a step, a knock each full turn; on
// level ground he topples to a stop.
void Roll() {
    Move(int16_t(H.facing * 12), 8);
    int16_t& turns = H.base.turns;
    if (H.animDir == 1) {
        if (turns == 3) {
            turns = 0;
            HeroSound(&stepSND[2]);
        } else {
            turns++;
        }
    } else {
        turns = int16_t(turns == 0 ? 3 : turns - 1);
        if (turns == 2) HeroSound(&stepSND[2]);
    }
    Rect& r = H.base.rect;
    if (!Solid(CentreH(H.base.rect), int16_t(r.bottom - 1))) return;
    while (Solid(CentreH(H.base.rect), int16_t(r.bottom - 1)) && r.bottom > mainLEVEL.levelRect.top) OffsetSprite(H, 0, -1);
    HeroSound(&tripSND);
    r.left = int16_t(r.left - 16);
    r.right = int16_t(r.right + 16);
    r.top = int16_t(r.top - 8);
    r.bottom = int16_t(r.bottom + 8);
    Move(int16_t(H.facing * 12), -8);
    if (H.animDir == 1) {
        Enter(act::fallforw, 0);
        Move(int16_t(H.facing * -8), 0);
    } else {
        Enter(act::fallback, 0);
        Move(int16_t(H.facing * -12), 0);
        H.facing = int8_t(-H.facing);
    }
    H.base.nextAction = 0;
    hero::ActionMode(H) = kKnockedMode;
}
}  // namespace

void HeroSteps_Fall() {
    switch (H.base.action) {
        case act::flying: Flying(); break;
        case act::fall:
            if (H.base.step != 0)
                HardLanding();
            else if (hero::ActionMode(H) == kTubeMode)
                TubeTravel();
            else
                InTheAir();
            break;
        case act::fallforw:
        case act::fallback: Topple(); break;
        case act::roll: Roll(); break;
        default: break;
    }
}

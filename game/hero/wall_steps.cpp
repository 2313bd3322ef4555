#include "game/hero/wall_steps.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"

namespace {
Hero& H = HERO;

constexpr int16_t kFloorPoint = 6;
constexpr int16_t kHandPoint = 3;
constexpr int16_t kNextStep = -1;
constexpr int32_t kRollOffGravity = 8;
constexpr int32_t kRollOffLimit = 47;

void Move(int16_t dh, int16_t dv) { OffsetSprite_VT(H, dh, dv); }
void NextFrame(int16_t point) { AlignNextStep(&H, point, kNextStep); }

// The last frame of a hit or a bump: dizzy, d pixels further back, and a
// fall when that leaves him over nothing.
void WallEnd(int16_t d) {
    const auto f = int16_t(H.facing);
    HeroDizzy(H);
    Move(int16_t(-d * f), 0);
    H.driftH = int16_t(H.driftH - d * f);
    if (!HeroCheckFloors(1, kFloorPoint, 0, 0)) HeroFall(1, 0);
}

void HitWall() {
    if (H.base.step == 0) return;
    if (H.base.step == 3) {
        WallEnd(12);
        return;
    }
    NextFrame(kFloorPoint);
    if (H.base.step == 2) Move(int16_t(-8 * H.facing), 0);
}

void BumpWall() {
    if (H.base.step == 2) {
        WallEnd(8);
        return;
    }
    NextFrame(kFloorPoint);
    if (H.base.step == 1) Move(int16_t(-6 * H.facing), -8);
    if (H.base.step == 2) Move(int16_t(-8 * H.facing), 8);
}

// Frames 2 to 4 and back, a knock at each 4, as often as actionCount says;
// then the head shake over frames 5 to 7 twice more, and back to the duck.
void BumpHead() {
    NextFrame(kFloorPoint);
    int16_t& count = hero::ActionCount(H);
    if (H.base.step == 1) {
        if (H.health == 0) {
            HeroKill(H.facing);
            return;
        }
        H.base.actionCount = 4;
    }
    if (H.base.step == 4) {
        HeroSound(&stepSND[2]);
        count--;
        H.animDir = -1;
    } else if (H.base.step == 2) {
        if (count == 0) {
            AlignNextAction(&H, act::bumphead, 5, kFloorPoint, -1);
            HeroSound(&shakeSND);
            count = 2;
        } else {
            H.animDir = 1;
        }
    }
    // The head shake may have begun just now at frame 5.
    if (H.base.step == 7) {
        if (count != 0) {
            H.animDir = -1;
            count--;
        } else {
            EnterAction(H, act::duck, 2, BackEdge(H), FitV::bottom);
            Move(int16_t(-H.facing), 0);
        }
    } else if (H.base.step == 5) {
        H.animDir = 1;
    }
}

void HitHead() {
    if (H.base.step >= 2) return;
    NextFrame(kHandPoint);
    if (H.base.step == 1) H.base.actionCount = 1;
}

// Off the end of a belt: the second frame at once, then falling faster by
// 8 a step up to 52.
void RollOff() {
    if (H.base.step == 0) {
        H.base.step = 1;
        FitToFrame(H, 0, FitV::top);
        Move(int16_t(8 * H.facing), 0);
        H.speedV = 12;
        return;
    }
    if (H.speedV <= kRollOffLimit) H.speedV += kRollOffGravity;
}
}  // namespace

void HeroSteps_Walls() {
    switch (H.base.action) {
        case act::hitwall: HitWall(); break;
        case act::bumpwall: BumpWall(); break;
        case act::bumphead: BumpHead(); break;
        case act::hithead: HitHead(); break;
        case act::rolloff: RollOff(); break;
        default: break;
    }
}

/*
 * Drives the crows in two passes that share crowNum as the slot in hand: MoveCrows moves them and
 * picks their actions, AnimateCrows plays out splats, splashes and burning. A perched crow looks
 * about, hops or takes off; a flying one steers its speeds toward random targets until the
 * vertical move meets a floor and seats it. A crow that was hit falls until it splats, splashes or
 * leaves the play range. pest::SetH changes its meaning with the action, so each change of action
 * has to set or clear it.
 */
#include "game/enemies/crows.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/stoning.h"
#include "game/hero/floor_tests.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/range_check.h"
#include "game/objects/splash.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kLookWait = 10;
constexpr int16_t kTakeOffRise = 8;
// A hop's speed runs -4, -1, 2, 5 and so never passes through 0, which Hop takes for standing
// still; a fall of 4 would stop the crow in mid-air. Without a floor the next value is 8, above
// kDropSpeed, and Perched turns the drop into flight.
constexpr int32_t kHopSpeed = 4, kHopFall = 3, kDropSpeed = 5;
constexpr int32_t kFallStep = 4;
constexpr int16_t kFlightFloor = 24;
constexpr int32_t kSplashScale = 0x8000;
constexpr int8_t kLastSplat = 2;

SpriteVT& CurrentCrow() { return CROW[uint32_t(crowNum)]; }

// +1 or -1 at random.
int8_t RandomSide() { return RandomOfIn("MoveCrows", 2) == 0 ? 1 : -1; }

void ShowFrame(SpriteVT& crow, int16_t step) {
    AlignNextStep(&crow, 0, step);
    // LookAbout counts this down for ten steps and draws for a new frame on the eleventh.
    pest::TimerB(crow) = kLookWait;
}

void Splat(SpriteVT& crow) {
    PlaySound_RU3(&splatSND, NextChanRU3(), &crow.base.drawRect, 255, 60, 0);
    StartAction(crow, action::crowsplat, 0);
    PlacePest(crow, PestPlace::kBottom);
    pest::StateF(crow) = 0;
    crow.speedV = 0;
    crow.base.flipH = 0;
    // AnimateCrows plays the splat frames forward from 0 to kLastSplat, so the direction must be
    // positive.
    crow.animDir = 1;
}

void Land(SpriteVT& crow) {
    AlignNextAction(&crow, action::crowsit, 2, 0, -1);
    // In flight this was the target speed, on a perch it counts hops: a leftover 9 would be read
    // as nine more hops.
    pest::SetH(crow) = 0;
    crow.speedH = 0;
    pest::StateF(crow) = 0;
    crow.speedV = 0;
}

void MoveCommon(SpriteVT& crow) {
    movePARAMS.noFloorRising = 1;
    if (MoveSprite_V(&crow, 0, 1)) {
        if (crow.base.action == action::crowfall) Splat(crow);
        else if (crow.base.action == action::crowfly) Land(crow);
    }
    // A crow still falling is neither moved sideways nor held inside the level, so it can drop out
    // of the play range, where Fall removes it.
    if (crow.base.action == action::crowfall) return;
    if (MoveSprite_H(&crow, 1)) StopCrow(&crow);
    const Rect& level = mainLEVEL.levelRect;
    ContainRect(&crow.base.rect, &level);
    const Rect& r = crow.base.rect;
    // After a wall hit StopCrow has left the speed at 0, so this test cannot turn the flight
    // target round a second time.
    if ((r.left == level.left && crow.speedH < 0) || (r.right == level.right && crow.speedH > 0)) StopCrow(&crow);
}

void LookAbout(SpriteVT& crow) {
    if (pest::TimerB(crow) != 0) {
        pest::TimerB(crow)--;
        return;
    }
    switch (crow.base.step) {
        case 0:
            if (RandomOfIn("MoveCrows", 10) == 0) ShowFrame(crow, 1);
            break;
        case 1:
            // Both draws are made, and when both succeed the second wins: frame 2 comes one time
            // in 10, frame 0 nine times in 100. The head moves only between neighbouring frames.
            if (RandomOfIn("MoveCrows", 10) == 0) ShowFrame(crow, 0);
            if (RandomOfIn("MoveCrows", 10) == 0) ShowFrame(crow, 2);
            break;
        case 2:
            if (RandomOfIn("MoveCrows", 10) == 0) ShowFrame(crow, 1);
            break;
        default:
            break;
    }
}

void TakeOff(SpriteVT& crow) {
    PlayLevelSound_RU3(&crowSND[0], NextChanRU3(), &crow.base.rect, 255, 60);
    OffsetSprite_VT(crow, 0, -kTakeOffRise);
    // A crow facing the viewer has facing 0 and needs a side before it can fly off.
    if (crow.facing == 0) crow.facing = RandomSide();
    crow.CalcFlipH();
    AlignNextAction(&crow, action::crowfly, 1, 0, -1);
    // Facing left the target speed is still positive: it turns right soon.
    pest::SetH(crow) = int8_t(6 + crow.facing + int8_t(RandomOfIn("MoveCrows", 4)));
    crow.speedH = crow.facing;
    // The target is -1 to -4, so the flight begins upward.
    pest::StateF(crow) = int8_t(-1 - int8_t(RandomOfIn("MoveCrows", 4)));
    pest::StateE(crow) = 0;
}

void Blink(SpriteVT& crow) {
    // Frame 3 lasts a single step; LookAbout has no case for it, so the way back to frame 1 is
    // here.
    if (crow.base.step == 3) AlignNextStep(&crow, 0, 1);
    else if (RandomOfIn("MoveCrows", 20) == 0 && crow.base.step == 1) AlignNextStep(&crow, 0, 3);
    if (RandomOfIn("MoveCrows", 50) == 0 && pest::StateE(crow) == 0) {
        crow.facing = RandomSide();
        crow.CalcFlipH();
        AlignNextAction(&crow, action::crowsit, 2, 0, -1);
    }
}

void Hop(SpriteVT& crow) {
    // The draw stands first in the condition and is taken whatever the crow is doing; moving it
    // behind the speed tests would change the sequence of random draws.
    if (RandomOfIn("MoveCrows", 50) == 0 && crow.speedH == 0 && crow.speedV == 0) {
        crow.facing = 0;
        crow.base.flipH = 0;
        AlignNextAction(&crow, action::crowface, 1, 0, -1);
    }
    if (crow.speedV != 0) {
        if (CheckFloors(&crow, 0, 0, 1)) {
            while (CheckFloors(&crow, 0, -1, 0) && InBounds(&crow)) OffsetSprite_VT(crow, 0, -1);
            // pest::SetH counts the rebounds still to come. With 2 the crow lands and springs up
            // twice more, then rests on the third landing, so it makes three hops in all.
            if (pest::SetH(crow) == 0) {
                crow.speedH = crow.speedV = 0;
            } else {
                crow.speedV = -kHopSpeed;
                pest::SetH(crow)--;
            }
        } else {
            crow.speedV += kHopFall;
        }
    }
    if (RandomOfIn("MoveCrows", 50) == 0 && crow.facing != 0 && pest::SetH(crow) == 0) {
        pest::SetH(crow) = int8_t(1 + RandomOfIn("MoveCrows", 10));
        crow.speedH = kHopSpeed * crow.facing;
        crow.speedV = -kHopSpeed;
    }
}

// True when it took off (and does nothing more this step).
bool Perched(SpriteVT& crow) {
    const bool facingViewer = crow.base.action == action::crowface;
    LookAbout(crow);
    // The one in 100 chance applies to every perched crow, while pest::StateE holds back only the
    // take-off from a drop.
    if (RandomOfIn("MoveCrows", 100) == 0 ||
        (!CheckFloors(&crow, 0, 0, 1) && crow.speedV > kDropSpeed && pest::StateE(crow) == 0)) {
        TakeOff(crow);
        return true;
    }
    if (facingViewer) Blink(crow);
    else Hop(crow);
    return false;
}

int32_t Toward(int32_t speed, int32_t target) { return speed < target ? speed + 1 : speed > target ? speed - 1 : speed; }

void Fly(SpriteVT& crow) {
    const Rect& r = crow.base.rect;
    const Rect& level = mainLEVEL.levelRect;
    // The floor of the flight is an exact height: a crow below it flies on.
    if (r.top == level.top || r.bottom == level.bottom - kFlightFloor) {
        crow.speedV = 0;
        pest::StateF(crow) = int8_t(-pest::StateF(crow));
    }
    if (RandomOfIn("MoveCrows", 100) == 0) {
        // New targets are 9 to 12 pixels to either side and, below, 1 to 4 up or down; the speeds
        // approach them by 1 a step.
        pest::SetH(crow) = int8_t(9 + RandomOfIn("MoveCrows", 4));
        if (RandomOfIn("MoveCrows", 2) == 0) pest::SetH(crow) = int8_t(-pest::SetH(crow));
    }
    if (RandomOfIn("MoveCrows", 100) == 0) {
        pest::StateF(crow) = int8_t(1 + RandomOfIn("MoveCrows", 4));
        if (RandomOfIn("MoveCrows", 2) == 0) pest::StateF(crow) = int8_t(-pest::StateF(crow));
    }
    // Facing follows the real speed, not the target: a crow at 5 with a target of -9 slows for
    // five steps and turns on the next, when it finds 0.
    crow.facing = crow.speedH < 1 ? -1 : 1;
    crow.CalcFlipH();
    AlignNextStep(&crow, 0, crow.base.step == 0 ? 1 : 0);
    crow.speedH = Toward(crow.speedH, pest::SetH(crow));
    crow.speedV = Toward(crow.speedV, pest::StateF(crow));
}

void Fall(SpriteVT& crow) {
    if (crow.speedV < pest::StateF(crow)) crow.speedV += kFallStep;
    else crow.speedV = pest::StateF(crow);
    // Mirroring the frame every step makes the body tumble; this needs flipH to be 0 or 1.
    crow.base.flipH = int16_t(1 - crow.base.flipH);
    if (CheckWaterSplash_Self(&crow, 0, kSplashScale, 0, 1)) return;
    if (!RectsOverlap(crow.base.rect, mainLEVEL.outerActionRect)) EnemyKill(&crow);
}

void MoveCrow(SpriteVT& crow) {
    if (IsStoned(crow)) {
        MoveEnemy_Stoned(crow, kSplashScale);
        return;
    }
    const int16_t a = crow.base.action;
    if (a != action::crowsplat && a != action::splash) MoveCommon(crow);
    // The action is read afresh because MoveCommon may have changed it: a crow that has just
    // landed already goes through Perched in this step.
    switch (crow.base.action) {
        case action::crowsit:
        case action::crowface:
            if (Perched(crow)) return;
            break;
        case action::crowfly:
            Fly(crow);
            break;
        case action::crowfall:
            Fall(crow);
            break;
        case action::splash:
            AnimateSprite_Splash(&crow);
            break;
        default:
            break;
    }
    SetSpriteReal(&crow, 0);
    // Fall may have removed the crow above, so one that is off is left alone. One that is merely
    // out of range gets its marker put back before it is switched off.
    if (!crow.base.on || RectsOverlap(crow.base.rect, mainLEVEL.outerActionRect)) return;
    crow.base.on = 0;
    RestoreOriginMarker(crow);
    EnemyOff(&crow);
}
}  // namespace

bool NewCrow(int16_t x, int16_t y, int16_t actionNumber, uint8_t onFloor) {
    if (!FindFreeSlot(CROW, crowNum)) return false;
    SpriteVT& crow = CurrentCrow();
    crow.Reset();
    crow.speedH = crow.speedV = 0;
    pest::StateD(crow) = 0;
    pest::Alive(crow) = 1;
    crow.animDir = 1;
    if (actionNumber == action::crowface) {
        StartAction(crow, action::crowface, int8_t(RandomOf(3)));
    } else if (!onFloor) {
        StartAction(crow, action::crowfly, 1);
    } else {
        StartAction(crow, action::crowsit, int8_t(RandomOf(3)));
        crow.facing = RandomOf(2) == 0 ? 1 : -1;
        crow.base.flipH = crow.facing == -1 ? 1 : 0;
    }
    CentreWithParts(crow, x, y);
    // Needs the rectangle set by the centring above, and comes before Activate so that the crow
    // starts on the floor.
    if (onFloor) AdjustSpriteToFloor(&crow, 0, 0);
    crow.Activate();
    return true;
}

void StopCrow(SpriteVT* crow) {
    // The vertical speed stays, so a hopping crow finishes its fall and, with no hops left, rests
    // where it lands. A flying crow speeds up again from 0 toward the reversed target.
    crow->speedH = 0;
    if (crow->base.action == action::crowfly) {
        pest::SetH(*crow) = int8_t(-pest::SetH(*crow));
        crow->facing = int8_t(-crow->facing);
        crow->CalcFlipH();
    } else {
        pest::SetH(*crow) = 0;
    }
}

void MoveCrows() {
    for (crowNum = int8_t(CROW.Size() - 1); crowNum >= 0; crowNum--) {
        SpriteVT& crow = CurrentCrow();
        if (crow.base.on) MoveCrow(crow);
    }
}

void AnimateCrows() {
    for (crowNum = int8_t(CROW.Size() - 1); crowNum >= 0; crowNum--) {
        SpriteVT& crow = CurrentCrow();
        if (!crow.base.on || IsStoned(crow)) continue;
        // While the count runs, the frame holds; splats, splashes and burning advance only on
        // steps that find it at 0.
        if (crow.base.actionCount != 0) {
            crow.base.actionCount--;
        } else if (crow.base.action == action::crowsplat) {
            if (crow.base.step < kLastSplat) AlignNextStep(&crow, 0, -1);
            else EnemyKill(&crow);
        } else if (crow.base.action == action::splash) {
            AnimateSprite_Splash(&crow);
        } else if (crow.lookup && crow.lookup == fireTABLE) {
            AnimateSprite_Fire(&crow);
        }
    }
}

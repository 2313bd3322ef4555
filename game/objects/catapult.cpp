/*
 * Fires the hero from the catapult. While loading, the arm shudders until flag7 runs out; it then
 * swings to 315 degrees, where Launch frees the hero. The bowl and the seated hero both hang on
 * the arm's alignPoint[1], so the arm is turned before either is placed.
 */
#include <cmath>

#include "engine/math/number_utils.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/free_sprite.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_roles.h"
#include "game/objects/machinery_motion.h"

namespace {
constexpr int16_t kLoading = 1, kFiring = 2;
constexpr float kLaunchAngle = 315, kFiringTurn = 10;
constexpr int16_t kInBowl = 332;  // the hero's mode while he sits in the bowl
constexpr int16_t kHiddenInBowl = 8;

// The hero flies off up and to the left at 45 degrees.
void Launch(int8_t speed) {
    PlaySound_RU3(&pummelSND, NextChanRU3(), &HERO.base.drawRect, 256, 48, 0);
    if (hero::Alive(HERO)) PlaySound_RU3(&whoaSND[1], heroCHAN, &HERO.base.drawRect, 255, 60, 0);
    StartAction(HERO, action::flying);
    RefitCentred(HERO);
    OffsetSprite(HERO, -16, -16);
    HERO.speedH = HERO.speedV = -speed;
    // RideArm had cut the clip rect to hide his lower part; the whole level is restored so that he
    // is drawn in full in flight.
    HERO.clipRect = mainLEVEL.levelRect;
    hero::ActionMode(HERO) = 0;
    HERO.base.flipH = 1;
    HERO.facing = -1;
    hero::ActionTimer(HERO) = hero::ActionTimer2(HERO) = 0;
    inputsLOCK = 0;
    cataBOWL.active = 0;
}

// The hero sits in the bowl as the arm swings, his lower part hidden in it.
void RideArm() {
    const Point tip = CATAPULT.rect.alignPoint[1];
    CentreWithParts(HERO, int16_t(tip.h - 2), int16_t(tip.v - 8));
    HERO.clipRect = HERO.base.rect;
    HERO.clipRect.bottom = int16_t(HERO.clipRect.bottom - kHiddenInBowl);
}
}  // namespace

void AlignCatapultBowl() {
    const Point tip = CATAPULT.rect.alignPoint[1];
    MoveFreeRectTo(&cataBOWL.rect, tip.h, tip.v);
    cataBOWL.ChangeAngle(CATAPULT.Angle());
    RotateFreeRect(&cataBOWL.rect, CATAPULT.Angle());
}

void MoveCatapult() {
    FreeSprite& arm = CATAPULT;
    if (!arm.active) return;
    float angle = arm.Angle();
    // Odd and even counts cancel out: from 4 the angle goes +1, -1, +1, -1 and ends where it
    // began, and the hero bobs by a pixel in the same way.
    if (arm.state == kLoading && arm.flag7) {  // flag7: timer, the shudder
        const bool even = arm.flag7 % 2 == 0;
        angle += even ? 1.0f : -1.0f;
        OffsetSprite_VT(HERO, 0, even ? 1 : -1);
        arm.flag7--;
    } else if (arm.state == kLoading) {
        arm.state = kFiring;
        PlaySound_RU3(&whipSND[0], NextChanRU3(), &HERO.base.drawRect, 256, 48, 0);
        // flag6: stage, the launch speed
        arm.flag6 = uint8_t(StretchNum(int16_t(std::trunc(angle - kLaunchAngle)), 40, 60) + 4);
    }
    // Not an else, so the first turn comes in the same call that starts the firing. From 345 the
    // arm goes to 335, 325 and 315, and the third turn launches.
    if (arm.state == kFiring) {
        angle -= kFiringTurn;
        if (angle <= kLaunchAngle) {
            angle = kLaunchAngle;
            Launch(int8_t(arm.flag6));
        }
    }
    if (angle != arm.Angle()) arm.ChangeAngle(angle);
    RotateFreeRect(&arm.rect, angle);
    AlignCatapultBowl();
    // Launch has already cleared the hero's mode, so he is not pulled back into the bowl on the
    // launching step.
    if (hero::ActionMode(HERO) == kInBowl && arm.state == kFiring) RideArm();
    // The exact comparison holds because the angle was set to this very constant above.
    if (arm.state == kFiring && angle == kLaunchAngle) arm.state = 0;
}

/*
 * Runs the hero's shield actions as a small state machine: the action picks a step function,
 * animDir mostly picks its direction, and the function advances a frame or enters the next action.
 * Taking the shield out ends in shieldstand, from which a charge starts the glowing shielduse;
 * shieldturn leads into that pose and back out of it. BeginPose and EndPose bracket the glow,
 * clearing Alive and setting it again. ShieldCharged, the two action timers and shieldHoldTimer
 * carry the state from call to call.
 */
#include "game/hero/shield_steps.h"

#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/wall_eyes.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_standing.h"
#include "game/hero/player_input.h"
#include "game/herofile/hero_file.h"
#include "game/objects/belts.h"
#include "game/screens/status_bar.h"

namespace {
Hero& H = HERO;

constexpr int8_t kCaseLayer = 4;
// The case has two looks, each an upper piece and a lower one numbered 256 higher. Taking the
// shield turns 8104 over 8360 into 8102 over 8358, and 8105 over 8361 into 8103 over 8359.
constexpr uint16_t kShieldOutUpper = 8102, kShieldOutLower = 8358;
constexpr uint16_t kShieldOutUpper2 = 8103, kShieldOutLower2 = 8359;
constexpr uint16_t kShieldInUpper = 8104, kShieldInLower = 8360;
constexpr uint16_t kShieldInUpper2 = 8105, kShieldInLower2 = 8361;
// The steps of the glowing pose after a lightning charge.
constexpr int16_t kChargedPose = 20;
// With the shield power the pose lasts this many steps after a press.
constexpr int8_t kPoseAfterPress = 34;
constexpr int8_t kPoseFrames = 4;

void Move(int f) { OffsetSprite(H, int16_t(f * H.facing), 0); }
void Fit() { FitToFrame(H, 0, FitV::bottom); }
void Take(int16_t action, int8_t step) { EnterAction(H, action, step, 0, FitV::bottom); }

bool ValidCell(int32_t cell) { return cell >= 0 && cell < mainLEVEL.NumPieces(); }

// The case at the target shows the upper and lower piece.
void SetCase(uint16_t upper, uint16_t lower) {
    const int32_t cell = hero::Target(H);
    SetUpdatePiece(kCaseLayer, cell, -1, upper);
    SetUpdatePiece(kCaseLayer, cell, lower);
}
bool CaseLowerIs(uint16_t piece) {
    const int32_t cell = hero::Target(H);
    return ValidCell(cell) && mainLEVEL.GetPiece(kCaseLayer, cell) == piece;
}

// Probes 4 pixels below his feet; off a belt the push is cleared, so that it does not carry on.
void CheckBelt() {
    const Rect& r = H.base.rect;
    if (!CheckBelts(CentreH(r), int16_t(r.bottom + 4))) H.pushH = 0;  // beltPush
}

void StepShieldGet() {
    if (H.animDir == 1) {
        if (H.base.step <= 2) {
            // From step 0 he backs off 3 pixels on each of three steps and 2 more on entering
            // shieldstand, 11 in all. The case is emptied once, on reaching step 1.
            StepTo(H, int8_t(H.base.step + 1), 0, FitV::bottom);
            Move(-3);
            if (H.base.step == 1) {
                if (CaseLowerIs(kShieldInLower))
                    SetCase(kShieldOutUpper, kShieldOutLower);
                else
                    SetCase(kShieldOutUpper2, kShieldOutLower2);
            }
        } else {
            Take(act::shieldstand, 0);
            Move(-2);
        }
    } else if (H.animDir == -1) {
        if (H.base.step >= 1) {
            StepTo(H, int8_t(H.base.step - 1), 0, FitV::bottom);
            Move(3);
            if (H.base.step == 0) {
                HeroSound(&keySND);
                if (CaseLowerIs(kShieldOutLower))
                    SetCase(kShieldInUpper, kShieldInLower);
                else
                    SetCase(kShieldInUpper2, kShieldInLower2);
            }
        } else {
            Take(act::turnback, 0);
            Move(-2);
            H.animDir = -1;
            H.base.prevAction = act::shieldget;
            H.base.nextAction = act::stand;
        }
    }
}

// The glowing pose begins: unhurt behind the shield.
void BeginPose(int8_t step) {
    Take(act::shielduse, step);
    hero::Alive(H) = 0;
    H.level = 32;  // bright
}

void StepShieldStand() {
    // The charge stays set through the pose and is cleared in EndPose; left set, it would start
    // another pose from here.
    if (!hero::ShieldCharged(H)) return;
    StatusPower(HeroFile::kShieldPower, 1);
    BeginPose(1);
    hero::ActionTimer2(H) = kChargedPose;
    H.color.red = H.color.green = H.color.blue = 32;
    H.color.alpha = 32;
}

void StepShieldHold() {
    if (H.animDir == 1) {
        if (H.base.step <= 1) {
            StepTo(H, int8_t(H.base.step + 1), 0, FitV::bottom);
        } else if (!hero::ShieldCharged(H) && H.shieldHoldTimer != 0) {  // shieldCount
            H.shieldHoldTimer--;
        } else {
            H.animDir = -1;
            // Cleared so that the lowering starts at once, without the flashing steps below.
            hero::ActionTimer2(H) = 0;
        }
    } else if (H.animDir == -1) {
        if (hero::ActionTimer2(H) != 0) {  // a struck shield flashes
            // The level alternates between 32 and 40, and the lowering waits until the timer
            // reaches 0.
            const uint8_t level = H.color.red == 32 ? 40 : 32;
            H.color.red = H.color.green = H.color.blue = level;
            Fit();
            hero::ActionTimer2(H)--;
        } else if (H.base.step >= 1) {
            StepTo(H, int8_t(H.base.step - 1), 0, FitV::bottom);
        } else {
            Take(act::shieldstand, 0);
            Move(2);
        }
    }
}

void StepShieldTurn() {
    if (H.animDir == -1) {
        HeroStand();
        Move(-4);
        StopLoopChannel(heroLoopCHAN);
        hero::Alive(H) = 1;
    } else if (H.animDir == 1) {
        BeginPose(0);
        Move(-2);
        // ActionTimer2 at 1 gives the pose at least one step even when the key is already up.
        hero::ActionTimer2(H) = hero::ActionTimer(H) = 1;
    }
    CheckBelt();
}

void EndPose() {
    Take(act::shieldturn, 0);
    Move(2);
    // With -1 StepShieldTurn goes back to standing; with 1 it would begin the pose again.
    H.animDir = -1;
    ResetHeroColors();
    hero::Alive(H) = 1;
    H.takingItem = 0;   // untargeted
    hero::ShieldCharged(H) = 0;
    EnableEyes();
}

void StepShieldUse() {
    const bool down = PlayerInput_Trace(heroINPUT.action, "Hero Files/HeroActions", __LINE__,
                                        "HeroSteps_Shield", "PlayerInput( action )") != 0;
    if (down && !heroINPUT.actionHeld) {
        heroINPUT.actionHeld = 1;
        // The press's own step leaves the count at 1. If the key stays down, the 36th step finds
        // 35, which is above 34, and ends the pose.
        H.shieldHoldTimer = 0;  // shieldCount: a fresh press
    }
    // A charged pose is over from the start, so ActionTimer2 alone keeps it going: 20 steps run
    // and the next one ends it, or a key press ends it sooner. In a pose held by the key the timer
    // is set to 1 on each step, so letting go allows one more step before the end.
    const bool over = !down || hero::ShieldCharged(H) || H.shieldHoldTimer > kPoseAfterPress;
    if (over && (hero::ActionTimer2(H) == 0 || down)) {
        EndPose();
    } else {
        if (hero::ActionTimer(H) == 0) {  // a new frame every second step
            H.base.step = int8_t((H.base.step + 1) % kPoseFrames);
            hero::ActionTimer(H) = 1;
        } else {
            hero::ActionTimer(H)--;
        }
        if (hero::ActionTimer2(H) != 0) hero::ActionTimer2(H)--;
        H.shieldHoldTimer++;
        if (down) hero::ActionTimer2(H) = 1;
    }
    CheckBelt();
}
}  // namespace

// The action is read once per call, so an action entered by a step function gets its first step on
// the next call. Other actions are left untouched.
void HeroSteps_Shield() {
    switch (H.base.action) {
        case act::shieldget: StepShieldGet(); break;
        case act::shieldstand: StepShieldStand(); break;
        case act::shieldhold: StepShieldHold(); break;
        case act::shieldturn: StepShieldTurn(); break;
        case act::shielduse: StepShieldUse(); break;
        default: break;
    }
}

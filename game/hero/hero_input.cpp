/*
 * Turns the player's input for one game step into changes of the hero's action, speed and facing.
 * HeroActions clears the three shared key flags, gives up early when he cannot act, then works
 * through up and down, steering, timers, teleport, weapon, duck and jump, and ends with
 * HeroActions_. The order matters because each part tests the action the earlier parts left.
 * downKey also reaches HeroJump, which runs later in the same step and takes it as the wish to
 * jump down.
 */
#include "game/hero/hero_input.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/call_trace.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/health_and_lives.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/action_key.h"
#include "game/hero/aiming.h"
#include "game/hero/chopper.h"
#include "game/hero/down_action.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_steering.h"
#include "game/hero/player_input.h"
#include "game/hero/powers.h"
#include "game/hero/stairs.h"
#include "game/hero/up_action.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"
#include "game/screens/help_system.h"
#include "game/screens/story_text.h"

uint8_t duckKey, downKey, upKey;

namespace {
// The training's lesson of ducking, and the shovel's lesson, whose duck is
// one of its three moves.
constexpr uint8_t kDuckLessonStage = 5, kShovelMovesLessonStage = 19;
// A step in which the hero takes no input at all.
bool HeroOutOfReach() {
    return (storyMODE && !inputsLOCK) || gameQUIT || !HERO.base.on || hero::ActionMode(HERO) == 5 || hero::ActionMode(HERO) == 12 ||
           HERO.lookup == stoneTABLE;
}

// Down acted: the checks in order, each seeing the hero as the ones before
// left him.
void DownActs() {
    downKey = 1;
    Hero& h = HERO;
    // Down on the bar lets go of it, with the same jump frame and downward speed of 4 that
    // HeroJump gives from the bar. oldRect is copied after the shift of 12, so old and present
    // position agree.
    if (h.base.action == act::hangbar) {
        EnterAction(h, act::jump, 5, 0, FitV::bottom);
        hero::ActionTimer(h) = 0;
        h.speedH = 0;
        h.speedV = 4;
        h.base.flipH = h.facing == -1 ? 1 : 0;
        FitToFrame(h, 0, FitV::top);
        OffsetSprite_VT(h, 0, 12);
        h.oldRect = h.base.rect;
    }
    if (h.base.action == act::ropeclimb && hero::ActionMode(h) == 6) HeroFall(1, 0);
    if (helpSYST.controls.canUseStairs && IsAction(h.base.action, {act::stand, act::run})) {
        CheckStairsDown();
        ClimbOntoLadderFromAbove();
    }
    if (!hero::InputH(h) && !hero::InputV(h) && h.base.action == act::upstair)
        TurnOnStairs(int8_t(-h.facing), act::downstair);
    if (h.base.action == act::downstair) hero::InputV(h) = 1;
    if (IsAction(h.base.action, {act::climb, act::ropeclimb}) && hero::ActionMode(h) != 6) {
        hero::InputV(h) = 1;
        h.dirV = 1;
    }
    if (IsAction(h.base.action, {act::chopfly, act::chopturn, act::choplean}) && CHOP.chop8 == 0 &&
        CHOP.chop3) {  // stall, engineOn
        // Positive speedV is downwards. A descent already beyond the cap is left alone, since
        // std::min would otherwise slow it to the cap.
        if (h.speedV < kChopperClimbSpeed) h.speedV = std::min(h.speedV + kChopperClimb, kChopperClimbSpeed);
        hero::InputV(h) = 1;
    }
    if (h.base.action == act::stand) DuckOverSecretPassage();
    if (IsAction(h.base.action, {act::duck, act::crawl})) ClimbDownThroughFloor();
    if (IsAction(h.base.action, {act::stand, act::run})) WalkOutFrontDoor();
}

// Duck, from the duck bit or lying in the catapult's bowl; or a crawler with
// head room rises to a duck.
void DuckStep() {
    Hero& h = HERO;
    if ((duckKey || hero::ActionMode(h) == 332) && IsAction(h.base.action, {act::stand, act::weapstand})) {
        EnterAction(h, h.HasWeapon(0) ? act::weapduck : act::duck, 0, 0, FitV::bottom);
        OffsetSprite(h, int16_t(2 * h.facing), 0);
        h.speedH = 0;
        h.animDir = 1;
        hero::CanRise(h) = 0;
        CompleteLesson(kDuckLessonStage, 0.5f);
        CountLessonMove(kShovelMovesLessonStage, helpSYST.controls.duckDone);
    } else if (h.base.action == act::crawl && hero::CanRise(h) && HeadRoomClear(h)) {
        EnterAction(h, act::duck, 2, FrontEdge(h), FitV::bottom);
        // JumpStep takes a duck with animDir 1 as one he may jump from, even within this same
        // step.
        h.animDir = 1;
        h.speedH = 0;
    }
}

// The jump bit, read by the caller: its call site is the input step's.
void JumpStep(uint8_t jump) {
    Hero& h = HERO;
    if (!jump) {
        // Releasing the button arms the next jump: HeroJump sets JumpHeld, so holding the button
        // gives one jump.
        hero::JumpHeld(h) = 0;
        return;
    }
    CheckHeadBump();
    const bool fromDuck = h.base.action == act::duck && h.animDir == 1 && HeadRoomClear(h);
    const bool canJump =
        IsAction(h.base.action, {act::stand, act::run, act::swing, act::hangbar, act::ropeclimb}) || fromDuck;
    if (!hero::JumpHeld(h) && !hero::JumpDelay(h) && !h.heroSunk && canJump) HeroJump(h);
}
}  // namespace

void HeroActions() {
    TraceCall("HeroActions");
    // Cleared ahead of the early returns, so a step without input leaves no stale key for others
    // to read.
    duckKey = downKey = upKey = 0;
    if (statusBAR.statsDelay != 0 && --statusBAR.statsDelay == 0) RefillHeroStats();
    if (HeroOutOfReach()) return;
    Hero& h = HERO;
    if (PlayerInput(duck)) duckKey = 1;
    const bool brokenPack = h.chopperWorn && CHOP.broken;
    if (!helpSYST.controls.canAim || brokenPack)
        heroFILE.aimSteps = 0;
    else
        HeroAimMouse();
    // This return also skips the countdowns below, so timer, hitDelay and JumpDelay stand still
    // while it holds.
    if ((heroFILE.throwing && !h.chopperWorn) || heroFILE.aimSteps == 1) return;

    const uint8_t down = PlayerInput(down);
    // A living sunk hero goes to the second branch whatever is pressed, so he works upwards even
    // without the up bit.
    if (down && !h.heroSunk && !hero::DownLock(h)) {
        DownActs();
    } else if (PlayerInput(up) || hero::DownLock(h) || (h.heroSunk && hero::Alive(h))) {
        CheckHeadBump();
        HeroActionUp();
    } else if (hero::InputV(h)) {
        // Letting go starts a short wait before the climbing sound stops: 2 becomes 1 below in
        // this step and 0 in the next, when the channel is quieted.
        hero::ClimbSoundWait(h) = 2;
        if (!IsAction(h.base.action, {act::upstair, act::downstair})) hero::InputV(h) = 0;
    }
    // count0 holds the sound's channel; the check that it still plays climbSND keeps another sound
    // there from being cut off.
    if (!hero::InputV(h) && IsAction(h.base.action, {act::climb, act::ropeclimb}) &&
        hero::ClimbSoundWait(h) && --hero::ClimbSoundWait(h) == 0 && h.count0 != 0 &&
        ChannelIsPlayingSound(uint32_t(h.count0), &climbSND))
        QuietChannelRU3(uint32_t(h.count0));

    const bool steerable = !hero::NoSteer(h) && !h.heroSunk && !brokenPack;
    const bool swapped = heroFILE.videoFlipH && !storyMODE;
    if (PlayerInput(left) && steerable) {
        swapped ? HeroRight(h) : HeroLeft(h);
    } else if (PlayerInput(right) && steerable) {
        swapped ? HeroLeft(h) : HeroRight(h);
    } else {
        HeroStop(h);
    }

    hero::JumpStarted(h) = 0;
    if (h.timer > 0) h.timer--;
    if (h.hitDelay > 0) h.hitDelay--;

    if (helpSYST.controls.canTeleport) {
        if (!PlayerInput(teleport)) {
            heroINPUT.teleportHeld = 0;
        } else if (!heroINPUT.teleportHeld && !h.HasWeapon(0)) {
            if (InSafeRoom()) {
                PlaySound_RU3(&barrierSND[0], NextChanRU3(), nullptr, 255, 60, 0);
            } else if (IsAction(h.base.action, {act::stand, act::run}) && heroFILE.heroInfo.warps > 0 &&
                       !StoryTextBusy()) {
                heroFILE.heroInfo.warps--;
                DisplayWarps();
                helpSYST.EnableAll();
                HeroTeleport();
            }
            // Set even when the warp is refused, so one press costs at most one warp and sounds
            // the barrier once. With a weapon out the press is not used up.
            heroINPUT.teleportHeld = 1;
        }
    }
    // HeroJump sets 2, and the count waits out the jump and landing. On the first step after them
    // it falls to 1 and on the second to 0, before JumpStep looks at it, so that second step can
    // jump again.
    if (hero::JumpDelay(h) && !IsAction(h.base.action, {act::jump, act::runjump, act::land}))
        hero::JumpDelay(h)--;
    if (helpSYST.controls.canDrawWeapon && (PlayerInput(weapon) || heroFILE.weaponSwap)) ToggleWeapon();

    const Weapon* held = h.HasWeapon(0);
    // DuckStep does not take this stance, so duck together with action is handled here; DuckStep
    // then finds weapduck and leaves him as he is.
    if (held && h.base.action == act::mstarStance && held->base.action == act::mstar && PlayerInput(duck) &&
        PlayerInput(action)) {
        EnterAction(h, act::weapduck, 0, 0, FitV::bottom);
        OffsetSprite(h, int16_t(2 * h.facing), 0);
        h.speedH = 0;
        h.animDir = 1;
        hero::CanRise(h) = 0;
    }
    if (helpSYST.controls.canDuck && !h.heroSunk) DuckStep();
    if (helpSYST.controls.canJump && !levelEXTRA.airborne) JumpStep(PlayerInput(jump));
    HeroActions_();
}

/*
 * Steps the actions that the hero and the old prince have in common: running, jumping, being
 * dizzy, shaking, turning back from the viewer and climbing a rope. Each AnimateHero_ routine
 * takes the sprite, counts down its waits, picks a frame, fits the rectangle to it and adds that
 * picture's own offset or speed. When the frames are used up it enters the next action, so a
 * crouch leads to a jump, a landing and standing, and dizzy and shake take turns until DizzyTurns
 * is 0. IsHero separates what differs between the two, such as the sound channel, the standing
 * routine and the exits from a rope.
 */
#include "game/hero/hero_animators.h"

#include <algorithm>

#include "engine/app/mouse_input.h"
#include "engine/app/screen.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/strings.h"
#include "game/core/fades.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/hero/climbing_steps.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_items.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/ropes.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/extras.h"
#include "game/screens/help_system.h"
#include "game/screens/main_screen.h"
#include "platform/toolkit/rects.h"

namespace {

// The hero's sounds play on his own channel at the recorded pitch; the old
// prince's on a channel of their own, three semitones lower.
void PlaySpriteSound(Hero& sprite, ALSound* sound) {
    if (IsHero(sprite))
        PlaySound_RU3(sound, heroCHAN, &sprite.base.drawRect, 255, 60, 0);
    else
        PlaySound_RU3(sound, NextChanRU3(), &sprite.base.drawRect, 256, 57, 0);
}

void Stand(Hero& sprite) {
    if (IsHero(sprite))
        HeroStand();
    else
        HalvekStand();
}

// The facing as a horizontal multiplier.
int16_t F(const Hero& sprite) { return sprite.facing; }

void Move(Hero& sprite, int32_t dh, int32_t dv) { OffsetSprite_VT(sprite, int16_t(dh), int16_t(dv)); }

// Walks the run cycle out of the castle's front into the training house;
// the last footstep fades with the distance and opens the training level.
void WalkIntoTrainingHouse(Hero& sprite) {
    // The first step moves him 4 pixels left unless he is already moving left; the steps after it
    // move him 9.
    sprite.speedH = sprite.speedH < 0 ? -9 : -4;
    Move(sprite, sprite.speedH, 0);
    if (sprite.base.rect.right < 128) {
        sprite.level = int8_t(std::max(sprite.level - 1, 0));  // bright
        sprite.color.SetBright(sprite.level);
    }
    // The volume follows his right edge: full from 159 on, 146 at 50, and 0 at -96, which is also
    // what opens the level.
    hero::ExitVolume(sprite) = int16_t(std::clamp(sprite.base.rect.right + 96, 0, 255));
    SetChanVolumeRU3(heroCHAN, uint8_t(hero::ExitVolume(sprite)));
    if (hero::ExitVolume(sprite) == 0) {
        FadeOut_VT(true);
        helpSYST.StartTraining();
        CToPStr("Corvin's House", gotoLevelNAME);
        OpenScreen(&gameSCREEN, 0);
    }
}

// The footstep of run frames 1 and 5, by the floor under the runner.
void RunFootstep(Hero& sprite) {
    // Outside play there is no level floor to probe, so one fixed footstep is used.
    if (!gamePLAY) {
        PlaySound_RU3(&stepSND[4], heroCHAN, &sprite.base.drawRect, 255, 60, 0);
        return;
    }
    const Rect& r = sprite.base.rect;
    // The wall value under the middle of his feet picks the sound. Any value not listed leaves
    // onStairs as it was, so the sound of the last known floor goes on.
    switch (WallPixel(&mainLEVEL, int16_t(r.left + (r.right - r.left) / 2), r.bottom)) {
        case 140:
        case 255: sprite.onStairs = 0; break;  // floorSound
        case 142:
        case 254: sprite.onStairs = 2; break;
        case 141: sprite.onStairs = 3; break;
        default: break;
    }
    PlayLevelSound_RU3(&stepSND[sprite.onStairs], FreeChanRU3(), &sprite.base.rect, 255, 60);
}

// The landing that ends a jump: feet and centre, then standing.
void StartLanding(Hero& sprite) {
    EnterAction(sprite, act::land, 0, 0, FitV::bottom);
    // nextAction tells AnimateLanding which use of act::land this is: stand ends a jump, and
    // anything else is the crouch that leads into that action.
    sprite.base.nextAction = act::stand;
    sprite.speedH = 0;
    sprite.base.actionCount = 2;  // stepDelay
    sprite.dirV = 1;
}

void AnimateStandingJump(Hero& sprite) {
    const int16_t f = F(sprite);
    int8_t step = sprite.base.step;
    if (step >= 5) {
        StartLanding(sprite);
        Move(sprite, 2 * f, 4);
        return;
    }
    // A jump down leaves out frame 1 and runs 2, 3, 4, 5, so it also misses the extra 7 of upward
    // speed given there.
    step = int8_t(sprite.jumpDown && step == 0 ? 2 : step + 1);
    StepTo(sprite, step, 0, FitV::centre);
    // The fit has just placed the new picture about the old centre. The offsets are corrections
    // for each picture, so they have to follow it.
    switch (step) {
        case 1:
            Move(sprite, -4 * f, -4);
            sprite.speedV -= 7;
            break;
        case 2:
            if (sprite.jumpDown)
                Move(sprite, -2 * f, -8);
            else
                Move(sprite, 4 * f, -6);
            break;
        case 3:
            Move(sprite, 0, -4);
            if (!sprite.jumpDown) sprite.base.actionCount = 1;
            break;
        case 4:
            Move(sprite, 0, 9);
            sprite.base.actionCount = 1;
            break;
        case 5: Move(sprite, -6 * f, 5); break;
        default: break;
    }
}

void AnimateRunningJump(Hero& sprite) {
    const int16_t f = F(sprite);
    if (sprite.base.step >= 4) {
        StartLanding(sprite);
        Move(sprite, 10 * f, 11);
        return;
    }
    const int8_t step = int8_t(sprite.base.step + 1);
    StepTo(sprite, step, 0, FitV::centre);
    switch (step) {
        case 1:
            Move(sprite, 0, -2);
            // Both speeds are set outright, so whatever speed the run had does not carry over;
            // shortJump lowers the forward one from 25 to 22.
            sprite.speedH = (heroFILE.shortJump ? 22 : 25) * f;
            sprite.speedV = -8;
            break;
        case 2: Move(sprite, 2 * f, -6); break;
        case 3:
            Move(sprite, -2 * f, 4);
            sprite.base.actionCount = 1;
            break;
        default: break;
    }
}

// The landing ends in standing (or, poisoned, a dizzy spell); the crouch
// before a standing jump becomes the jump.
void AnimateLanding(Hero& sprite) {
    if (sprite.base.nextAction == act::stand) {
        if (sprite.poisonState == 1)
            HeroDizzy(sprite);
        else
            Stand(sprite);
    } else {
        EnterAction(sprite, sprite.base.nextAction, 0, 0, FitV::bottom);
    }
    // The action is read again because the branches above have just changed it; a dizzy landing
    // does not set the flag. For the hero it lasts until AnimateHero clears it at the next step.
    if (sprite.base.action == act::stand) hero::NoSteer(sprite) = 1;
    if (sprite.base.action == act::jump) {
        const int16_t f = F(sprite);
        FitToFrame(sprite, 0, FitV::centre);
        Move(sprite, 3 * f, -2);
        sprite.speedH = (sprite.jumpDown ? 11 : 10) * f;
        sprite.speedV = sprite.jumpDown ? -8 : -12;
        // The lift and the belt let go of him at take-off, so neither carries him along in the
        // air.
        sprite.lift = nullptr;
        sprite.pushH = 0;  // beltPush
    }
}

// The shake's frames run 0, 1, 0, 2, 0, ... without re-fitting.
void ShakeHead(Hero& sprite) {
    // A round takes four calls, showing 1, 0, 2, 0, and shakeRounds drops at the last of them.
    // Starting from 3, the sound comes in the middle of the first round, and its end resets the
    // colours and cures a poisonState of 1.
    int8_t& step = sprite.base.step;
    if (sprite.animDir == 1) {
        if (step == 0) {
            step = 1;
        } else {
            step = 0;
            sprite.animDir = -1;
            if (sprite.shakeRounds == 3) PlaySpriteSound(sprite, &shakeSND);
        }
        return;
    }
    if (step == 0) {
        step = 2;
        return;
    }
    step = 0;
    sprite.animDir = 1;
    sprite.shakeRounds--;
    if (sprite.shakeRounds == 2) {
        ResetHeroColors();
        if (sprite.poisonState == 1) sprite.poisonState = 0;
    }
}

// While all three boss slots are active and casting, the shaken hero waits.
bool BossesAllCasting() {
    // bossNum is the shared slot number, not a local: the loop leaves it at -1 when all three are
    // casting, otherwise at the slot that was not.
    for (bossNum = 2; bossNum >= 0; bossNum--) {
        const Boss& boss = BOSS[bossNum];
        if (!boss.base.on || boss.base.action != act::wizcast) return false;
    }
    return true;
}

void EndShake(Hero& sprite) {
    if (IsHero(sprite))
        EnterAction(sprite, act::turnforw, 1, 0, FitV::bottom);
    else
        HalvekTurnForward();
    // For the hero, frame 1 with animDir -1 makes AnimateHero_TurnForw show frame 0 and on the
    // following call enter standing. These are set last so that they hold for the turn just
    // entered.
    sprite.base.nextAction = act::stand;
    sprite.animDir = -1;
    sprite.heroSunk = 0;  // inWater
    if (hero::ActionMode(sprite) == 12) hero::Alive(sprite) = 1;
}

// The wizard's zap: the sprite dissolves into smoke and dust.
void Dissolve(Hero& sprite) {
    // The smoke comes on the call that finds alpha at exactly 20. Falling by 12 a call, it runs
    // for example 44, 32, 20, 8, and the next step gives -4 and switches the sprite off.
    if (sprite.color.alpha == 20) {
        const Rect& r = sprite.base.rect;
        const int16_t h = int16_t(r.left + (r.right - r.left) / 2);
        DoSmokePuff(h, r.bottom);
        DoDust(int16_t(h + 12), r.bottom, 1);
        DoDust(int16_t(h - 12), r.bottom, -1);
    }
    sprite.color.alpha = int8_t(sprite.color.alpha - 12);
    if (sprite.color.alpha <= 0) sprite.base.on = 0;
}

// The hero leaves a rope upward out of the view: frame 0, centred on the
// rope, moved down until his top is inside the view again (never past the
// level's bottom).
void ClimbOutOfView(Hero& sprite) {
    // The distance from level to view coordinates is taken before the rectangle changes, so that
    // rect.top + toView below gives the view row of the moved rectangle.
    const int16_t toView = int16_t(sprite.base.drawRect.top - sprite.base.rect.top);
    StepTo(sprite, 0, 0, FitV::top);
    const Rect before = sprite.base.rect;
    CenterRectToFrame(&sprite.base.rect, int16_t(sprite.ropePos - 2 * sprite.facing),
                      int16_t(before.top + (before.bottom - before.top) / 2), sprite.base.CurrentFrame());
    sprite.anchorH = int16_t(sprite.base.rect.left - before.left);  // shiftH
    const int16_t shiftV = int16_t(sprite.base.rect.top - before.top);
    // Centring on the rope moves the main rectangle alone, so the parts that are on must be
    // shifted by the same amount or they would be left behind.
    for (uint32_t n = 0; n < SpriteClass::kPartCount; n++) {
        SpritePart& part = sprite.parts[n];
        if (part.on) OffsetRect(&part.rect, sprite.anchorH, shiftV);
    }
    while (sprite.base.rect.top + toView < viewRECT.top && sprite.base.rect.bottom < mainLEVEL.levelRect.bottom)
        OffsetSprite(sprite, 0, 1);
}

// The hero climbing down the rope never leaves the level's bottom: at its
// edge he is held 8 pixels above it, on frame 0 centred on the rope, and
// takes the exit down of the first of the cells 32 pixels left of, at and
// right of his centre that marks one.
void HoldAtLevelBottom(Hero& sprite, Point centre) {
    const int16_t lowest = int16_t(mainLEVEL.levelRect.bottom - 8);
    for (int16_t i = -1; i <= 1; i++) {
        // Above the edge the first round returns at once and the climb goes on unchanged. Once he
        // is held, his bottom equals lowest, for example 952 in a level ending at 960, so the test
        // lets the next cell be tried.
        if (sprite.base.rect.bottom < lowest) return;
        StepTo(sprite, 0, 0, FitV::bottom);
        RecentreHero(sprite, int16_t(sprite.ropePos - 2 * sprite.facing), CentreV(sprite.base.rect), false);
        while (sprite.base.rect.bottom > lowest) OffsetSprite(sprite, 0, -1);
        if (TakeExitUpDownAt(mainLEVEL.GetPieceNumber(int16_t(centre.h + 32 * i), centre.v), false)) return;
    }
}

}  // namespace

void StepTo(Hero& sprite, int8_t step, int8_t side, FitV v) {
    // The step comes first because the fit is made to the frame it selects.
    sprite.base.step = step;
    FitToFrame(sprite, side, v);
}

void AnimateHero_Run(Hero& sprite) {
    // The footstep belongs to the frame still showing, so it is tested before the step advances.
    if (sprite.base.step == 1 || sprite.base.step == 5) RunFootstep(sprite);
    if (!gamePLAY) WalkIntoTrainingHouse(sprite);
    const int8_t step = int8_t((sprite.base.step + 1) % 8);
    StepTo(sprite, step, 0, FitV::bottom);
    // Even frames shift him 2 pixels forward and odd ones 2 back, so the bobbing cancels over each
    // pair and adds no distance to the run.
    Move(sprite, (step % 2 == 0 ? 2 : -2) * F(sprite), 0);
}

void AnimateHero_Jump(Hero& sprite) {
    switch (sprite.base.action) {
        case act::jump: AnimateStandingJump(sprite); break;
        case act::runjump: AnimateRunningJump(sprite); break;
        case act::land: AnimateLanding(sprite); break;
        default: break;
    }
}

void AnimateHero_Dizzy(Hero& sprite) {
    // The sounds run beside the frames and are counted before the frame wait can return. A wait of
    // 12 puts a sound on every thirteenth call while ActionCount lasts.
    if (hero::ActionCount(sprite) != 0) {  // dizzy sounds still to play
        if (hero::DizzySoundWait(sprite) == 0) {
            PlaySpriteSound(sprite, &dizzySND);
            hero::DizzySoundWait(sprite) = 12;
            hero::ActionCount(sprite)--;
        } else {
            hero::DizzySoundWait(sprite)--;
        }
    }
    if (hero::ActionTimer(sprite) != 0) {
        hero::ActionTimer(sprite)--;
        return;
    }
    if (sprite.base.step < 7) {
        // The moves for frames 1 to 7 add up to 0, so the sway brings him back to where it began.
        // Entry 0 is not used, because the step is at least 1 here.
        static constexpr int8_t kMoves[8] = {0, 4, -6, -12, 2, 10, -2, 4};
        const int8_t step = int8_t(sprite.base.step + 1);
        StepTo(sprite, step, 0, FitV::bottom);
        Move(sprite, kMoves[step] * F(sprite), 0);
        hero::ActionTimer(sprite) = int16_t(step == 3 || step == 6 ? 2 : 1);
        return;
    }
    EnterAction(sprite, act::shake, 0, 0, FitV::bottom);
    sprite.animDir = 1;
    hero::ActionTimer(sprite) = 1;
    // With turns left, the shake entered above is just a short pause before AnimateHero_Shake
    // turns him about and starts the dizzy frames again. A DizzyTurns of 2 at the start gives
    // three passes, and the real shake begins after the third.
    if (hero::DizzyTurns(sprite) == 0) HeroShake(sprite);
}

void AnimateHero_Shake(Hero& sprite) {
    // The zap is tested before the waits and the remaining turns, so it overrides both.
    if (hero::ActionMode(sprite) == act::wizzap) {
        Dissolve(sprite);
        return;
    }
    if (hero::ActionTimer(sprite) != 0) {
        hero::ActionTimer(sprite)--;
        return;
    }
    if (hero::DizzyTurns(sprite) != 0) {  // another cycle turned about
        EnterAction(sprite, act::dizzy, 0, 0, FitV::bottom);
        hero::ActionTimer(sprite) = 1;
        sprite.facing = int8_t(-sprite.facing);
        // The mirrored picture is turned together with facing; changing one alone would make him
        // sway against the way he looks.
        sprite.base.flipH = int16_t(sprite.base.flipH ? 0 : 1);
        hero::DizzyTurns(sprite)--;
        return;
    }
    // Reached only when no turns remain, so the stars and the stun last through the pauses between
    // dizzy passes.
    hero::DizzyStars(sprite) = 0;
    sprite.stunned = 0;
    // Frame 0 with animDir 1 is how ShakeHead leaves a finished round. While the bosses are all
    // casting he waits in that state, and the test is made again on each call; mode 12 does not
    // wait for them.
    if (sprite.shakeRounds == 0 && sprite.base.step == 0 && sprite.animDir == 1) {
        if (hero::ActionMode(sprite) == 12 || !BossesAllCasting()) EndShake(sprite);
        return;
    }
    ShakeHead(sprite);
}

void AnimateHero_TurnForw(Hero& sprite) {
    // Only the way back from the viewer is stepped here; with any other animDir the sprite is left
    // untouched.
    if (sprite.animDir != -1) return;
    if (sprite.base.step > 0) {
        StepTo(sprite, int8_t(sprite.base.step - 1), FrontEdge(sprite), FitV::bottom);
        return;
    }
    const int16_t next = sprite.base.nextAction;
    sprite.base.prevAction = sprite.base.action;
    // Pseudo-actions such as mstarStance are negative and have no entry in frameLIST, so the range
    // is tested before the lookup and the old frame array stays for the moment.
    if (next >= 0 && next < kFrameArrayCount) sprite.base.SetFrame(frameLIST[next]);
    sprite.base.action = next;
    sprite.base.step = 0;
    sprite.base.actionCount = 0;
    sprite.DisableParts();
    if (next == act::stand || next == act::mstarStance) {
        Stand(sprite);
        OffsetSprite(sprite, int16_t(-2 * sprite.facing), 0);
        // These modes last as long as the turn; clearing them here keeps the next standing step
        // from acting on them again.
        if (hero::ActionMode(sprite) == 7) {
            hero::ActionMode(sprite) = 0;
            hero::Alive(sprite) = 1;
            mainMUSIC.FadeIn(2.0f);
        } else if (hero::ActionMode(sprite) == act::teleport || hero::ActionMode(sprite) == act::dustoff) {
            hero::ActionMode(sprite) = 0;
            if (IsHero(sprite)) heroSTART.SetTo(sprite);
        }
    }
    // prevAction names the turn while Stand runs and is cleared only afterwards.
    sprite.base.prevAction = 0;
    sprite.aimDelay = 0;  // aimHold
    if (IsHero(sprite)) oldMOUSE = theMOUSE;
}

void AnimateHero_RopeClimb(Hero& sprite) {
    const uint8_t greased = CheckGreasedRope(1);
    // The rope check can itself start a fall. Going on would give a falling sprite the steps and
    // offsets of the climb.
    if (sprite.base.action == act::fall) return;
    if (hero::ActionTimer(sprite) != 0) hero::ActionTimer(sprite)--;
    if (!hero::InputV(sprite)) return;
    const Rect& r = sprite.base.rect;
    // Copied out before the move, because r is a reference and follows the rectangle. The exits
    // below are looked up from where he was before this step.
    const Point centre{.v = CentreV(r), .h = CentreH(r)};
    sprite.base.prevAction = act::ropeclimb;
    const int16_t f = F(sprite);
    if (sprite.dirV == -1) {
        // A full cycle upward rises 8 + 8 + 10 + 4 = 30 pixels, and its sideways offsets cancel.
        static constexpr int8_t kUpH[4] = {0, -2, 0, 2}, kUpV[4] = {-4, -8, -8, -10};
        const int8_t step = int8_t((sprite.base.step + 1) % 4);
        sprite.base.step = step;
        Move(sprite, kUpH[step] * f, kUpV[step]);
    } else {
        // Downward the tables are read at the frame being left, upward at the frame being entered,
        // so a step down undoes the same step up: from 0 to 1 rises 8 pixels and from 1 to 0 falls
        // 8.
        static constexpr int8_t kDownH[4] = {0, 2, 0, -2}, kDownV[4] = {4, 8, 8, 10};
        const int8_t step = sprite.base.step;
        Move(sprite, kDownH[step] * f, kDownV[step]);
        sprite.base.step = int8_t(step == 0 ? 3 : step - 1);
    }
    FitToFrame(sprite, 0, FitV::top);
    if (IsHero(sprite)) {
        if (sprite.dirV == -1 && sprite.base.drawRect.top < viewRECT.top) {
            ClimbOutOfView(sprite);
            TakeExitUpDownAt(mainLEVEL.GetPieceNumber(centre.h, centre.v) + 1, true);
            return;
        }
        if (sprite.dirV == 1) HoldAtLevelBottom(sprite, centre);
        // When the end of the rope has been handled, the adjustment is not tried. If either
        // reports true the step ends without a climbing sound.
        if (CheckEndOfRope(greased) || HeroAdjustRope()) return;
    }
    // Reached only with vertical input, so the wait stands still while he hangs without moving.
    if (hero::ClimbSoundWait(sprite) == 0) {
        sprite.count0 = int32_t(FreeChanRU3());  // climbChan
        PlaySound_RU3(&climbSND, uint32_t(sprite.count0), &sprite.base.drawRect, 255, 60, 0);
        hero::ClimbSoundWait(sprite) = 10;
    } else {
        hero::ClimbSoundWait(sprite)--;
    }
}

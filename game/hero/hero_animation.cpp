/*
 * Advances the hero by one animation step. AnimateHero deals with fire, stone and the frame delay
 * in base.actionCount, and when no delay is left StepAction picks a step routine by base.action,
 * either a private one or a shared one. The routines keep their place between calls in the hero
 * himself: base.step is the frame, animDir the direction through the frames, ActionTimer a wait,
 * and ActionMode what he is doing or should do next. A routine ends an action by entering another,
 * so the next call takes a different path. SettleHeroAfterStep is called separately and works from
 * whatever action the step left behind.
 */
#include "game/hero/hero_animation.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/port_stack.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/strings.h"
#include "game/core/fades.h"
#include "game/core/frame_registry.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/death_steps.h"
#include "game/hero/door_steps.h"
#include "game/hero/falling_steps.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_parts.h"
#include "game/hero/item_steps.h"
#include "game/hero/shield_steps.h"
#include "game/hero/swing_catches.h"
#include "game/hero/weapon_steps.h"
#include "game/hero/turning_steps.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/wall_steps.h"
#include "game/hero/player_input.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lifts.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/extras.h"
#include "game/objects/weapon_drop.h"
#include "game/screens/help_system.h"
#include "game/core/walk_ins.h"
#include "game/screens/main_screen.h"
#include "platform/toolkit/pen.h"

uint8_t corvinEndSTAGE;

namespace {

// The private routines work on this one hero; the shared animators take the sprite as an argument
// because the old prince uses them too.
Hero& H = HERO;

// actionTimer: while it runs the action only counts it down.
bool Waiting() {
    // The call that finds the timer at 1 still waits, so a timer of 4 holds the action for four
    // calls and the fifth goes on.
    if (hero::ActionTimer(H) == 0) return false;
    hero::ActionTimer(H)--;
    return true;
}

// speedH one unit toward 0.
void SlowDown() {
    // At most one of the two tests changes the speed: 1 becomes 0, which the second test leaves
    // alone.
    if (H.speedH > 0) H.speedH--;
    if (H.speedH < 0) H.speedH++;
}

// Leaves animDir to the caller, and nextAction too where the turn has to lead to a particular
// action; both are set after this call.
void TurnTowardViewer() { EnterAction(H, act::turnforw, 0, BackEdge(H), FitV::bottom); }

// Standing advances no frames of its own; it watches for a reason to turn to the viewer. The three
// tests are not exclusive, so a later one that also holds enters the turn again and its settings
// are the ones that stay.
void StepStand() {
    if (H.heroSunk) {  // inWater
        TurnTowardViewer();
        H.animDir = 1;
        H.base.nextAction = act::shake;
        // With no wait and no dizzy turns left, AnimateHero_Shake goes straight to the three
        // shaking rounds. EndShake then clears heroSunk; until that happens, standing would start
        // this turn again.
        hero::ActionTimer(H) = 0;
        H.shakeRounds = 3;
        hero::DizzyTurns(H) = 0;
        hero::DizzyStars(H) = 0;
        H.stunned = 0;
    }
    // AnimateHero_TurnForw clears mode 7 when a turn ends in standing, and there makes him alive
    // again and fades the music in.
    if (hero::ActionMode(H) == 7) {
        TurnTowardViewer();
        H.animDir = 1;
        hero::ActionCount(H) = -1;
        hero::ActionTimer(H) = 15;
    }
    if (hero::ActionMode(H) == 12) {
        TurnTowardViewer();
        H.animDir = 1;
        hero::HeadPose(H) = -1;
        H.speedH = 0;
        H.speedV = 0;
        // EndShake gives Alive back when the mode is still 12.
        hero::Alive(H) = 0;
        hero::Immune(H) = 1;
    }
}

void StepMidair() {
    // The slowing comes before the wait, so speedH shrinks on each call while the picture changes
    // on every fifth.
    SlowDown();
    if (Waiting()) return;
    // From frame 0 the pictures run 1, 2 and back to 1, where animDir becomes -1. After the wait
    // on that last picture he drops his weapon and falls.
    if (H.animDir == 1) {
        if (H.base.step < 2) {
            StepTo(H, int8_t(H.base.step + 1), 0, FitV::bottom);
            if (H.base.step == 2) HeroSound(&whoopsSND);
        } else {
            StepTo(H, 1, 0, FitV::bottom);
            H.animDir = -1;
        }
        hero::ActionTimer(H) = 4;
        return;
    }
    DropWeapon(&H, 1, 0, 0);
    HeroFall(1, 0);
}

void StepGetUp() {
    if (Waiting()) return;
    if (H.base.step < 2) {
        StepTo(H, int8_t(H.base.step + 1), 0, FitV::bottom);
    } else {
        // ActionMode carries what he does once he is up, and it is read only after frame 2 has had
        // its wait.
        if (hero::ActionMode(H) == act::dustoff) {
            HeroDustOff();
            H.base.nextAction = act::shake;
            // AnimateHero_TurnForw tests the mode for dustoff when a turn ends in standing, so the
            // mode is written after HeroDustOff has run.
            hero::ActionMode(H) = act::dustoff;
        } else if (hero::ActionMode(H) == act::dizzy || hero::ActionMode(H) == 4 || H.poisonState == 1) {
            // Poison leads here whatever the mode says, except for dustoff, which is tested first.
            HeroDizzy(H);
        } else {
            HeroStand();
        }
        H.stunned = 0;
    }
    // Written after the branches, so it also replaces any timer set by the action just entered.
    hero::ActionTimer(H) = 2;
}

// Head room over a ducking hero: nine wall values below 252.
bool HeadHasRoom() {
    // The probes lean the way he faces. With a centre of 100 they stand at 114, 100 and 94 for
    // facing 1, and at 86, 100 and 106 for facing -1, in rows at his top edge and 8 and 16 pixels
    // above it.
    const Rect& r = H.base.rect;
    const int16_t centre = int16_t(r.left + (r.right - r.left) / 2);
    const int16_t columns[3] = {int16_t(centre + 14 * H.facing), centre, int16_t(centre - 6 * H.facing)};
    const int16_t rows[3] = {int16_t(r.top - 16), int16_t(r.top - 8), r.top};
    for (int16_t v : rows) {
        for (int16_t h : columns) {
            if (WallPixel(&mainLEVEL, h, v) >= 252) return false;
        }
    }
    return true;
}

// A held weapon other than the crossbow follows the duck frame by frame.
void WeaponFollowsDuck(Weapon* weapon, int8_t steps) {
    // A null weapon is accepted, so StepDuck can pass on an empty hand without a test of its own.
    if (!weapon || weapon->base.action == act::crossbow) return;
    weapon->base.step = int8_t(weapon->base.step + steps);
    AlignSprite(&weapon->base, 0, &H.base, 4);
}

// With animDir -1 he rises. Otherwise he goes down and then rests at the bottom for as long as the
// duck is held or ActionMode says he is seated in the catapult or the boat.
void StepDuck() {
    Weapon* weapon = H.HasWeapon(0);
    if (H.animDir == -1) {
        if (H.base.step > 0) {
            AlignNextStep(&H, 6, int16_t(H.base.step - 1));
        } else {
            OffsetSprite(H, int16_t(-2 * H.facing), 0);
            HeroStand();
        }
    } else if (H.base.step == 0 || (H.base.step == 1 && !weapon)) {
        // Without a weapon the duck goes down through its three frames; the
        // weapon duck has two.
        AlignNextStep(&H, 6, int16_t(H.base.step + 1));
        WeaponFollowsDuck(weapon, 1);
    } else {
        // At the bottom of the duck: the duck input decides whether he rises.
        const bool held = PlayerInput(duck);
        const bool heldStar = weapon && weapon->base.action == act::mstar;
        const bool seated = hero::ActionMode(H) == act::catapult || hero::ActionMode(H) == act::boat;
        if ((!held && !seated) || heldStar) {
            // The mstar is dropped at the bottom even while the duck is held, and he goes on to
            // the next frame of the empty-handed duck. heldStar keeps its value from before the
            // drop, so he cannot also start to rise in this call.
            if (heldStar) {
                HeroDuckDropWeapon();
                weapon = nullptr;
                AlignNextStep(&H, 6, int16_t(H.base.step + 1));
            }
            // Empty-handed, he stays down after the input is released until all nine probes are
            // clear; act::weapduck rises without asking them.
            if (!heldStar && (HeadHasRoom() || H.base.action == act::weapduck)) {
                H.animDir = -1;
                AlignNextStep(&H, 6, int16_t(H.base.step - 1));
                WeaponFollowsDuck(weapon, -1);
            }
        }
    }
    if (H.lift) {
        SpriteClass& boat = *H.lift;
        // Each call in the duck takes one from the boat's speed until it is -4; a boat already at
        // -4 or below is left alone.
        if (boat.base.action == act::boat && boat.speedH > -4) boat.speedH--;
    }
}

void StepSlide() {
    SlowDown();
    if (Waiting()) return;
    // From 0 the speed reaches its cap of 48 on the sixth call that does not wait.
    H.speedV = std::min<int32_t>(H.speedV + 8, 48);
}

// Both pulls leave through here: frame 1 of the turn, direction backward, standing as the action
// to follow. The last two are set after EnterAction so that they hold for the new action.
void EndPull() {
    EnterAction(H, act::turnback, 1, 0, FitV::bottom);
    H.base.nextAction = act::stand;
    H.animDir = -1;
}

void StepPullChain() {
    if (Waiting()) return;
    if (H.animDir == 1) {
        if (H.base.step < 2) StepTo(H, int8_t(H.base.step + 1), 0, FitV::bottom);
        // This reads the step just set, so the call that reaches frame 2 also turns the motion
        // back and holds that frame for three more calls.
        if (H.base.step == 2) {
            H.animDir = -1;
            hero::ActionTimer(H) = 3;
        }
        return;
    }
    if (H.base.step > 0) {
        StepTo(H, int8_t(H.base.step - 1), 0, FitV::bottom);
        return;
    }
    H.facing = H.turnFacing;  // chainFacing
    // flipH is kept apart from facing and has to be brought into line with it before EndPull
    // enters the turn.
    H.base.flipH = H.facing == -1 ? 1 : 0;
    EndPull();
    hero::ActionMode(H) = 0;
}

void StepPullSwitch() {
    if (Waiting()) return;
    const int16_t f = H.facing;
    if (H.animDir == 1) {
        const int8_t step = int8_t(std::min(H.base.step + 1, 4));
        StepTo(H, step, 0, FitV::bottom);
        // The shifts build on one another: 10, 2 and -7 on frames 1, 2 and 4, then 7 when frame 3
        // returns, which adds up to 12 pixels in the direction he faces.
        if (step == 1) OffsetSprite(H, int16_t(10 * f), 0);
        if (step == 2) OffsetSprite(H, int16_t(2 * f), 0);
        if (step == 4) {
            OffsetSprite(H, int16_t(-7 * f), 0);
            H.animDir = -1;
        }
        return;
    }
    // The way back shows frame 3 alone; the next call finds a step other than 4 and leaves the
    // pull.
    if (H.base.step == 4) {
        StepTo(H, 3, 0, FitV::bottom);
        OffsetSprite(H, int16_t(7 * f), 0);
    } else {
        EndPull();
    }
}

// The legs swing under a hero hanging from a bar; moving along it he
// makes the climbing sound.
void StepHangBar() {
    SpritePart& legs = H.parts[3];
    // While he moves along the bar the legs are not stepped here. A wait of 10 is counted down to
    // 0 before the next sound, so the sound starts on every eleventh call.
    if (hero::InputH(H)) {
        if (hero::ClimbSoundWait(H) == 0) {
            H.count0 = int32_t(FreeChanRU3());  // climbChan
            PlaySound_RU3(&climbSND, uint32_t(H.count0), &H.base.drawRect, 255, 60, 0);
            hero::ClimbSoundWait(H) = 10;
        } else {
            hero::ClimbSoundWait(H)--;
        }
        return;
    }
    if (legs.action == act::legshang) {
        if (legs.step == 0) {
            legs.step = 1;
        } else {
            LetLegsDangle(H);
        }
        AlignPart(&legs, 3, &H.base, 3);
    } else if (legs.action == act::legsdangle && legs.step < 2) {
        // ActionCount is the number of swings left. With 2 the frames from 0 run 1, 0, 1, 0, 1, 2,
        // and at frame 2 the legs hang still because this branch is no longer entered.
        if (legs.step == 1 && hero::ActionCount(H) != 0) {
            legs.step = 0;
            hero::ActionCount(H)--;
        } else {
            legs.step++;
        }
        AlignPart(&legs, 3, &H.base, 3);
        // AnimateHero spends one step on this delay, so each dangling picture lasts two steps.
        H.base.actionCount = 1;
    }
}

void StepDownClimb() {
    // Going down, frames 0 and 1 lead into endclimb with animDir -1. Coming up, the frames count
    // back to 0 and lead into crawl with animDir 1.
    if (H.animDir == 1) {
        if (H.base.step == 0) {
            AlignNextStep(&H, 4, 1);
            const Rect& r = H.base.rect;
            // The probe is the middle of his bottom edge after frame 1 has been fitted, so it has
            // to follow the alignment. liftNum is used only after CheckLifts reports a hit. A boat
            // found there becomes his lift, and his clipping ends at his feet.
            if (CheckLifts(int16_t(r.left + (r.right - r.left) / 2), r.bottom)) {
                SpriteVT& lift = LIFT[liftNum];
                if (lift.base.action == act::boat && H.lift != &lift) {
                    H.lift = &lift;
                    H.clipRect.bottom = r.bottom;
                }
            }
            return;
        }
        EnterAction(H, act::endclimb, 0, 0, FitV::centre);
        OffsetSprite_VT(H, int16_t(-H.facing), 10);
        H.animDir = -1;
        return;
    }
    if (H.base.step > 0) {
        AlignNextStep(&H, 4, int16_t(H.base.step - 1));
        return;
    }
    EnterAction(H, act::crawl, 0, 0, FitV::centre);
    OffsetSprite_VT(H, int16_t(-2 * H.facing), -7);
    H.animDir = 1;
    hero::ActionMode(H) = 0;
}

// The hero idles in front of the castle, stepping between resting pictures
// and now and then turning to look; the door's opening or the training
// choice sends him in.
void StepStance() {
    uint8_t& goal = reinterpret_cast<uint8_t&>(hero::StanceGoal(H));
    uint8_t& target = reinterpret_cast<uint8_t&>(hero::StanceTarget(H));
    if (hero::ActionTimer(H) == 0) {
        // Frame 2 is his resting place. A goal of 2 aims at frame 0 instead, which he must reach
        // before EnterTraining is called.
        target = goal == 2 ? 0 : 2;
        if (RandomOf(10) == 0 && H.base.step == 2 &&
            goal == 0) {
            target = RandomOf(2) == 0 ? 0 : 4;
            // The timer keeps the glance at frame 0 or 4 as the target for 20 calls. A goal of 2
            // set meanwhile changes the target only when the timer has run out.
            hero::ActionTimer(H) = 20;
        }
    } else {
        hero::ActionTimer(H)--;
    }
    // The second test cannot undo the first, since a step below the target rises at most to the
    // target.
    if (H.base.step < target) H.base.step++;
    if (H.base.step > target) H.base.step--;
    if (H.base.step == 1 || H.base.step == 3) {
        H.facing = 0;
    } else {
        // On the even frames facing changes between 0 and 1 at every second step, even while he
        // stays on one frame; the odd frames are passed with facing 0.
        H.facing = int8_t(H.facing == 0 ? 1 : 0);
        H.base.actionCount = 1;
    }
    if (goal == 1 && H.base.step == 2 && DOOR.base.on && DOOR.base.step == 10) EnterZorozu();
    if (goal == 2 && H.base.step == 0) EnterTraining();
}

void PaintBuildBlack() {
    static const RGBColor black{0, 0, 0};
    // The current port is saved and put back, so later drawing is not left aimed at buildWORLD.
    PushPort();
    SetPort_(buildWORLD, nullptr);
    RGBForeColor(&black);
    PaintRect(&mainRECT);
    PopPort();
}

// The main-screen walk into the castle door, shrinking into the distance.
void StepRunEnter() {
    if (H.base.rect.bottom <= 327) {
        // A level above 20 drops to 20 at once, then loses 2 a call: 20, 18, 16 and so on,
        // reaching 0 ten calls later.
        H.level = H.level > 20 ? int8_t(20) : int8_t(std::max(H.level - 2, 0));  // bright
        H.color.SetBright(H.level);
    }
    // The direction is turned before it is added, so the frames go from 0 to 4 and back without
    // leaving that range, and the footstep of frame 2 sounds twice in a full cycle.
    if (H.animDir == 1 && H.base.step >= 4) H.animDir = -1;
    if (H.animDir == -1 && H.base.step <= 0) H.animDir = 1;
    H.base.step = int8_t(H.base.step + H.animDir);
    const int16_t count = hero::ActionCount(H);
    // A count of 0 gives 255, 20 gives 127, and 40 or more gives silence.
    hero::ExitVolume(H) = int16_t(std::max((40 - count) * 255 / 40, 0));
    if (H.base.step == 2) {
        const bool onBridge = H.base.rect.bottom >= 305 && H.base.rect.bottom <= 352;
        PlaySound_RU3(onBridge ? &stepSND[2] : &stepSND[4], heroCHAN, &H.base.drawRect, hero::ExitVolume(H),
                      60, 0);
    }
    if (count < 8) H.posH += 270;
    // posH and posV are in 1/256 pixel. At count 0 he rises by 34 * 256 / 4 = 2176, which is 8.5
    // pixels, and at count 33 by a quarter of a pixel, so the climb eases out.
    if (count < 34) {
        H.posH += (32 - count) * 256 / 64;
        H.posV -= (34 - count) * 256 / 4;
    }
    // The scale falls from 100 at count 0 to 63 at count 47, the last one used. The size comes
    // from the action's first frame at every step, so he does not swell and shrink as the frames
    // change.
    H.scale = (128 - count) * 100 / 128;
    const Frame& first = *frameLIST[act::runenter];
    const int16_t w = int16_t(first.Width() * H.scale / 100), h = int16_t(first.Height() * H.scale / 100);
    Rect& r = H.base.rect;
    r.left = int16_t(H.posH / 256 - w / 2);
    r.right = int16_t(r.left + w);
    r.top = int16_t(H.posV / 256 - h / 2);
    r.bottom = int16_t(r.top + h);
    CalculateMoveDelta(H);
    if (hero::ActionCount(H) < 48) hero::ActionCount(H)++;
    // The call that brings the count to 48 ends the walk. The view is faded and the build world
    // blackened before the level's name is set and the game screen opened.
    if (hero::ActionCount(H) == 48) {
        FadeOut_VT(true);
        PaintBuildBlack();
        FlushToScreen_VT();
        helpSYST.EnableAll();
        CToPStr("Ante Room ll", gotoLevelNAME);
        OpenScreen(&gameSCREEN, 0);
    }
}

// animDir 1 is his departure, forward through the frames; any other value is his arrival, backward
// through them.
void StepTeleport() {
    if (H.animDir == 1) {
        if (H.base.step < 11) {
            if (!Waiting()) AlignNextStep(&H, 0, int16_t(H.base.step + 1));
        } else if (H.base.step == 11) {
            // Step 12 matches neither test above, so the delay is set and he is switched off just
            // once.
            H.base.step = 12;
            H.deathDelay = 30;
            H.base.on = 0;
        }
        return;
    }
    if (H.base.step == 11) HeroSound(&teleportSND[1]);
    if (H.base.step > 0) {
        AlignNextStep(&H, 0, int16_t(H.base.step - 1));
        return;
    }
    // On frame 0 the timer counts up instead of down; from 0 it holds the picture for four calls.
    if (hero::ActionTimer(H) < 4) {
        hero::ActionTimer(H)++;
        return;
    }
    H.base.flipH = 0;
    EnterAction(H, act::turnforw, 1, 0, FitV::bottom);
    H.base.nextAction = act::stand;
    hero::Alive(H) = 1;
    H.color.Reset();
    ResetHeroColors();
    H.base.mask = nullptr;
    helpSYST.EndTraining();
}

void StepGaveUp() {
    if (H.base.nextAction != act::giveup) return;
    TurnTowardViewer();
    H.animDir = 1;
    // Set again after the turn has been entered, so that giveup is what follows it. With any other
    // nextAction he stays as he is.
    H.base.nextAction = act::giveup;
}

void StepAction() {
    // Actions that share a routine are told apart inside it by base.action; an action with no case
    // of its own goes to AnimateHero_.
    switch (H.base.action) {
        case act::stand: StepStand(); break;
        case act::run:
        case act::weaprun: AnimateHero_Run(H); break;
        case act::runjump:
        case act::land:
        case act::jump: AnimateHero_Jump(H); break;
        case act::midair: StepMidair(); break;
        case act::getup: StepGetUp(); break;
        case act::duck:
        case act::weapduck: StepDuck(); break;
        case act::slide: StepSlide(); break;
        case act::pullchain: StepPullChain(); break;
        case act::pullswitch: StepPullSwitch(); break;
        case act::hangbar: StepHangBar(); break;
        case act::downclimb: StepDownClimb(); break;
        case act::stance: StepStance(); break;
        case act::runenter: StepRunEnter(); break;
        case act::teleport: StepTeleport(); break;
        case act::gaveUp: StepGaveUp(); break;
        case act::swing: StepSwing(); break;
        case act::fall:
        case act::fallforw:
        case act::fallback:
        case act::roll:
        case act::flying: HeroSteps_Fall(); break;
        case act::dead:
        case act::bladehang:
        case act::weaphit:
        case act::shock:
        case act::burn:
        case act::bones: HeroSteps_Death(); break;
        case act::dizzy: AnimateHero_Dizzy(H); break;
        case act::shake: AnimateHero_Shake(H); break;
        case act::pickup:
        case act::orbget:
        case act::reach:
        case act::duckpickup:
        case act::placebomb: HeroSteps_Items(); break;
        case act::turnforw:
        case act::turnback: HeroSteps_Turn(); break;
        case act::rolloff:
        case act::hitwall:
        case act::bumpwall:
        case act::bumphead:
        case act::hithead: HeroSteps_Walls(); break;
        case act::shieldstand:
        case act::shieldget:
        case act::shieldhold:
        case act::shieldturn:
        case act::shielduse: HeroSteps_Shield(); break;
        case act::sidestep:
        case act::swingmstar:
        case act::putaway:
        case act::getweap:
        case act::weapswing:
        case act::storeweap:
        case act::weapblock:
        case act::mstarStance: HeroSteps_Weapon(); break;
        case act::bombexpl: AnimateBombExploding(&H); break;
        default: AnimateHero_(); break;
    }
}

}  // namespace

void SettleHeroAfterStep() {
    if (!H.base.on) return;
    if (H.base.action != act::dizzy && H.base.action != act::shake) hero::DizzyStars(H) = 0;
    const bool running = H.base.action == act::run || H.base.action == act::weaprun;
    if (running && (H.base.step == 1 || H.base.step == 5)) HeroAlignWeapon();
}

void AnimateHero() {
    TraceCall("AnimateHero");
    // Fire replaces the whole step: his action, parts and stars stand still while alpha falls by 3
    // a call, as in 7, 4, 1, 0.
    if (hero::OnFire(H)) {
        AnimateSprite_Fire(&H);
        if (H.color.alpha > 0) H.color.alpha = int8_t(std::max(H.color.alpha - 3, 0));
        return;
    }
    // The looping sound belongs to the two shield actions named here. The test stands before the
    // one for a hidden or petrified hero, so the loop is stopped for him as well.
    if (heroFILE.shieldLoop && H.base.action != act::shieldturn && H.base.action != act::shielduse) {
        StopLoopChannel(heroLoopCHAN);
        heroFILE.shieldLoop = 0;
    }
    // Asking for a lookup first keeps a null one from counting as stone when stoneTABLE is null
    // too.
    if (!H.base.on || (H.lookup && H.lookup == stoneTABLE)) return;
    // Cleared before the action is stepped, because AnimateLanding sets it for the step in which a
    // landing becomes standing.
    hero::NoSteer(H) = 0;
    // A delay of 2 skips StepAction twice and runs it on the third call; the parts and the stars
    // go on meanwhile.
    if (H.base.actionCount != 0)  // stepDelay
        H.base.actionCount--;
    else
        StepAction();
    AnimateHeroParts();
    if (hero::DizzyStars(H)) {  // the stars change every third step
        if (++hero::StarCount(H) > 2) {
            hero::StarCount(H) = 0;
            hero::StarPhase(H) = int8_t(!hero::StarPhase(H));
        }
    }
}

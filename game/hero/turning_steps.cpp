/*
 * Steps the hero's two turning animations, toward the player (turnforw) and into the scene
 * (turnback), and starts whatever action the turn was leading to. The caller sets nextAction and
 * animDir beforehand: animDir 1 plays a turn forward and ends in nextAction, -1 plays it back. On
 * the way out of turnback forward, StartNextAction gives the new action its position, sound and
 * counters. ActionMode runs through all of it, choosing scripted poses, special doors and endings,
 * and is mostly cleared when the hero has turned back.
 */
#include "game/hero/turning_steps.h"

#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/wall_eyes.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/item_steps.h"
#include "game/hero/powers.h"
#include "game/herofile/hero_file.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "game/levels/level_entry.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/switch_sprite.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/handbook.h"
#include "game/screens/help_system.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

// These are values of the hero's ActionMode, apart from the lesson stage among them. The stair
// door, unlock and give-up modes are set here; the others are only tested.
constexpr int16_t kTubeMode = 9, kStairDoorMode = 164, kHatchMode = 230, kGiveUpMode = 204;
constexpr uint8_t kShovelLessonStage = 18;
constexpr int16_t kHandbookMode = 11, kKeyboardMode = 8, kArcadeMode = 13, kGroanMode = 15, kCogwheelMode = 333,
                  kUnlockMode = 3;

void Move(int16_t dh, int16_t dv) { OffsetSprite_VT(H, dh, dv); }
void Take(int16_t action, int8_t step, int8_t side, FitV v) { EnterAction(H, action, step, side, v); }
// Facing the player while the armour piece's ring passes over him.
constexpr int16_t kArmorPose = 12;

// In these modes the turn toward the player is itself the goal: TurnForwardEnded holds him there,
// and a turn back that leads to turnforw sets him up for the pose.
bool ScriptedPose() { return hero::ActionMode(H) == 5 || hero::ActionMode(H) == 7 || hero::ActionMode(H) == kArmorPose; }

// Facing and the mirrored picture have to change together, since offsets are reckoned from facing
// while the drawing goes by flipH.
void SetFacing(int8_t facing) {
    H.facing = facing;
    H.base.flipH = facing == -1 ? 1 : 0;
}

// The rung ladder's sound: pitch 47 or 48 by a traced draw.
void PlayRung() { PlaySound_RU3(&rungSND, heroCHAN, &H.base.drawRect, 256, uint8_t(47 + RandomOf(2)), 0); }

// Takes a free channel, where the other sounds here use heroCHAN, and keeps its number in count0.
void PlayClimb() {
    H.count0 = int32_t(FreeChanRU3());  // climbChan
    PlaySound_RU3(&climbSND, uint32_t(H.count0), &H.base.drawRect, 255, 60, 0);
}

void HeroSound(ALSound* sound) { PlaySound_RU3(sound, heroCHAN, &H.base.drawRect, 255, 60, 0); }

// Out of the water and facing the player, he starts to shake himself dry: a
// splash at his head, and the water's tint fading off him over his own
// colours. Without a free effect slot none of it happens.
void StartShakingDry() {
    SpriteVT* splash = TakeEffectSlot(EXTRA, extraNum, act::splash);
    if (!splash) return;
    RefitCentred(*splash);
    CentreWithParts(*splash, CentreH(H.base.rect), int16_t(CentreV(H.base.rect) - 12));
    splash->Activate();
    splash->scale = 0;
    ResetHeroColors();
    H.lookup2 = waterTABLE;  // fadeLookup
    hero::FadeLevel(H) = 32;
}

// Turned toward the viewer, forward: frame 1, then the next action.
void TurnForwardEnded() {
    // Must come before nextAction is read: HeroStareUp, for one, sets mode 5 with a nextAction of
    // 0, and he is to stay in the pose.
    if (ScriptedPose()) return;
    if (hero::ActionMode(H) == kTubeMode) {
        // He waits facing the player until the timer is 0, then goes into the fall with 32 taken
        // off his vertical speed, which is upward.
        if (hero::ActionTimer(H) != 0) {
            hero::ActionTimer(H)--;
            return;
        }
        Take(act::fall, 0, 0, FitV::bottom);
        H.speedV -= 32;
        hero::ActionTimer(H) = 15;
        return;
    }
    const int16_t next = H.base.nextAction;
    if (next == act::enterdoor) {
        // He is put back to standing before the level changes, and inMAZE is tested only after
        // CalcMazeRoom has run.
        HeroStand();
        CalcMazeRoom(-1);
        if (!inMAZE)
            GoToLevel("Courtyard", 0, "");
        else
            GoToLevel("", mainLEVEL.builtIn ? 0 : 1, "");
        return;
    }
    if (next == act::storeweap) {
        AlignNextAction(&H, act::storeweap, 0, 6, -1);
    } else {
        // Read before Take and written back after it, so that an orbget before the turn stays on
        // record whatever Take does to the field.
        const int16_t before = H.base.prevAction;
        Take(next, 0, 0, FitV::bottom);
        if (before == act::orbget) H.base.prevAction = act::orbget;
    }
    // Tests the action he is now in, not the one asked for, so the setup fits what was really
    // entered.
    switch (H.base.action) {
        case act::putaway:
            OffsetSprite(H, int16_t(-2 * H.facing), 0);
            hero::ActionTimer(H) = 1;
            break;
        case act::shake: StartShakingDry(); break;
        case act::teleport: HeroTeleport(); break;
        case act::giveup: H.base.actionCount = 1; break;
        default: break;
    }
}

void StepTurnForward() {
    if (H.animDir == -1) {
        AnimateHero_TurnForw(H);
    } else if (H.animDir == 1) {
        if (H.base.step <= 0) {
            H.base.step++;
            FitToFrame(H, FrontEdge(H), FitV::bottom);
            // Reached once per turn: the next call finds step 1 and goes to TurnForwardEnded,
            // which holds the armour pose.
            if (H.base.step == 1 && hero::ActionMode(H) == kArmorPose) HeroGetArmor();
        } else {
            TurnForwardEnded();
        }
    }
}

// The ladder's rungs choose the frame a climb from its foot starts at.
void StartLadderClimb() {
    // Target is matched here as a piece number. The shift down before the fit and the 8 pixels up
    // after it add up: piece 3451 starts at frame 1 and ends 6 pixels higher, piece 3192 at frame
    // 0 and 2 higher. An unlisted piece keeps the frame 0 he entered with and goes up the full 8.
    Move(int16_t(-2 * H.facing), 0);
    switch (hero::Target(H)) {
        case 3192: case 3193: case 3198: case 3199: case 3707: case 3708:
            H.base.step = 0;
            Move(0, 6);
            break;
        case 3195: case 3196: case 3448: case 3449: case 3454: case 3455:
            H.base.step = 2;
            Move(0, 6);
            break;
        case 3451: case 3452: case 3704: case 3705: case 3710: case 3711:
            H.base.step = 1;
            Move(0, 2);
            break;
        default: break;
    }
    FitToFrame(H, 0, FitV::bottom);
    Move(0, -8);
}

void StartLadderTop() {
    const bool plain = H.onStairs == 0;  // floorSound
    // Going up plays endclimb forward from frame 0; going down plays the same frames backward from
    // 2, starting 8 pixels lower. With onStairs set, the way down sounds a rung and the way up is
    // silent.
    if (H.dirV == -1) {
        Take(act::endclimb, 0, 0, FitV::bottom);
        if (plain && hero::ClimbSoundWait(H) == 0) PlayClimb();
        H.animDir = 1;
    } else if (H.dirV == 1) {
        H.base.step = 2;
        FitToFrame(H, 0, FitV::bottom);
        Move(int16_t(-2 * H.facing), 8);
        H.animDir = -1;
        if (plain) {
            PlayClimb();
            // Holds back the climbing sound, which the way up plays only when this wait is 0.
            hero::ClimbSoundWait(H) = 6;
        } else {
            PlayRung();
        }
    }
}

void StartOpenDoor() {
    // Mode 0 is an ordinary door: unlocked it sounds the handle, locked without a key he groans,
    // and with one the key is spent and the mode set to unlock. The count drops before DisplayKeys
    // so that the bar shows what is left.
    if (hero::ActionMode(H) == 0) {
        if (!heroFILE.lockedDoor) {
            HeroSound(&handleSND);
        } else if (heroFILE.heroInfo.keys == 0) {
            HeroSound(&groanSND);
        } else {
            HeroSound(&keySND);
            heroFILE.heroInfo.keys--;
            DisplayKeys();
            hero::ActionMode(H) = kUnlockMode;
        }
        return;
    }
    if (hero::ActionMode(H) == kHandbookMode) {
        // The handbook opens at the logs, but not in a replay played back;
        // the hero turns back and stands.
        if (mainREPLAY.GetState() != kReplayPlaying) ShowHandbook(1);
        // Entering turnback at frame 1 with animDir -1 sends him through StepTurnBackBackward: one
        // step back to frame 0, then stand.
        Take(act::turnback, 1, 0, FitV::bottom);
        H.animDir = -1;
        H.base.nextAction = act::stand;
    }
    if (hero::ActionMode(H) == kKeyboardMode) HeroSound(&keyboardSND);
    if (hero::ActionMode(H) != kCogwheelMode) H.base.actionCount = 2;
    if (hero::ActionMode(H) == kArcadeMode) PlayLevelSound_RU3(&arcadeSND, heroCHAN, &H.base.rect, 255, 60);
    if (hero::ActionMode(H) == kGroanMode) {
        PlayLevelSound_RU3(&groanSND, heroCHAN, &H.base.rect, 255, 60);
        // The mode outlives the door, and StepTurnBackBackward reads it to make him give up where
        // he would have stood.
        hero::ActionMode(H) = kGiveUpMode;
    }
}

void StartEnterDoor() {
    Move(-2, -1);
    H.drawnBehind = 1;
    const Rect& r = H.base.rect;
    const int16_t h = int16_t(CentreH(r) - 16), v = int16_t(r.bottom - 16);
    // The probe lies 16 pixels left of his centre and 16 above his feet, taken after the shift
    // above. The bounds test comes first so that no piece is looked up outside the level.
    if (RectHolds(mainLEVEL.levelRect, h, v) &&
        mainLEVEL.GetPiece(3, mainLEVEL.GetPieceNumber(h, v)) == rule_piece::kStairDoor) {
        hero::ActionMode(H) = kStairDoorMode;
        hero::DoorDY(H) = -8;
    } else {
        H.level--;  // bright
    }
}

// Taking the shovel ends the training's lesson that leads to it; the next
// lesson gives back only the moves it teaches.
void CompleteShovelLesson() {
    if (!helpSYST.active || helpSYST.stage != kShovelLessonStage) return;
    CompleteLesson(kShovelLessonStage);
    TrainingControls& c = helpSYST.controls;
    c.canRun = c.canJump = c.canAim = c.canAct = c.canDuck = c.canDrawWeapon = c.canDrop = 0;
}

// The weapon the turn reached for, on its rack or lying in its rack frame,
// comes into the hand as a fresh weapon of its kind: held, posed and
// striking from then on.
void TakeWeaponInHand() {
    // Finds the pool entry that is the weapon he has, which also leaves weapNum at its index
    // during the calls below. With no weapon, only the delay is set.
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        const Weapon& w = WEAP[uint32_t(weapNum)];
        if (&w != H.HasWeapon(0)) continue;
        CompleteShovelLesson();
        HeroSound(w.base.action == act::crossbow ? &woodClunkSND[0] : &weapgetSND);
        ResetWeapon();
        HeroHoldWeapon(w.base.action);
    }
    H.base.actionCount = 1;  // stepDelay
}

// The start of the action a turn into the scene led to.
void StartNextAction() {
    switch (H.base.action) {
        case act::sidestep: H.animDir = 1; break;
        case act::reach:
            hero::ActionTimer(H) = 1;
            OffsetSprite(H, int16_t(-2 * H.facing), 0);
            break;
        case act::reachpocket: H.base.actionCount = 1; break;
        case act::pullchain: DoPullChain(hero::Target(H)); break;
        case act::pullswitch:
            // Facing is settled first because the shift depends on it: turned right he moves 8
            // pixels left, turned left 8 pixels right.
            SetFacing(hero::ActionCount(H) == 1556 || hero::ActionCount(H) == 1558 ? 1 : -1);
            OffsetSprite(H, int16_t(-8 * H.facing), 0);
            DoPullSwitch(hero::Target(H));
            break;
        case act::opendoor: StartOpenDoor(); break;
        case act::enterdoor: StartEnterDoor(); break;
        case act::climb: StartLadderClimb(); break;
        case act::endclimb: StartLadderTop(); break;
        case act::getweap: TakeWeaponInHand(); break;
        case act::orbget: StartObjectLift(); break;
        default: break;
    }
}

// Most actions take two calls: the first shows frame 1, the second enters nextAction. Ladders skip
// frame 1 and start at once, and the shield and chop pickups are entered straight from frame 0,
// without StartNextAction.
void StepTurnBackForward() {
    const int16_t next = H.base.nextAction;
    const bool ladder = next == act::climb || next == act::endclimb;
    bool special = false;
    if (H.base.step <= 0 && !ladder) {
        if (next == act::shieldget) {
            HeroSound(&keySND);
            Take(act::shieldget, 0, 0, FitV::bottom);
            DisableEyes();  // the wall eyes stay shut until he has the shield in use or back on its rest
            special = true;
        } else if (next == act::chopget) {
            Take(act::chopget, 0, 0, FitV::bottom);
            H.base.actionCount = 1;
            special = true;
        } else {
            H.base.step++;
            if (H.base.step == 1 && H.turnDir != 0) {  // turnFacing
                // The shift uses the old facing, so it must precede SetFacing: facing right and
                // turning left, he moves 4 pixels left. Clearing turnDir makes the turn happen
                // once.
                if (H.facing != H.turnDir) OffsetSprite(H, int16_t(-4 * H.facing), 0);
                SetFacing(H.turnDir);
                H.turnDir = 0;
            }
            FitToFrame(H, FrontEdge(H), FitV::bottom);
        }
    } else {
        Take(next, 0, 0, FitV::bottom);
        StartNextAction();
    }
    // A sidestep doesn't wait for the second call: as soon as the turn reaches frame 1 it goes on
    // in the sidestep's own frame 1.
    if (!special && next == act::sidestep && H.base.step == 1) {
        TakeAction(H, act::sidestep, 1);
        H.animDir = 1;
    }
}

void StepTurnBackBackward() {
    // In this mode the turn back stands still, frame and action unchanged, until something else
    // changes the mode.
    if (hero::ActionMode(H) == kHatchMode) return;
    if (H.base.step > 0) {
        H.base.step--;
        FitToFrame(H, FrontEdge(H), FitV::bottom);
        return;
    }
    const int16_t next = H.base.nextAction;
    TakeAction(H, next, 0);
    // The morning star stance begins with the plain standing picture.
    if (next == act::mstarStance) H.base.SetFrame(frameLIST[act::stand]);
    // The turn goes straight on toward the player, always facing right, with a 4-pixel shift if he
    // faced left. Returning here keeps the mode, which StepTurnForward and TurnForwardEnded still
    // need.
    if (next == act::turnforw && ScriptedPose()) {
        if (H.facing == -1) OffsetSprite(H, 4, 0);
        SetFacing(1);
        Take(act::turnforw, 0, 0, FitV::bottom);
        H.animDir = 1;
        hero::HeadPose(H) = -1;
        H.speedV = H.speedH = 0;
        hero::Alive(H) = 0;
        hero::Immune(H) = 1;
        return;
    }
    // With aimBack set he moves off backward at 3, so -3 when facing right; the plain standing
    // case below sets this to 0 again.
    H.speedH = heroFILE.aimBack ? -3 * H.facing : 0;
    const bool standing = IsAction(next, {act::stand, act::weapstand, act::mstarStance});
    if (standing && hero::ActionMode(H) == kGiveUpMode) {
        HeroGiveUp();
        OffsetSprite(H, int16_t(-2 * H.facing), 0);
        return;
    }
    if (standing) {
        HeroStand();
        const Weapon* held = H.HasWeapon(0);
        // Tested after HeroStand, which may have settled on another action than next. Outside
        // weapstand he is shifted back 2 pixels, or 5 with a morning star in hand.
        if (H.base.action == act::weapstand) {
            if (held) weapon::Front(*const_cast<Weapon*>(held)) = 1;
        } else {
            const bool morningStar = held && held->base.action == act::mstar;
            OffsetSprite(H, int16_t((morningStar ? -5 : -2) * H.facing), 0);
            H.speedH = 0;
        }
    }
    // Mode 7 is a scripted pose and survives; any other mode ends with the turn, so it can't
    // affect the next door or turn.
    if (hero::ActionMode(H) != 7) hero::ActionMode(H) = 0;
    H.base.prevAction = 0;
}

void StepTurnBack() {
    if (H.animDir == 1)
        StepTurnBackForward();
    else if (H.animDir == -1)
        StepTurnBackBackward();
    // Set last on every path, so it replaces any value the action just started gave this timer.
    hero::ActionTimer(H) = 1;
}
}  // namespace

// The action is tested once, so a turn that leads into the other turn takes its first step on the
// next call.
void HeroSteps_Turn() {
    if (H.base.action == act::turnforw)
        StepTurnForward();
    else if (H.base.action == act::turnback)
        StepTurnBack();
}

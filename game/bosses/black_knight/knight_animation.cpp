// The knight's animation step: the story scenes he starts, his octant
// toward the hero while he sits, and his frames by action.
#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/core/application.h"
#include "engine/core/call_trace.h"
#include "engine/math/math_utils.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/bosses/black_knight/end_story.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/black_knight/mugs.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/gargoyle.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/input_devices.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/stoning.h"
#include "game/hero/ending_lines.h"
#include "game/hero/ending_script.h"
#include "game/hero/hero_animation.h"
#include "game/screens/story_text.h"

namespace {
constexpr int16_t kAligned = -1;
constexpr int8_t kHead = 0, kFingers = 1;
constexpr int8_t kBlinkLast = 6;

SpriteVT& K() { return BKNIGHT; }

// There is no wrap here: the caller has to keep step + animDir within the action's frames.
void NextStepOn(int16_t point) { AlignNextStep(&K(), point, int16_t(K().base.step + K().animDir)); }
// The seated actions share align point 3, which keeps him in place as they change.
void GoTo(int16_t action, int8_t step) { AlignNextAction(&K(), action, step, 3, kAligned); }

void StartOpeningStory() {
    StoryMode(1);
    storyTextNUM = 0;
    bknightEndSTAGE = 0;
    corvinEndSTAGE = 0;
    DisableGargoyle();
    bknightDEFEAT = 0;
    // Undoes the lock set by PlaceBlackKnight, since it is the hero's input that ends this story.
    inputsLOCK = 0;
    // Keeps AnimateBlackKnight from starting the story again on its next step.
    bkStartStory = 1;
}

// Thirty steps after his laugh began, the closing story; a game being
// recorded is saved first.
void CountToClosingStory() {
    int16_t& wait = knight::TimerB(K());
    // Tested before it is lowered: a wait of 30 passes in 30 calls and the next one starts the
    // story.
    if (wait != 0) {
        wait--;
        return;
    }
    ClearStoryText();
    // Stops AnimateBlackKnight from coming here again while he goes on laughing.
    bkEndStory = 1;
    if (mainREPLAY.GetState() == kReplayRecording) APPL.SaveReplay();
    StoryMode(1);
    storyTextNUM = 1;
    bknightEndSTAGE = 0;
    corvinEndSTAGE = 0;
    bknightDEFEAT = 0;
    inputsLOCK = 0;
}

void UpdateOctant() {
    SpriteVT& k = K();
    const int16_t a = AngleFromCoords_Slow(CentreH(k.realRect), CentreV(k.realRect), CentreH(HERO.base.rect),
                                           CentreV(HERO.base.rect));
    // Adding 22 centres each octant on its direction: 338 to 22 degrees give 0 and 23 gives 1. The
    // second 360 keeps a negative angle in range: -30 becomes 352 and gives 7.
    knight::Octant(k) = (((a + 22) % 360 + 360) % 360) / 45;
}

// While the opening story runs he sits; only his head and fingers move,
// and any input of the hero ends the story.
void SitThroughStory() {
    SpriteVT& k = K();
    // Leaving story mode is enough to start the fight: the next Sit finds storyMODE off and
    // reaches for a mug.
    if (AnyReplayInput()) {
        StoryMode(0);
        EnableGargoyle();
        inputsLOCK = 0;
    }
    if (knight::TimerB(k) != 0) knight::TimerB(k)--;
    SpritePart& head = k.parts[kHead];
    if (head.on && head.action == action::bkhead) {
        // The count is not set again, so after its wait the head goes through steps 1 and 2 on
        // successive calls and stays at 2.
        if (head.actionCount != 0)
            head.actionCount--;
        else if (head.step <= 1)
            head.step++;
    }
    SpritePart& fingers = k.parts[kFingers];
    if (fingers.on && fingers.action == action::bkfingers) {
        // The fingers drum through steps 0 to 5, then rest at step 0 for 15 or 30 steps.
        if (fingers.actionCount != 0) {
            fingers.actionCount--;
        } else if (fingers.step <= 4) {
            fingers.step++;
        } else {
            fingers.actionCount = GameSecs(float(RandomOf(2) + 1));
            fingers.step = 0;
        }
    }
}

void Sit() {
    if (!storyMODE) {
        GoTo(action::bkreach, 0);
        knight::StepTime(K()) = 1;
        return;
    }
    SitThroughStory();
}

void Reach() {
    SpriteVT& k = K();
    // With an empty hand he reaches out, steps 0 and 1, and goes on to drink. With a mug the reach
    // is part of a throw.
    if (knight::MugInHand(k) == 0) {
        if (k.base.step <= 0)
            NextStepOn(3);
        else
            GoTo(action::bkdrink, 0);
        knight::StepTime(k) = 1;
        return;
    }
    // Coming from bkreachright the mug has already been thrown, so this frame only ends the throw.
    if (k.base.prevAction == action::bkreachright) return BK_Sit();
    GoTo(action::bkthrowright, 0);
    knight::StepTime(k) = 1;
    // Throws toward the octant as it is now, which may have changed since the reach was chosen.
    ThrowMug(int8_t(knight::Octant(k)));
}

// The reach that suits the octant toward the hero, after the throw sound.
void ReachToThrow() {
    SpriteVT& k = K();
    PlaySound_RU3(&bknightSND[5], NextChanRU3(), &k.base.rect, 255, 60, 0);
    switch (knight::Octant(k)) {
        case 0:
        case 1:
        case 2: GoTo(action::bkreach, 1); break;
        case 3:
        case 4: GoTo(action::bkreachright, 0); break;
        case 5:
            GoTo(action::bkreachdown, 0);
            // Octants 5 and 6 share one reach, so TimerG carries the choice to StepFrames: 1
            // throws up-left, 0 straight up.
            knight::TimerG(k) = 1;
            break;
        case 6:
            GoTo(action::bkreachdown, 0);
            knight::TimerG(k) = 0;
            break;
        default: GoTo(action::bkreachdownleft, 0); break;
    }
    knight::MugInHand(k) = 1;
    // Drink leaves animDir at -1; without this the next Reach would step from 0 to -1.
    k.animDir = 1;
    knight::StepTime(k) = 1;
}

// Steps 0-1-2-1-0, then the throw.
void Drink() {
    SpriteVT& k = K();
    // The direction tells the two visits to step 0 apart: going up it is the first sip, coming
    // back the drink is over.
    if (k.animDir > 0) {
        NextStepOn(3);
        knight::StepTime(k) = 1;
        if (k.base.step == 2) k.animDir = -1;
    } else if (k.base.step > 0) {
        NextStepOn(3);
        knight::StepTime(k) = 1;
    } else {
        ReachToThrow();
    }
}

void Throw(int16_t action) {
    GoTo(action, 0);
    // Set after the change of action, so that the new frame gets this time whatever the change did
    // to it.
    knight::StepTime(K()) = 1;
    ThrowMug(int8_t(knight::Octant(K())));
}

void Walk() {
    SpriteVT& k = K();
    // Steps 0 to 7 make one cycle, and the footfalls at 0 and 4 lie half a cycle apart.
    if (k.base.step <= 6)
        NextStepOn(3);
    else
        AlignNextStep(&k, 3, 0);
    if (k.base.step == 0) PlayLevelSound_RU3(&bkfootstepSND[0], NextChanRU3(), &k.base.rect, 255, 60);
    if (k.base.step == 4) PlayLevelSound_RU3(&bkfootstepSND[1], NextChanRU3(), &k.base.rect, 255, 60);
    knight::StepTime(k) = 1;
}

// The guard swings between steps 0 and 4.
void Guard() {
    SpriteVT& k = K();
    NextStepOn(3);
    // Turns at both ends, so animDir has to be 1 or -1 and the step within 0 to 4 on entry;
    // BK_Defend enters at 2 and Reel at 3.
    if (k.base.step == 0 || k.base.step == 4) k.animDir = int8_t(-k.animDir);
    knight::StepTime(k) = 3;
    BK_AlignFireFace();
}

void ThrowKnife() {
    SpriteVT& k = K();
    // Step 7 is the last frame: the knife leaves on it, it is held a little, and the next call
    // returns him to his guard.
    if (k.base.step > 6) return BK_Defend();
    NextStepOn(6);
    if (k.base.step == 6) PlayLevelSound_RU3(&arrowSND, NextChanRU3(), &k.base.rect, 255, 60);
    if (k.base.step == 7) {
        BK_ThrowKnife();
        knight::StepTime(k) = 4;
    }
}

void Reel() {
    SpriteVT& k = K();
    AlignNextAction(&k, action::bkdefend, 3, 6, kAligned);
    // Whatever is attached follows him here, while BK_AlignFireFace moves only the burning face.
    if (k.attached) AlignSprite(&k.attached->base, 2, &k.base, 2);
}

// The thrust is held 15 steps at its full reach, then drawn back.
void Lunge() {
    SpriteVT& k = K();
    // Step 0 ends the thrust only on the way back; BK_Lunge starts at step 0 with animDir 1, and
    // that must go on to step 1.
    if (k.base.step == 0 && k.animDir == -1) return HERO.stunned ? BK_Defend() : BK_Walk();
    NextStepOn(6);
    if (k.base.step == 2) {
        k.animDir = -1;
        knight::StepTime(k) = GameSecs(1);
    }
}

void Shake() {
    SpriteVT& k = K();
    // With TimerB at 7 he swaps between steps 0 and 1 seven times, and the call after that turns
    // the shake into a lunge.
    if (knight::TimerB(k) == 0) return BK_Lunge();
    AlignNextStep(&k, 6, int16_t(k.base.step == 0 ? 1 : 0));
    knight::TimerB(k)--;
}

void Laugh() {
    SpriteVT& k = K();
    k.base.step = int8_t(k.base.step == 0 ? 1 : 0);
    knight::StepTime(k) = 1;
    if (storyMODE && AnyInput()) {
        // The first input locks the rest out and sends the gargoyle, so one key press is not acted
        // on again.
        inputsLOCK = 1;
        ClearInputs(1);
        SendGargoyle();
    }
}

// The frames by action, in the order of his actions.
void StepFrames() {
    switch (K().base.action) {
        case action::bksit: Sit(); break;
        case action::bkthrowright:
        case action::bkthrowup:
        case action::bkthrowupleft:
        // A throw's frame has no steps of its own: when its time is up he sits back, and Sit
        // starts the next round.
        case action::bkthrowupright: BK_Sit(); break;
        case action::bkreach: Reach(); break;
        case action::bkdrink: Drink(); break;
        case action::bkreachright: Throw(action::bkreach); break;
        case action::bkreachdown:
            Throw(knight::TimerG(K()) == 1 ? action::bkthrowupleft : action::bkthrowup);
            break;
        case action::bkreachdownleft: Throw(action::bkthrowupright); break;
        case action::bkwalk: Walk(); break;
        case action::bkdefend: Guard(); break;
        case action::bkthrowknife: ThrowKnife(); break;
        case action::bkhit: Reel(); break;
        case action::bklunge: Lunge(); break;
        case action::bkshake: Shake(); break;
        case action::bklaugh: Laugh(); break;
        // The jump has no frames to step, so bkjump ends up here.
        default: break;
    }
}
}  // namespace

void AnimateBlackKnight() {
    TraceCall("AnimateBlackKnight");
    bkhealthBlink = bkhealthBlink < kBlinkLast ? uint8_t(bkhealthBlink + 1) : 0;
    SpriteVT& k = K();
    // Both story starts come before the stone test, so being turned to stone does not hold them
    // up.
    if (k.base.on && !bkStartStory) StartOpeningStory();
    if (k.base.on && k.base.action == action::bklaugh && !bkEndStory) CountToClosingStory();
    if (!k.base.on || IsStoned(k)) return;
    // Once he is on his feet, or in his jump, the octant stays as it was.
    if (k.base.action != action::bkjump && !knight::OnFeet(k)) UpdateOctant();
    // Done ahead of the frame wait, so in his guard he turns with the hero even while a frame is
    // held.
    if (k.base.action == action::bkdefend) BK_FaceHero();
    // A time of n holds a frame for n + 1 calls: with 1, one call lowers it to 0 and the next
    // steps the frame.
    if (knight::StepTime(k) != 0) {
        knight::StepTime(k)--;
        return;
    }
    StepFrames();
}

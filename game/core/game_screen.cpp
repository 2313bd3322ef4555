#include "game/core/game_screen.h"

#include <cstdio>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/replay.h"
#include "engine/app/mouse_input.h"
#include "engine/gui/gui_vars.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "game/core/game_fonts.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/rects.h"
#include "platform/toolkit/text.h"
#include "engine/core/application.h"
#include "engine/sound/al_sources.h"
#include "engine/core/call_trace.h"
#include "engine/gui/overlay_screens.h"
#include "game/core/input_devices.h"
#include "engine/math/time_utils.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/hero/hero_roles.h"
#include "game/objects/loose_weapons.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/camera.h"
#include "game/core/fades.h"
#include "game/core/game_suspension.h"
#include "game/core/health_and_lives.h"
#include "game/herofile/hero_stats.h"
#include "game/core/recording_indicator.h"
#include "game/core/training_rescue.h"
#include "game/core/view_rects.h"
#include "engine/pixels/main_window.h"
#include "game/enemies/enemy_steps.h"
#include "game/enemies/hero_hits.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_animation.h"
#include "game/hero/projectiles.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_input.h"
#include "game/hero/hero_motion.h"
#include "game/hero/hero_reset.h"
#include "game/objects/spells.h"
#include "game/bosses/boss_effects.h"
#include "game/bosses/boss_kinds.h"
#include "game/hero/screen_shake.h"
#include "game/screens/help_box.h"
#include "game/hero/side_exits.h"
#include "game/objects/door_sprite.h"
#include "game/objects/switch_sprite.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "game/levels/level_reset.h"
#include "game/levels/piece_animation.h"
#include "game/levels/switch_replay.h"
#include "game/levels/lift_bouncing.h"
#include "game/levels/lifts.h"
#include "game/objects/extras.h"
#include "game/objects/fireplace_fire.h"
#include "game/objects/special_objects.h"
#include "game/screens/alert_screen.h"
#include "game/screens/game_cursor.h"
#include "game/screens/help_system.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "game/screens/status_glows.h"
#include "game/screens/story_text.h"
#include "game/screens/training_script.h"
#include "game/view/day_night.h"
#include "game/view/undrawn_frame.h"
#include "platform/clock.h"
#include "platform/key_codes.h"

double curTimer = LocalMilliseconds();
double prevTimer = LocalMilliseconds();
double fpsTimer, grafxTimer;
int32_t timerLag;
int32_t currentFps;
Str255 fpsSTR;
uint8_t fpsInterpolate;
uint8_t recordBlink;

namespace {
uint64_t nextTime;

constexpr int32_t kStepMilliseconds = 66;
constexpr uint64_t kFrameNanoseconds = 66666000;
constexpr double kFpsRefreshMilliseconds = 500;
}  // namespace

int32_t FrameDivisor() { return 1 + PREFS.EnhancedFPS(); }

void CountLateSteps() {
    curTimer = LocalMilliseconds();
    const int32_t period = kStepMilliseconds / FrameDivisor();
    while (curTimer > prevTimer + period) {
        prevTimer += period;
        timerLag++;
    }
}

void WaitForNextFrame() {
    if (nextTime != 0) PlatformSleepUntil(nextTime);
    nextTime = PlatformNowNanoseconds() + kFrameNanoseconds / uint64_t(FrameDivisor());
}

void RefreshFrameRate() {
    if (curTimer <= fpsTimer + kFpsRefreshMilliseconds) return;
    // Two frames at the same millisecond (possible only without a wait) keep
    // the last rate rather than divide by zero.
    if (curTimer > grafxTimer) currentFps = int32_t(1000.0 / (curTimer - grafxTimer));
    fpsTimer = curTimer;
    char text[32];
    std::snprintf(text, sizeof text, "%d fps", currentFps);
    CToPStr(text, fpsSTR);
}

namespace {
// The playback keys: fast-forward, the room skip, and the stop keys.
// The chime an octave up and "Skipping room..." across the middle of the
// picture, the last thing shown until the skip ends.
void AnnounceRoomSkip() {
    PlaySound_RU3(&orbSND[1], heroCHAN, nullptr, 255, 72, 0);
    PushPort();
    SetPort_(buildWORLD, nullptr);
    PushTextParams();
    TextFont(blackmoorFONT);
    TextSize(18);
    DrawString2(PStr("Skipping room\xC9"), 320, 240, kJustifyCentre, -1, 104, 0, 14);
    PopTextParams();
    PopPort();
}

// A click on the status bar's clock while the game is paused shows or hides
// the clock, and the hero's file keeps the choice.
void ClockClickWhilePaused() {
    int16_t h = 0, v = 0;
    if (!ClickEvent(&h, &v)) return;
    const Point where = LocalToGame(Point{v, h});
    if (!PtInRect(where, &statusBAR.timeRect)) return;
    PlaySound_RU3(&mainGUI.buttonSound, NextChanRU3(), nullptr, 255, 60, 0);
    heroFILE.showClock = !heroFILE.showClock;
    DisplayTime();
    FlushToScreen_VT();
    heroFILE.SavePrefs(0);
}

void ReplayPlaybackKeys() {
    if (!replaySKIP.skipping) {
        const bool honoured = !PREFS.EnhancedFPS() || fpsInterpolate;
        const bool forward = KeyState(kCapsLockKey) || KeyState(kKeyRightArrow);
        if (forward && honoured && replaySKIP.allowFastForward) {
            replayFF = 1;
        } else if (replayFF) {
            replayFF = 0;
            SetSpriteDrawRects_VT();
        }
        if (KeyState(kKeyDownArrow)) replaySKIP.skipRequested = 1;
        if (replaySKIP.skipRequested && honoured) {
            QuietAllALSources();
            AnnounceRoomSkip();
            FlushToScreen_VT();
            replaySKIP.skipping = 1;
            if (inMAZE) replaySKIP.mazeSkip = 1;
        }
    }
    const bool stop = ClickEvent() || applQUIT || gameOVER || KeyEvent(kKeyEscape, -1) ||
                      KeyEvent(kKeySpace, -1) || KeyEvent(kKeyQ, kCommandKey);
    if (!gamePAUSE && stop) {
        mainREPLAY.Reset();
        gameOVER = 1;
        inputsLOCK = 1;
    }
}

// The hero's death delay running out: a life lost and the level restarted,
// or the game going on from "Ante Room ll".
void DeathDelayStep() {
    if (!HERO.deathDelay) return;
    if ((HERO.pushH != 0 || HERO.base.action == 213) && !deathExtend) {
        HERO.deathDelay = int8_t(GameSecs(5));
        deathExtend = 1;
    }
    if (--HERO.deathDelay != 0) return;
    if (HERO.base.action == 257 || hero::ActionMode(HERO) == 358) {
        GoToLevel("Ante Room ll", 0, "");
        return;
    }
    if (helpSYST.active && HERO.heroSunk) {
        TrainingRescue();
        return;
    }
    HeroLoseLife();
    if (gameQUIT) {
        FadeOut_VT(1);
    } else if (gameOVER) {
        GoToLevel("Ante Room ll", 0, "");
        gameOVER = 0;
    } else {
        // The room starts again with its music playing on: its fades leave
        // the music as it is.
        musicFade = 0;
        ResetLevel(1, 1);
        musicFade = 0;
        FlushToScreen_VT();
        FadeIn_VT();
        FlushToScreen_VT();
        ResetFPSTimer();
        AutoSwitchActions();
    }
}

// What the pictures are drawn from that fades or turns with time (the
// defeat's flash, the water's tint on the hero, the wizard's chant) counts
// once at the start of each step, before anything of the step reads it:
// how often frames are drawn decides nothing of the game.
void CountDrawnStrengths() {
    FadeDefeatFlash();
    FadeHeroTint();
    AdvanceWizardChants();
}

// The game screen's way out: the end screen in its place after the black
// knight's defeat, else back to the screen that opened it.
void LeaveGame() {
    if (bknightDEFEAT)
        OpenScreen(&endSCREEN, 1);
    else
        CloseScreen();
}

// A playback ends with the last step its recording holds. Every game step
// reads the aim's 16 bits and more through the recorder, and a recording
// ends with 1 to 8 bits of padding: with no more than those left, no step
// is left, and the game ends before another step begins. The last picture
// shown is then the last recorded step's, and nothing the viewer holds
// reaches a step. True when the playback ended.
bool EndPlaybackAfterItsLastStep() {
    if (!mainREPLAY.AtMostAByteLeft()) return false;
    mainREPLAY.Stop();
    mainREPLAY.Reset();
    LeaveGame();
    return true;
}

// The view of the build pixel map shifted by the shake offset.
void ShakeView() {
    Rect from = viewRECT, to = viewRECT;
    from.right = int16_t(from.right - shakeDIR.h);
    from.bottom = int16_t(from.bottom - shakeDIR.v);
    to.left = int16_t(to.left + shakeDIR.h);
    to.top = int16_t(to.top + shakeDIR.v);
    CopyBits(*buildPMAP, *buildPMAP, &from, &to, 0, nullptr);
}
}  // namespace

GameScreen::GameScreen() {
    useAllEvents = 1;
    SetName(PStr("GameScreen"));
}

void GameScreen::Main() {
    if (CursorVisibleRU3()) HandleCursorRU3();
    AllowSuspend();
    if (AnyScreenOpen())
        SuspendGame();
    else
        ResumeGame();
    ProcessScreens();
    ReadPlayedNotes();
    EventLoop();
    const uint8_t enhanced = PREFS.EnhancedFPS();
    const bool steps = !enhanced || fpsInterpolate || gamePAUSE || replayFF;
    // A frame without a step leaves the keys and the mouse unread: a tap and
    // the motion wait in the key state for the next step's read, which would
    // otherwise overwrite this frame's. Under a screen the game reads them
    // every frame, so that nothing done on that screen reaches the aim.
    if (steps || IsGameSuspended()) ProcessKeyboard();

    CountLateSteps();
    if (steps) {
        // A recording that holds no step at all (stopped at once) shows none.
        if (EndPlaybackAfterItsLastStep()) return;
        if (!enhanced || replayFF) fpsInterpolate = 0;
        AnimationLoop();
        GameLoop();
        timerLag = 1;
    }
    GraphicsLoop();
    RefreshFrameRate();
    grafxTimer = curTimer;
    if (!replayFF && !replaySKIP.skipping) WaitForNextFrame();
    timerLag = 0;
    // Once the step's frames are shown (with "Enhanced FPS", the in-between
    // frame too), before the next step.
    if (!PREFS.EnhancedFPS() || fpsInterpolate) EndPlaybackAfterItsLastStep();
}

void GameScreen::Events() {
    if (MenuEvent() || applQUIT) MainMenus();
}

void EventLoop() {
    if (IsGameSuspended()) return;
    if (mainREPLAY.GetState() == kReplayPlaying) ReplayPlaybackKeys();
    if (KeyEvent(kKeyQ, kCommandKey) || KeyEvent(kKeyEscape, -1) || quitEVENT || heroINPUT.escape) ConfirmQuit();
    if (gamePAUSE) {
        UserInput input{};
        GetUserInput(&input);
        HandleWindowButton(&input);
        ClockClickWhilePaused();
    } else {
        HandleWindowButton(nullptr);
    }
}

void ConfirmQuit() {
    bool asked = false;
    if (mainREPLAY.GetState() == kReplayRecording) {
        APPL.SaveReplay();
        asked = true;
        if (!gameQUIT) return;
    }
    // A replay's game (played or recorded) has nothing of the player's to
    // lose: it ends without asking, as in the safe rooms.
    if (asked || heroFILE.replayActive || InSafeRoom()) {
        gameOVER = 1;
        return;
    }
    alertSCREEN.SetIDString("Quit Game");
    alertSCREEN.Open(
        "Are you sure you want to quit without saving?  To auto-save your progress, you must return to the Ante "
        "Room ll.");
}

void AnimationLoop() {
    if (IsGameSuspended()) return;
    if (!gamePAUSE) {
        CountDrawnStrengths();
        DoSideExit();
        TraceCall("SetSpriteOldRects");
        SetSpriteOldRects();
        AnimateEnemies();
        AnimateHero();
        AnimateHalvek();
        AnimateDoor();
        AnimateSwitches();
        AnimateRocks();
        AnimateLifts();
        // A recording stopped by the save question ends its game, unless a
        // story plays on; so does a playback stopped by a missing level.
        if (mainREPLAY.GetState() == kReplayStopped && !storyMODE) {
            mainREPLAY.Reset();
            gameOVER = 1;
        }
        // The step's mark in a sync trace: written while recording, checked
        // while playing.
        if (IsReplayActive()) AdvanceReplay_Trace(__FILE__, __LINE__, "AnimationLoop", "AdvanceReplay()");
        AnimateStatusGlows();
    }
    if (gameOVER) LeaveGame();
}

void GameLoop() {
    if (IsGameSuspended()) return;
    if (helpSYST.active) TrainingProcess();
    ProcessInputs();
    if (gamePAUSE) return;
    const int32_t aim = HERO.aimV + ReplayShort(heroINPUT.aimDelta);
    HERO.aimV = int16_t(aim < 0 ? 0 : aim > 479 ? 479 : aim);
    FireplaceStep();
    ActivateViewSprites(0);
    HealthCountdown();
    RefillLives();
    DayNightProcess();
    DeathDelayStep();
    HeroActions();
    CheckGenerators();
    MoveBricks();
    MoveRopes();
    MoveHero();
    MoveWeapons();
    MoveRocks();
    MoveEnemies();
    MoveTraps();
    MoveLifts();
    BounceLifts();
    CheckSpriteWarpExits();
    SetHeroReal();
    HeroCheckHits();
    AnimateLevelPieces();
    AnimateStoryText();
    PlaceRingOverHero();
    SettleHeroAfterStep();
}

void TrackLevelScrolling() {
    if (IsGameSuspended()) return;
    if (!fpsInterpolate && shakeCOUNT) shakeCOUNT--;
    const int passes = PREFS.EnhancedFPS() && !replayFF ? 1 : 2;
    for (int i = 0; i < passes; i++) {
        CheckHeroScroll(0);
        UpdateScrollView(0);
    }
}

void GraphicsLoop() {
    if (gamePAUSE) {
        FlushToScreen_VT();
        return;
    }
    TrackLevelScrolling();
    if (PREFS.skipFrames && timerLag > 1) {
        timerLag--;
        UpdateUndrawnFrame();
    } else {
        DrawGameView();
        if (mainREPLAY.GetState() == kReplayRecording) DrawRecordingIndicator();
        if (shakeCOUNT && shakeCOUNT % 2 == 0) ShakeView();
        FlushToScreen_VT();
    }
    if (!IsGameSuspended() && PREFS.EnhancedFPS()) fpsInterpolate = !fpsInterpolate;
}

void ResetFPSTimer() {
    curTimer = prevTimer = LocalMilliseconds();
    timerLag = 0;
}

uint64_t NextFrameDeadline() { return nextTime; }

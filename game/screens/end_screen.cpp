#include "game/screens/end_screen.h"

#include "engine/app/event_dispatch.h"
#include "engine/gl/gl_fader.h"
#include "engine/levels/level.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sound/music.h"
#include "engine/sound/sound_channel.h"
#include "engine/sprites/sprite_class.h"
#include "engine/text/string_classes.h"
#include "game/core/game_images.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/end_credits.h"
#include "game/screens/end_ship.h"
#include "game/screens/end_vars.h"
#include "game/screens/end_water.h"
#include "game/screens/help_system.h"
#include "game/screens/main_scenery.h"
#include "game/screens/preferences.h"
#include "game/view/clear_sprites.h"
#include "game/view/day_night.h"
#include "game/view/sky_drawing.h"
#include "platform/toolkit/drawing.h"

EndVars endVARS;

namespace {

constexpr int kWarmUpSteps = 100;
constexpr uint8_t kFadeStep = 4;
constexpr int16_t kFullBright = 255;
constexpr int16_t kSunRow = 440;
constexpr double kSkyDrift = -0.5;
constexpr const char* kSkies[kSkyPictures] = {"Sky/Day Sky", "Sky/Sunset Sky", "Sky/Night Sky", "Sky/Sunrise Sky"};

// Counts the animation steps, for what changes every second one.
uint32_t endSteps;

// The level's sky made anew for the ending: the four pictures at the full
// view, transitions and sky objects on, no scroll, a slow drift to the left.
void BuildEndingSky() {
    SkyMap& sky = mainLEVEL.skyMap;
    sky.Init();
    for (int i = 0; i < kSkyPictures; i++)
        if (sky.pictMap[i]) LoadImageRU3(kSkies[i], sky.pictMap[i], 0, 0, nullptr);
    sky.pictRect = mainRECT;
    sky.transitions = 1;
    sky.skyObjects = 1;
    sky.scrollH = sky.scrollV = 0;
    sky.driftH = kSkyDrift;
    sky.driftV = 0;
    sky.horizon = kSunRow;
}

// The ending's pictures: Halvek's sheet takes the foreground pixel map, the
// ship's sheet the Other Stuff one.
void LoadEndingSheets() {
    halvekPMAP = forePMAP;
    LoadImageRU3("The End/End Ship", otherPMAP, 0, 0, nullptr);
    LoadImageRU3("The End/End Ship (alpha)", GetPixMapAlpha(otherPMAP), 0, 0, nullptr);
    LoadImageRU3("Hero/Hero Animations Main", heroPMAP2, 0, 0, nullptr);
    LoadImageRU3("The End/Halvek", halvekPMAP, 0, 0, nullptr);
}

void StartCreditsMusic() {
    LoadMusicRU3(&mainMUSIC, "Credits");
    mainMUSIC.SetVolume(256);
    mainMUSIC.loop = 0;
    endVARS.musicStart = BufferedSoundChannel::GetTime();
    mainMUSIC.MaxVolume();
    PlayMusic(&mainMUSIC, 1);
}

void Fade() {
    EndVars& e = endVARS;
    if (e.fadeDirection > 0) {
        if (Brightness_GL() < kFullBright) Brighter_GL(kFadeStep);
        return;
    }
    Darker_GL(kFadeStep);
    mainMUSIC.SetVolume(Brightness_GL());
    if (Brightness_GL() == 0) e.endDone = 1;
}

}  // namespace

EndScreen::EndScreen() {
    useAllEvents = 1;
    SetName(PStr("EndScreen"));
}

void EndScreen::Open() {
    EndVars& e = endVARS;
    ClearSprites(0);
    StopLoopChannel(loopCHAN[1]);
    StartCreditsMusic();
    SetupCredits();

    levelEXTRA.ambientSounds = 0;
    mainLEVEL.SetXY(0, 0);
    BuildEndingSky();
    LoadEndingSheets();
    UpdateSkyColors(1);

    waterEdgesFIX = 1;
    SetupEndWater();
    EraseToWhite(backPMAP);
    e.skyLayer.sourceBounds = Rect{40, 0, 376, 640};
    e.skyLayer.destination = Rect{0, 0, 336, 640};
    e.skyLayer.Init(0);

    helpSYST.EnableAll();
    helpSYST.EndTraining();
    mainLEVEL.skyMap.skyObjects = 1;
    PlaceEndShip();

    endSteps = 0;
    // The sky's scroll counter is the main screen's too, and whatever a
    // screen shown before left in it would decide on which steps the sky
    // moves: the ending starts it afresh, so that a replay's ending scrolls
    // its sky on the same steps as the recording's did.
    scrollDelay = 0;
    e.endDone = 0;
    e.fadeDirection = 1;
    inputsLOCK = 0;
    e.musicClock = 0;
    e.creditsOn = 0;
    replayFF = 0;
    replaySKIP.skipRequested = 0;
}

void EndScreen::OpenEffect() {
    MinBright_GL();
    for (int i = 0; i < kWarmUpSteps; i++) AnimationLoop_End();
    GraphicsLoop_End();
    AdvanceScreenState();
}

void EndScreen::Main() {
    EndVars& e = endVARS;
    e.musicClock = int16_t(4.0 * (BufferedSoundChannel::GetTime() - e.musicStart));
    ProcessKeyboard();
    ProcessInputs();
    CountLateSteps();
    const uint8_t enhanced = PREFS.EnhancedFPS();
    if (!enhanced) fpsInterpolate = 0;
    if (!enhanced || fpsInterpolate) {
        AnimationLoop_End();
        GameLoop_End();
    }
    GraphicsLoop_End();
    RefreshFrameRate();
    grafxTimer = curTimer;
    WaitForNextFrame();
    timerLag = 0;
    if (e.endDone) CloseScreen();
}

void EndScreen::CloseEffect() { AdvanceScreenState(); }

void EndScreen::Close() {
    ClearSprites(0);
    endVARS.creditsOn = 0;
    DisposeMusic(&mainMUSIC);
    applQUIT = 0;
}

void AnimationLoop_End() {
    EndVars& e = endVARS;
    SetSpriteOldRects();
    AnimateStars();
    if (++endSteps % 2 == 0) {
        HERO.facing = int8_t(HERO.facing < 0 ? 1 : -1);
        HALVEK.base.step = int8_t(!HALVEK.base.step);
    }
    AnimateEndWater();
    AnimateEndShip();
    // From the first step at or past the mark: a step skipped by a slow
    // frame, or a clock that moved on in one jump, must not keep the
    // credits away for good.
    if (e.musicClock >= kCreditsStart) e.creditsOn = 1;
    if (e.creditsOn && e.creditsTop != 0) e.creditsTop--;
}

void GameLoop_End() {
    EndVars& e = endVARS;
    DayNightProcess();
    if (scrollDelay) {
        scrollDelay--;
    } else {
        e.skyLayer.Scroll(-1, 0);
        scrollDelay = 1;
    }
    Fade();
    if (AnyInput() || quitEVENT || applQUIT) e.fadeDirection = -1;
}

void GraphicsLoop_End() {
    const EndVars& e = endVARS;
    for (int k = 0; k < 2; k++) {
        const Rect& from = e.skyLayer.sourceStrip[k];
        if (from.right > from.left) CopyBits(scenePMAP, buildPMAP, &from, &e.skyLayer.destStrip[k], srcCopy, nullptr);
    }
    SetSpriteDrawRects_VT();
    DrawSunMoon();
    DrawEndWater(0);
    DrawEndShip();
    DrawFPS();
    FlushToScreen_VT();
    if (PREFS.EnhancedFPS()) fpsInterpolate = !fpsInterpolate;
}

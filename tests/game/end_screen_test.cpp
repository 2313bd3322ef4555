// The end screen on the sample data: the sea's strips, the credit lines,
// the ship's splashes, a golden frame, and the screen driven as the screen
// stack runs it on the virtual clock: it fades in, the credits rise from 26
// seconds into the music whether the music plays or not, and any input
// fades it out and closes it; and the telescope's view, which ends by
// itself.
#include "game/screens/end_screen.h"

#include <cstring>
#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/random.h"
#include "engine/gl/gl_fader.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/end_credits.h"
#include "game/screens/end_ship.h"
#include "game/screens/end_vars.h"
#include "game/screens/end_water.h"
#include "game/screens/preferences.h"
#include "game/screens/telescope.h"
#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "platform/toolkit/pixel_access.h"
#include "support/game_screen_fixture.h"
#include "support/pixel_hash.h"
#include "support/screen_driver.h"

namespace {

constexpr int16_t kSplash = 76;

std::vector<uint16_t> FramePixels() {
    std::vector<uint16_t> pixels;
    for (int v = 0; v < 480; v++)
        for (int h = 0; h < 640; h++) pixels.push_back(uint16_t(ReadPixel(*buildPMAP, h, v)));
    return pixels;
}

int ActiveSplashes() {
    int count = 0;
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++) count += BOSSPOW[i].base.on && BOSSPOW[i].base.action == kSplash;
    return count;
}

class EndScreenTest : public GameScreenTest {
public:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        foundTime = gameTIME;
        OpenGame("Ante Room ll");
        Frames(1);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            endSCREEN.Close();
            audioPREFS.musicOn = 1;
            CloseGame();
            // The ending's noon is not the next game's time of day.
            gameTIME = foundTime;
        }
        GameScreenTest::TearDown();
    }
    // The screen opened as the screen stack opens it, up to its first frame.
    static void OpenEnd() {
        PREFS.SetEnhancedFPS(0);  // a step every frame, 15 a second
        randomSEED = 0x5EED0001;
        gameTIME.Set(12, 0, 0);
        SetScreenState(kScreenOpening);
        endSCREEN.Open();
        endSCREEN.OpenEffect();
    }

private:
    Time foundTime;
};

TEST_F(EndScreenTest, TheSeaIsSixStripsOfTheMixedOceanEachWithItsOwnOscillator) {
    SetupEndWater();
    const EndVars& e = endVARS;
    EXPECT_EQ(e.oceanRect, (Rect{0, 20, 144, 660}));
    EXPECT_EQ(e.seaRect, (Rect{336, 0, 480, 640}));
    EXPECT_EQ(e.mixRect, (Rect{144, 20, 288, 660}));
    EXPECT_EQ(e.mirrorRect, (Rect{192, 0, 336, 640}));
    for (int j = 0; j < kRippleStrips; j++) {
        SCOPED_TRACE(j);
        EXPECT_EQ(e.rippleSrc[j], (Rect{int16_t(144 + 40 * j), 20, int16_t(184 + 40 * j), 660}));
        EXPECT_EQ(e.rippleDst[j], (Rect{int16_t(336 + 40 * j), 0, int16_t(376 + 40 * j), 640}));
        EXPECT_EQ(e.ripples[j].target, j + 1);
        EXPECT_EQ(e.ripples[j].strength, 256);
        EXPECT_EQ(e.ripples[j].velocity, 0);
    }
    AnimateEndWater();
    for (int j = 0; j < kRippleStrips; j++) EXPECT_NE(e.ripples[j].velocity, 0) << "every strip moves";
}

TEST_F(EndScreenTest, TheCreditsAreATwentySixLineThankYouOfNineEntries) {
    SetupCredits();
    ASSERT_EQ(storyTEXT.Size(), uint32_t(kCreditLines));
    EXPECT_EQ(endVARS.creditsTop, 480) << "below the view";
    std::vector<int> entries;
    for (uint32_t line = 0; line < storyTEXT.Size(); line++) {
        const uint8_t* text = storyTEXT[line].text;
        EXPECT_GT(text[0], 0) << "line " << line << " is written";
        if (text[0] > 0 && text[1] == 0xA5) entries.push_back(int(line));
    }
    // Two lines of thanks, then entries of 3, 2, 2, 2, 3, 3, 3, 2 and 4 lines.
    EXPECT_EQ(entries, (std::vector<int>{2, 5, 7, 9, 11, 14, 17, 20, 22}));
}

TEST_F(EndScreenTest, TheCreditsStartAtTheFirstStepPastTwentySixSecondsAndRiseToTheTop) {
    OpenEnd();
    EndVars& e = endVARS;
    e.creditsOn = 0;
    e.creditsTop = 480;
    e.musicClock = kCreditsStart - 1;
    AnimationLoop_End();
    EXPECT_EQ(e.creditsOn, 0);
    // A slow frame skipped the quarter second of the mark.
    e.musicClock = kCreditsStart + 1;
    AnimationLoop_End();
    EXPECT_EQ(e.creditsOn, 1);
    EXPECT_EQ(e.creditsTop, 479) << "one pixel a step";
    for (int i = 0; i < 600; i++) AnimationLoop_End();
    EXPECT_EQ(e.creditsTop, 0) << "and it stops with its top at the view's top";
}

TEST_F(EndScreenTest, SplashesNeedAFreeSlotAndAreGoneWithin48Steps) {
    OpenEnd();
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].base.on = 0;
    AnimationLoop_End();
    EXPECT_EQ(ActiveSplashes(), 2) << "two a step";

    // A full pool: no splash takes another effect's place.
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++) {
        BOSSPOW[i].base.on = 1;
        BOSSPOW[i].base.action = 0;
    }
    AnimationLoop_End();
    EXPECT_EQ(ActiveSplashes(), 0);
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].base.on = 0;

    AnimationLoop_End();
    SpriteVT* splash = nullptr;
    for (uint32_t i = 0; i < BOSSPOW.Size() && !splash; i++)
        if (BOSSPOW[i].base.on) splash = &BOSSPOW[i];
    ASSERT_NE(splash, nullptr);
    splash->color.alpha = 16;
    splash->shortA = 0;
    int steps = 0;
    while (splash->base.on && steps < 100) {
        AnimationLoop_End();
        steps++;
    }
    EXPECT_LE(steps, 48);
}

TEST_F(EndScreenTest, AFrameOfTheEndingMatchesItsGoldenPicture) {
    OpenEnd();
    GraphicsLoop_End();
    EXPECT_EQ(Fnv1a(FramePixels()), 3176016472u) << "the ending drawn anew: compare it by eye before taking a new hash";
}

TEST_F(EndScreenTest, ItFadesInRollsTheCreditsAndAnyKeyFadesItOutAndClosesIt) {
    struct Case {
        const char* what;
        uint8_t musicOn;
        bool deviceRefused;
    };
    // The refused device comes last: the sound is opened again after it.
    for (const Case& c : {Case{"with music", 1, false}, Case{"with music off", 0, false},
                          Case{"with the audio device refused", 1, true}}) {
        SCOPED_TRACE(c.what);
        audioPREFS.musicOn = c.musicOn;
        if (c.deviceRefused) {
            PlatformRefuseAudioDevice(true);
            CloseAudio();
        }
        OpenEnd();
        EXPECT_EQ(Brightness_GL(), 0) << "it opens from black";
        ScreenDriver driver(&endSCREEN);
        driver.Frames(64);
        EXPECT_EQ(Brightness_GL(), 255) << "4 levels a step";
        int frames = 64;
        while (!endVARS.creditsOn && frames < 600) {
            driver.Frame();
            frames++;
        }
        EXPECT_EQ(endVARS.creditsOn, 1);
        EXPECT_NEAR(frames * 66.666 / 1000.0, 26.0, 0.2) << "26 seconds into the music";
        const int16_t top = endVARS.creditsTop;
        driver.Frames(10);
        EXPECT_EQ(endVARS.creditsTop, top - 10);

        applQUIT = 1;
        driver.Key(kKeySpace);
        EXPECT_EQ(endVARS.fadeDirection, -1);
        int fading = 0;
        while (GetScreenState() == kScreenRunning && fading < 100) {
            driver.Frame();
            fading++;
        }
        EXPECT_EQ(GetScreenState(), kScreenClosing);
        EXPECT_LE(fading, 64);
        EXPECT_EQ(Brightness_GL(), 0);
        endSCREEN.CloseEffect();
        endSCREEN.Close();
        EXPECT_EQ(applQUIT, 0) << "a quit that left the ending does not end the program";
        EXPECT_EQ(endVARS.creditsOn, 0);
    }
    PlatformRefuseAudioDevice(false);
    CloseAudio();
    NormBright_GL();
}

TEST_F(EndScreenTest, TheTelescopeViewEndsByItselfAfter500TicksAndGivesThePictureBack) {
    const std::vector<uint16_t> before = FramePixels();
    const uint32_t start = PlatformTickCount();
    LookTelescope();
    const uint32_t took = PlatformTickCount() - start;
    // 500 ticks of stars, the fade-out 8 levels a tick, and the fades to
    // and from the view around it.
    EXPECT_GE(took, uint32_t(kTelescopeTicks + 255 / 8));
    EXPECT_LT(took, uint32_t(kTelescopeTicks + 255 / 8 + 200));
    EXPECT_TRUE(FramePixels() == before) << "the game's picture comes back";
    EXPECT_EQ(Brightness_GL(), 255);
}

}  // namespace

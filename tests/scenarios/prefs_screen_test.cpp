// The preferences screen over the main screen, worked by the player's hands:
// "Options" opens it; each control either acts the moment it is clicked or
// waits for Save; Save writes the preferences file and reading it back gives
// the values; Cancel reads the file again and switches the display back but
// leaves the sound and music as the clicks left them; Defaults clears the
// rewards in memory; "Use Full Screen" follows the display; Escape cancels,
// Return and the keypad Enter save wherever the focus is.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/app/audio_prefs.h"
#include "engine/app/main_prefs.h"
#include "engine/gui/control_navigation.h"
#include "engine/input/joystick_actions.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sound/al_sources.h"
#include "game/core/input_devices.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/screens/game_cursor.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_scenery.h"
#include "game/screens/preferences.h"
#include "game/screens/prefs_screen.h"
#include "platform/events.h"
#include "platform/joysticks.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
#include "support/screen_driver.h"

namespace {

// The main screen has faded in and takes clicks from this frame on.
constexpr int kReadyFrame = 3;
// Frames for a key's press request to end in a click.
constexpr int kPressFrames = 3;

Point BoxCentre(const ControlGL& box) { return Point{int16_t(box.rect.top + 8), int16_t(box.rect.left + 8)}; }

class PrefsScreenTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        // The main screen then takes input every frame, as a click needs.
        PREFS.enhancedFPS = 0;
        savedPrefs = PREFS;
        savedMain = mainPREFS;
        savedAudio = audioPREFS;
        savedFull = IsFullScreen();
        prefsNEW = 0;
        SetGameMouse(Point{200, 100});
    }
    void TearDown() override {
        if (prefsSCREEN.IsOpen()) prefsSCREEN.Close();
        if (PREFS.hardwareCursor != savedPrefs.hardwareCursor) ToggleHardwareCursor(savedPrefs.hardwareCursor);
        PREFS = savedPrefs;
        mainPREFS = savedMain;
        audioPREFS = savedAudio;
        if (IsFullScreen() != savedFull) FullScreenMode(savedFull);
        std::remove(mainPREFS.FilePath().c_str());
        prefsNEW = 0;
        PlatformResetEvents();
        ScenarioTest::TearDown();
    }

    // The main screen run until it is ready, the work done on it by the
    // player's hands, then the main screen closed.
    static void OnMainScreen(const std::function<void(ScreenDriver&)>& work) {
        bool done = false;
        RunMainScreen([&](int frame) {
            if (frame < kReadyFrame) return true;
            if (!done) {
                ScreenDriver driver;
                work(driver);
                done = true;
            }
            return false;
        });
        ASSERT_TRUE(done);
    }
    static void OpenOptions(ScreenDriver& driver) {
        driver.Click(CentreOf(mainButton[4].rect));
        ASSERT_TRUE(prefsSCREEN.IsOpen()) << "Options opens the preferences";
    }
    static void Press(ScreenDriver& driver, uint8_t key) {
        driver.Key(key);
        driver.Frames(kPressFrames);
    }
    static void ClickButton(ScreenDriver& driver, int button) {
        driver.Click(CentreOf(prefsSCREEN.buttons[button].rect));
        driver.Frames(1);
    }

    Preferences savedPrefs{};
    MainPrefs savedMain;
    AudioPrefs savedAudio;
    uint8_t savedFull = 0;
    // The main screen on a day of no holiday.
    OrdinaryDay ordinaryDay;
};

// Options opens the screen in front, with the stored values shown and the
// focus on Save; closing it puts the focus back on Options.
TEST_F(PrefsScreenTest, OptionsOpensItInFrontShowingTheStoredValues) {
    PREFS.showFPS = 1;
    PREFS.skyObjects = 0;
    mainPREFS.SetGraphics2DMode(2);
    audioPREFS.musicVol = 100;
    OnMainScreen([&](ScreenDriver& driver) {
        OpenOptions(driver);
        EXPECT_EQ(ScreenDriver::Front(), &prefsSCREEN);
        EXPECT_EQ(ScreenDriver::Focus(), &prefsSCREEN.buttons[PrefsScreen::kSave]);
        EXPECT_EQ(prefsSCREEN.frameRateBoxes[2].value, 1);
        EXPECT_EQ(prefsSCREEN.scalingBoxes[2].value, 0);
        EXPECT_EQ(prefsSCREEN.graphicsRadios[0].value + prefsSCREEN.graphicsRadios[1].value, 0);
        EXPECT_EQ(prefsSCREEN.graphicsRadios[2].value, 1);
        EXPECT_EQ(prefsSCREEN.volumeSliders[PrefsScreen::kMusic].value, 100);
        EXPECT_EQ(prefsSCREEN.fullScreenBox.value, IsFullScreen());

        driver.Frames(2);
        ASSERT_TRUE(ScreenDriver::Screenshot(BuildFolder() + "/screenshot-preferences.png"));
        Press(driver, kKeyEscape);
        EXPECT_FALSE(prefsSCREEN.IsOpen());
        EXPECT_EQ(ScreenDriver::Focus(), &mainButton[4]);
    });
}

// Each control clicked once: what acts at once is stored (and done) at the
// click; the rest is stored only by Save.
TEST_F(PrefsScreenTest, EachControlActsAtOnceOrWaitsForSave) {
    PrefsScreen& s = prefsSCREEN;
    struct Row {
        const char* what;
        ControlGL* control;
        Point (*where)(const ControlGL&);
        std::function<int()> stored;
        bool atOnce;
    };
    const auto sliderAtThreeQuarters = [](const ControlGL& c) {
        return Point{CentreOf(c.rect).v, int16_t(c.hotRect.left + (c.hotRect.right - c.hotRect.left) * 3 / 4)};
    };
    const Row rows[] = {
        {"Use Full Screen", &s.fullScreenBox, BoxCentre, [] { return int(IsFullScreen()); }, true},
        {"Sound", &s.audioBoxes[0], BoxCentre, [] { return int(audioPREFS.soundOn); }, true},
        {"Music", &s.audioBoxes[1], BoxCentre, [] { return int(audioPREFS.musicOn); }, true},
        {"sound volume", &s.volumeSliders[0], sliderAtThreeQuarters, [] { return int(audioPREFS.soundVol); }, true},
        {"music volume", &s.volumeSliders[1], sliderAtThreeQuarters, [] { return int(audioPREFS.musicVol); }, true},
        {"Smooth Graphics", &s.graphicsRadios[2], BoxCentre, [] { return int(mainPREFS.Graphics2DMode() == 2); }, true},
        {"Sharp Graphics", &s.graphicsRadios[0], BoxCentre, [] { return int(mainPREFS.Graphics2DMode() == 0); }, true},
        {"Hardware Cursor", &s.hardwareCursorBox, BoxCentre, [] { return int(PREFS.hardwareCursor); }, true},
        {"Show Intro Screens", &s.showBoxes[0], BoxCentre, [] { return int(PREFS.showIntros); }, false},
        {"Show Replay Info", &s.showBoxes[1], BoxCentre, [] { return int(PREFS.showReplayInfo); }, false},
        {"Enhanced 30 FPS", &s.frameRateBoxes[0], BoxCentre, [] { return int(PREFS.enhancedFPS); }, false},
        {"Frame Skipping", &s.frameRateBoxes[1], BoxCentre, [] { return int(PREFS.skipFrames); }, false},
        {"Show Current FPS", &s.frameRateBoxes[2], BoxCentre, [] { return int(PREFS.showFPS); }, false},
        {"Smooth Scaling", &s.scalingBoxes[0], BoxCentre, [] { return int(PREFS.smoothScaling); }, false},
        {"Sprite Shadows", &s.scalingBoxes[1], BoxCentre, [] { return int(PREFS.spriteShadows); }, false},
        {"Show Sky Objects", &s.scalingBoxes[2], BoxCentre, [] { return int(PREFS.skyObjects); }, false},
    };
    audioPREFS.soundOn = audioPREFS.musicOn = 1;
    audioPREFS.soundVol = audioPREFS.musicVol = 10;
    mainPREFS.SetGraphics2DMode(1);
    for (const Row& row : rows) {
        OnMainScreen([&](ScreenDriver& driver) {
            const uint8_t cursorKind = PREFS.hardwareCursor;
            OpenOptions(driver);
            const int before = row.stored();
            driver.Click(row.where(*row.control));
            const int clicked = row.control->value;
            EXPECT_NE(clicked, before) << row.what << ": the click changes the control";
            EXPECT_EQ(row.stored(), row.atOnce ? clicked : before) << row.what << ": stored at the click";
            Press(driver, kKeyReturn);
            EXPECT_FALSE(prefsSCREEN.IsOpen()) << row.what;
            EXPECT_EQ(row.stored(), clicked) << row.what << ": stored by Save";
            if (PREFS.hardwareCursor != cursorKind) {
                EXPECT_EQ(CursorVisibleRU3(), 1) << "the cursor handed over to the other kind stays shown";
                ToggleHardwareCursor(cursorKind);
            }
        });
        PREFS = savedPrefs;
        audioPREFS.soundOn = audioPREFS.musicOn = 1;
        audioPREFS.soundVol = audioPREFS.musicVol = 10;
        mainPREFS.SetGraphics2DMode(1);
        if (IsFullScreen() != savedFull) FullScreenMode(savedFull);
    }
}

// Sound off stops the loop and disables its slider; on starts the loop
// again at once. Music off stops the music; on plays it again.
TEST_F(PrefsScreenTest, SoundAndMusicSwitchAtOnce) {
    if (!AudioIsOpen()) GTEST_SKIP() << "no audio device";
    audioPREFS.soundOn = audioPREFS.musicOn = 1;
    ALSound* const loopWas = loopSND[0];
    loopSND[0] = &windSnd;
    OnMainScreen([&](ScreenDriver& driver) {
        OpenOptions(driver);
        PrefsScreen& s = prefsSCREEN;
        driver.Click(BoxCentre(s.audioBoxes[0]));
        EXPECT_EQ(s.volumeSliders[0].enabled, 0);
        EXPECT_FALSE(ALSourcePlaying(loopCHAN[0]));
        driver.Click(BoxCentre(s.audioBoxes[0]));
        EXPECT_EQ(s.volumeSliders[0].enabled, 1);
        EXPECT_TRUE(ALSourcePlaying(loopCHAN[0]));
        EXPECT_TRUE(ChannelIsPlayingSound(loopCHAN[0], &windSnd));

        driver.Click(BoxCentre(s.audioBoxes[1]));
        EXPECT_EQ(s.volumeSliders[1].enabled, 0);
        EXPECT_FALSE(mainMUSIC.Playing());
        driver.Click(BoxCentre(s.audioBoxes[1]));
        EXPECT_TRUE(mainMUSIC.Playing());
        Press(driver, kKeyEscape);
    });
    loopSND[0] = loopWas;
}

// Save writes the file; reading it back gives what the screen showed.
TEST_F(PrefsScreenTest, SaveWritesTheFileThatReadsBackToTheValues) {
    std::remove(mainPREFS.FilePath().c_str());
    audioPREFS.soundOn = 1;
    Preferences shown{};
    MainPrefs shownMain;
    OnMainScreen([&](ScreenDriver& driver) {
        OpenOptions(driver);
        PrefsScreen& s = prefsSCREEN;
        for (CheckboxGL* box : {&s.frameRateBoxes[1], &s.frameRateBoxes[2], &s.scalingBoxes[1], &s.showBoxes[0]})
            driver.Click(BoxCentre(*box));
        driver.Click(BoxCentre(s.graphicsRadios[0]));
        const Rect& travel = s.volumeSliders[0].hotRect;
        driver.Click(Point{CentreOf(travel).v, int16_t(travel.left + (travel.right - travel.left) / 4)});
        Press(driver, kKeyReturn);
        EXPECT_FALSE(s.IsOpen());
        shown = PREFS;
        shownMain = mainPREFS;
    });
    const AudioPrefs shownAudio = audioPREFS;
    EXPECT_NEAR(shownAudio.soundVol, 255 / 4, 3);
    PREFS = Preferences{};
    mainPREFS.SetGraphics2DMode(1);
    audioPREFS.soundVol = 0;
    LoadPreferences();
    EXPECT_EQ(prefsNEW, 0) << "the file was written";
    EXPECT_EQ(PREFS.skipFrames, shown.skipFrames);
    EXPECT_EQ(PREFS.skipFrames, uint8_t(!savedPrefs.skipFrames));
    EXPECT_EQ(PREFS.showFPS, uint8_t(!savedPrefs.showFPS));
    EXPECT_EQ(PREFS.spriteShadows, uint8_t(!savedPrefs.spriteShadows));
    EXPECT_EQ(PREFS.showIntros, uint8_t(!savedPrefs.showIntros));
    EXPECT_EQ(PREFS.smoothScaling, shown.smoothScaling);
    EXPECT_EQ(PREFS.hardwareCursor, shown.hardwareCursor);
    EXPECT_EQ(mainPREFS.Graphics2DMode(), 0);
    EXPECT_EQ(mainPREFS.FullScreen(), shownMain.FullScreen());
    EXPECT_EQ(audioPREFS.soundVol, shownAudio.soundVol);
}

// Cancel reads the file again: the flags and the graphics mode as stored,
// the display switched back; the sound and music stay as the clicks left
// them although the stored switches read on again.
TEST_F(PrefsScreenTest, CancelReadsTheFileAgainButLeavesTheAudioAsItWas) {
    audioPREFS.soundOn = audioPREFS.musicOn = 1;
    mainPREFS.SetGraphics2DMode(1);
    mainPREFS.SetFullScreenMode(IsFullScreen());
    SavePreferences();
    const Preferences stored = PREFS;
    OnMainScreen([&](ScreenDriver& driver) {
        OpenOptions(driver);
        PrefsScreen& s = prefsSCREEN;
        driver.Click(BoxCentre(s.graphicsRadios[2]));
        driver.Click(BoxCentre(s.frameRateBoxes[2]));
        driver.Click(BoxCentre(s.fullScreenBox));
        driver.Click(BoxCentre(s.audioBoxes[1]));
        ASSERT_EQ(mainPREFS.Graphics2DMode(), 2);
        ASSERT_NE(IsFullScreen(), savedFull);
        ClickButton(driver, PrefsScreen::kCancel);
        EXPECT_FALSE(s.IsOpen());
        EXPECT_EQ(mainPREFS.Graphics2DMode(), 1) << "the stored mode, at once";
        EXPECT_EQ(IsFullScreen(), savedFull) << "the display switched back";
        EXPECT_EQ(PREFS.showFPS, stored.showFPS);
        EXPECT_EQ(audioPREFS.musicOn, 1) << "read from the file";
        if (AudioIsOpen()) {
            EXPECT_FALSE(mainMUSIC.Playing()) << "the music stays off";
        }
    });
}

// Cancel before anything was ever saved: every default, full screen (the
// engine's default) switched on, and the file still missing marked again.
TEST_F(PrefsScreenTest, CancelWithoutAFileGivesTheDefaults) {
    std::remove(mainPREFS.FilePath().c_str());
    if (IsFullScreen()) FullScreenMode(0);
    mainPREFS.SetGraphics2DMode(0);
    PREFS.showFPS = 1;
    OnMainScreen([&](ScreenDriver& driver) {
        OpenOptions(driver);
        ClickButton(driver, PrefsScreen::kCancel);
        EXPECT_FALSE(prefsSCREEN.IsOpen());
    });
    EXPECT_EQ(PREFS.showFPS, 0);
    EXPECT_EQ(PREFS.enhancedFPS, 1);
    EXPECT_EQ(mainPREFS.Graphics2DMode(), 1);
    EXPECT_EQ(mainPREFS.FullScreen(), 1);
    EXPECT_EQ(IsFullScreen(), 1);
    EXPECT_EQ(prefsNEW, 1);
}

// Defaults resets the stored preferences at once, the rewards included,
// and keeps the screen open; Save then writes them so, while Cancel after
// Defaults leaves everything as the file has it.
TEST_F(PrefsScreenTest, DefaultsClearsTheRewardsInMemory) {
    for (const bool save : {true, false}) {
        PREFS.sepiaUnlock = PREFS.mirrorUnlock = PREFS.grayscaleUnlock = PREFS.blackWhiteUnlock = 1;
        PREFS.showFPS = 1;
        mainPREFS.SetGraphics2DMode(2);
        SavePreferences();
        OnMainScreen([&](ScreenDriver& driver) {
            OpenOptions(driver);
            ClickButton(driver, PrefsScreen::kDefaults);
            EXPECT_TRUE(prefsSCREEN.IsOpen());
            EXPECT_EQ(PREFS.sepiaUnlock + PREFS.mirrorUnlock + PREFS.grayscaleUnlock + PREFS.blackWhiteUnlock, 0);
            EXPECT_EQ(PREFS.showFPS, 0);
            EXPECT_EQ(mainPREFS.Graphics2DMode(), 1);
            EXPECT_EQ(prefsSCREEN.graphicsRadios[1].value, 1);
            EXPECT_EQ(prefsSCREEN.frameRateBoxes[2].value, 0);
            ClickButton(driver, save ? PrefsScreen::kSave : PrefsScreen::kCancel);
        });
        PREFS.sepiaUnlock = 0;
        LoadPreferences();
        EXPECT_EQ(PREFS.sepiaUnlock, save ? 0 : 1) << "saved " << save;
        EXPECT_EQ(PREFS.mirrorUnlock, save ? 0 : 1) << "saved " << save;
        EXPECT_EQ(mainPREFS.Graphics2DMode(), save ? 1 : 2) << "saved " << save;
    }
}

// A display switched by other means while the screen is open shows in
// "Use Full Screen" on the next frame.
TEST_F(PrefsScreenTest, UseFullScreenFollowsTheDisplay) {
    OnMainScreen([&](ScreenDriver& driver) {
        OpenOptions(driver);
        const uint8_t was = IsFullScreen();
        FullScreenMode(uint8_t(!was));
        driver.Frame();
        EXPECT_EQ(prefsSCREEN.fullScreenBox.value, !was);
        Press(driver, kKeyEscape);
    });
}

// The keys press Cancel or Save wherever the focus is: a box clicked
// before the key is kept by Return and Enter, dropped by Escape.
TEST_F(PrefsScreenTest, EscapeCancelsReturnAndEnterSave) {
    const struct {
        uint8_t key;
        bool saves;
    } cases[] = {{kKeyEscape, false}, {kKeyReturn, true}, {kKeyKeypadEnter, true}};
    for (const auto& c : cases) {
        PREFS.showFPS = 0;
        SavePreferences();
        OnMainScreen([&](ScreenDriver& driver) {
            OpenOptions(driver);
            driver.Click(BoxCentre(prefsSCREEN.frameRateBoxes[2]));
            SnapMouseToControl(&prefsSCREEN.scalingBoxes[0]);
            Press(driver, c.key);
            EXPECT_FALSE(prefsSCREEN.IsOpen()) << int(c.key);
            EXPECT_EQ(PREFS.showFPS, c.saves ? 1 : 0) << int(c.key);
        });
        LoadPreferences();
        EXPECT_EQ(PREFS.showFPS, c.saves ? 1 : 0) << int(c.key) << ": the file";
    }
}

// A joystick works the screen: its buttons bound to up, left, down and
// action move the focus along the links (up from Save to "Show Sky
// Objects", left to "Smooth Graphics", down to Defaults) and press the
// control that has it. The buttons are bound once the main screen is up:
// its roster scan reads every hero's file, and each file read puts that
// hero's joystick bindings in place.
TEST_F(PrefsScreenTest, AJoystickMovesTheFocusAndPresses) {
    PlatformAddScriptedJoystick("Pad", kActionCount, 0, 0, 0);
    InitInputDevices();
    PREFS.skyObjects = 1;
    PREFS.sepiaUnlock = 1;
    OnMainScreen([&](ScreenDriver& driver) {
        for (int32_t action : {kActionUp, kActionDown, kActionLeft, kActionAction})
            OpenJoystickAction(0, uint16_t(action), 0, action);
        OpenOptions(driver);
        PrefsScreen& s = prefsSCREEN;
        driver.Button(0, kActionUp);
        EXPECT_EQ(ScreenDriver::Focus(), &s.scalingBoxes[2]);
        driver.Button(0, kActionAction);
        driver.Frames(kPressFrames);
        EXPECT_EQ(s.scalingBoxes[2].value, 0);
        driver.Button(0, kActionLeft);
        EXPECT_EQ(ScreenDriver::Focus(), &s.graphicsRadios[2]);
        driver.Button(0, kActionDown);
        EXPECT_EQ(ScreenDriver::Focus(), &s.buttons[PrefsScreen::kDefaults]);
        driver.Button(0, kActionAction);
        driver.Frames(kPressFrames);
        EXPECT_TRUE(s.IsOpen());
        EXPECT_EQ(PREFS.sepiaUnlock, 0) << "Defaults pressed";
        Press(driver, kKeyEscape);
    });
    CloseJoystickActions(-1);
    PlatformRemoveScriptedJoysticks();
    InitInputDevices();
    SetInputMode(0);
}

}  // namespace

// An overlay over the running game, worked by the player's hands: the test
// overlay's controls clicked, typed into and steered with a joystick over
// "Ante Room ll", the game waiting meanwhile and going on as if nothing had
// happened once the overlay closed with its result.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/joystick_actions.h"
#include "game/core/game_fonts.h"
#include "game/core/game_suspension.h"
#include "game/core/input_devices.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_script.h"
#include "support/build_folder.h"
#include "support/screen_driver.h"
#include "support/test_overlay.h"

namespace {

constexpr int kStepsBefore = 12;
constexpr int kStepsAfter = 20;

class OverlayControls : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }
    void TearDown() override {
        PlatformRemoveScriptedJoysticks();
        InitInputDevices();
        PlatformResetEvents();
        SetInputMode(0);
    }
    // The state after the steps before, an overlay's time, and the steps
    // after; the overlay is worked by `work` (none: the game plays on).
    static uint64_t Play(const std::function<void(GameHarness&)>& work) {
        GameHarness game;
        game.OpenLevel("Ante Room ll");
        for (int i = 0; i < kStepsBefore; i++) game.Step(kStepRight);
        if (work) work(game);
        for (int i = 0; i < kStepsAfter; i++) game.Step(kStepRight);
        return GameHarness::StateHash();
    }
    // Within a pixel: the window maps game points to its own and back.
    static void ExpectMouseAt(int16_t h, int16_t v) {
        const Point mouse = GetGameMouse();
        EXPECT_LE(std::abs(mouse.h - h), 1) << "mouse at " << mouse.h << ", " << mouse.v;
        EXPECT_LE(std::abs(mouse.v - v), 1) << "mouse at " << mouse.h << ", " << mouse.v;
    }
};

TEST_F(OverlayControls, TheTestOverlayIsWorkedByMouseKeysAndJoystickWhileTheGameWaits) {
    PlatformAddScriptedJoystick("Pad", 4, 0, 0, 1);
    InitInputDevices();
    const uint64_t undisturbed = Play(nullptr);

    const uint64_t worked = Play([](GameHarness&) {
        const uint64_t before = GameHarness::StateHash();
        mainGUI.textFieldFont = gillsansFONT;
        TestOverlay overlay;
        overlay.Open();
        ScreenDriver driver(&gameSCREEN);
        driver.Frame();
        EXPECT_TRUE(IsGameSuspended());
        ASSERT_EQ(ScreenDriver::OpenOverlays(), std::vector<ScreenGL*>{&overlay});
        EXPECT_EQ(ScreenDriver::Front(), &overlay);

        // The keys move the focus from the check box to the radio button
        // and press it; the mouse stays where it was.
        const Point mouse = GetGameMouse();
        driver.Key(kKeyDownArrow);
        EXPECT_EQ(ScreenDriver::Focus(), &overlay.radio);
        driver.Key(kKeyReturn);
        EXPECT_EQ(overlay.radio.value, 1);
        EXPECT_EQ(GetGameMouse(), mouse);

        // The mouse: the check box, the slider, the text field and a line
        // of the list.
        driver.Click(Point{70, 150});
        EXPECT_EQ(overlay.box.value, 1);
        driver.Click(Point{132, 244});
        EXPECT_EQ(overlay.slider.value, 127);
        driver.Click(Point{163, 200});
        EXPECT_EQ(selectedCONTROL, &overlay.field);
        EXPECT_EQ(ScreenDriver::Focus(), &overlay.field);

        // The keys type into the field that has the focus.
        driver.Key(kKeyA);
        driver.Key(kKeyB);
        driver.Key(kKeyLeftArrow);
        driver.Key(kKeyX);
        EXPECT_EQ(overlay.field.text, "axb");
        EXPECT_EQ(overlay.field.caret, 2);

        driver.Click(Point{235, 200});
        EXPECT_EQ(overlay.list.selected, 2);
        EXPECT_EQ(ScreenDriver::Focus(), &overlay.list);

        // The joystick steps through the list line by line, the mouse
        // following just right of each line's text, and presses.
        driver.Hat(0, kHatDown);
        EXPECT_EQ(InputMode(), 1);
        EXPECT_EQ(overlay.list.navEntry, 3);
        ExpectMouseAt(int16_t(140 + overlay.list.entries[3]->textWidth + 24), 260);
        driver.Button(0, 0);
        EXPECT_EQ(overlay.list.selected, 3);
        driver.Hat(0, kHatDown);
        driver.Hat(0, kHatDown);
        EXPECT_EQ(overlay.list.navEntry, 5);
        // Out of its last line to its down arrow, then on to OK.
        driver.Hat(0, kHatDown);
        EXPECT_EQ(ScreenDriver::Focus(), &overlay.list.arrows[1]);
        ExpectMouseAt(360, 300);
        driver.Button(0, 0);
        EXPECT_EQ(overlay.list.top, 1);

        // The picture of every control and the cursor, for the eye.
        driver.Frames(2);
        ASSERT_TRUE(
            ScreenDriver::Screenshot(BuildFolder() + "/screenshot-overlay-controls.png"));
        EXPECT_EQ(GameHarness::StateHash(), before) << "nothing moved while the overlay was up";

        driver.Hat(0, kHatDown);
        EXPECT_EQ(ScreenDriver::Focus(), &overlay.ok);
        ExpectMouseAt(int16_t(490 - 13), 353);
        driver.Button(0, 0);
        EXPECT_EQ(overlay.IsOpen(), 0);
        EXPECT_EQ(overlay.justClosed, 1);
        EXPECT_EQ(overlay.GetResultString(), "OK");
        EXPECT_EQ(AnyScreenOpen(), 0);
        EXPECT_EQ(GameHarness::StateHash(), before);
        mainGUI.textFieldFont = nullptr;
    });
    EXPECT_EQ(worked, undisturbed) << "the game resumed where it waited";
}

}  // namespace

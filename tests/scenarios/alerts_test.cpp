// The game's alerts over a running game. Escape outside the safe rooms asks
// "Quit Game" over the dimmed, waiting game: "Cancel", by a click, by
// Escape or by a joystick, goes back to the game as it was, and "Quit" ends
// the game but not the program. Help notes stack a little lower and to the
// right, only the front one answers, each frees itself as it closes, and a
// training note closed with "Skip Help Screens" ticked ends the training.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/event_dispatch.h"
#include "engine/input/joystick_actions.h"
#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/game_suspension.h"
#include "game/core/input_devices.h"
#include "game/screens/alert_screen.h"
#include "game/screens/game_cursor.h"
#include "game/screens/help_box.h"
#include "game/screens/help_system.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/scratch_folder.h"
#include "support/screen_driver.h"

namespace {

constexpr int kStepsBefore = 8;
constexpr int kStepsAfter = 16;
// A room that is not one of the safe rooms, which quit without asking.
constexpr const char* kRoom = "Workshop";
// The scripted pad: four buttons and a hat, whose directions are virtual
// elements 4 (up) to 11 clockwise.
constexpr uint16_t kHatLeftElement = 10;
constexpr uint16_t kHatRightElement = 6;

class Alerts : public ScenarioTest {
protected:
    void TearDown() override {
        CloseJoystickActions(-1);
        PlatformRemoveScriptedJoysticks();
        InitInputDevices();
        PlatformResetEvents();
        SetInputMode(0);
        gameOVER = 0;
    }

    // A pad whose hat moves left and right and whose first button is the
    // action.
    static void OpenPad() {
        PlatformAddScriptedJoystick("Pad", 4, 0, 0, 1);
        InitInputDevices();
        OpenJoystickAction(0, kHatLeftElement, 0, kActionLeft);
        OpenJoystickAction(0, kHatRightElement, 0, kActionRight);
        OpenJoystickAction(0, 0, 0, kActionAction);
    }

    // The state after the steps before, the alerts' time (`emptySteps` steps
    // without input when nothing is worked), and the steps after.
    static uint64_t Play(const std::function<void(GameHarness&)>& work, int emptySteps) {
        GameHarness game;
        game.OpenLevel(kRoom);
        for (int i = 0; i < kStepsBefore; i++) game.Step(kStepRight);
        game.Step(0);
        if (work)
            work(game);
        else
            for (int i = 0; i < emptySteps; i++) game.Step(0);
        for (int i = 0; i < kStepsAfter; i++) game.Step(kStepLeft);
        return GameHarness::StateHash();
    }

    static AlertScreen* Front() { return static_cast<AlertScreen*>(ScreenDriver::Front()); }
    static Point Centre(const ControlGL& control) { return CentreOf(control.rect); }
};

// Each "Quit Game" opens in the frame of its Escape, which still carries a
// game step; nothing moves after that while the alert is up.
TEST_F(Alerts, QuitGameAsksOverTheWaitingGameAndCancelGoesBackToItAsItWas) {
    OpenPad();
    constexpr int kOpenings = 4;
    const uint64_t undisturbed = Play(nullptr, kOpenings);
    const uint64_t worked = Play(
        [](GameHarness&) {
            ScreenDriver driver(&gameSCREEN);
            const auto expectAsked = [](const char* how) {
                ASSERT_EQ(ScreenDriver::OpenOverlays(), std::vector<ScreenGL*>{&alertSCREEN}) << how;
                EXPECT_TRUE(IsGameSuspended()) << how;
                EXPECT_EQ(alertSCREEN.GetIDString(), "Quit Game");
                EXPECT_EQ(alertSCREEN.buttons[0].GetTitle(), "Quit");
                EXPECT_EQ(alertSCREEN.buttons[1].GetTitle(), "Cancel");
                EXPECT_EQ(alertSCREEN.buttons[1].visible, 1);
                EXPECT_EQ(alertSCREEN.skipHelpBox.visible, 0);
            };
            const auto expectCancelled = [](uint64_t asked, const char* how) {
                EXPECT_EQ(AnyScreenOpen(), 0) << how;
                EXPECT_EQ(alertSCREEN.justClosed, 1) << how;
                EXPECT_EQ(alertSCREEN.GetResultString(), "Cancel") << how;
                EXPECT_EQ(gameOVER, 0) << how;
                EXPECT_EQ(quitEVENT, 0) << how;
                EXPECT_EQ(applQUIT, 0) << how << ": the program holds no quit";
                EXPECT_EQ(GameHarness::StateHash(), asked) << how << ": nothing moved meanwhile";
            };

            driver.Key(kKeyEscape);
            expectAsked("Escape");
            EXPECT_EQ(ScreenDriver::Focus(), &alertSCREEN.buttons[0]) << "the focus starts on Quit";
            uint64_t asked = GameHarness::StateHash();
            driver.Frames(3);
            ASSERT_TRUE(ScreenDriver::Screenshot(BuildFolder() + "/screenshot-quit-game.png"));
            driver.Click(Centre(alertSCREEN.buttons[1]));
            expectCancelled(asked, "a click on Cancel");

            driver.Key(kKeyEscape);
            expectAsked("Escape again");
            asked = GameHarness::StateHash();
            driver.Key(kKeyEscape);
            expectCancelled(asked, "Escape presses Cancel");

            driver.Key(kKeyEscape);
            expectAsked("Escape for the pad");
            asked = GameHarness::StateHash();
            driver.Hat(0, kHatLeft);
            EXPECT_EQ(ScreenDriver::Focus(), &alertSCREEN.buttons[1]) << "the hat moves the focus left to Cancel";
            driver.Hat(0, kHatLeft);
            EXPECT_EQ(ScreenDriver::Focus(), &alertSCREEN.buttons[1]) << "and no further";
            driver.Hat(0, kHatRight);
            EXPECT_EQ(ScreenDriver::Focus(), &alertSCREEN.buttons[0]) << "right, back to Quit";
            driver.Hat(0, kHatLeft);
            driver.Button(0, 0);
            expectCancelled(asked, "the pad's button presses Cancel");

            // Closing the window asks too; Cancel forgets the request.
            quitEVENT = 1;
            driver.Frames(2);
            expectAsked("the window's close box");
            asked = GameHarness::StateHash();
            driver.Click(Centre(alertSCREEN.buttons[1]));
            expectCancelled(asked, "Cancel after the close box");
        },
        kOpenings);
    EXPECT_EQ(worked, undisturbed) << "the game went on as if never asked";

    GameHarness game;
    game.OpenLevel(kRoom);
    game.Step(0);
    ScreenDriver driver(&gameSCREEN);
    quitEVENT = 1;
    driver.Frame();
    ASSERT_EQ(AnyScreenOpen(), 1);
    driver.Key(kKeyReturn);
    EXPECT_EQ(alertSCREEN.GetResultString(), "Quit");
    EXPECT_EQ(gameOVER, 1) << "Quit ends the game";
    EXPECT_EQ(quitEVENT, 0) << "but not the program";
    EXPECT_EQ(applQUIT, 0);
    driver.Frame();
    EXPECT_EQ(GetScreenState(), kScreenClosing);
}

// Escape stops a replay being played; the game it played then ends at once,
// outside the safe rooms too: there is nothing of the player's to lose.
TEST_F(Alerts, EscapeDuringAPlayedReplayEndsItWithoutAsking) {
    const std::string file = ScratchPath("scenario-escape-from-a-replay.ru3replay");
    constexpr int kSteps = 40;
    GameHarness game;
    ASSERT_EQ(game.Record(file, kRoom, kSteps, [](int) { return ScriptedStep{kStepRight, 0}; }).size(),
              size_t(kSteps));
    GameHarness::Settings settings;
    settings.prepare = [] {
        PlatformInjectMacKey(kKeyEscape, true);
        PlatformInjectMacKey(kKeyEscape, false);
    };
    // Asked, the game would wait on the alert to the end of the recording.
    EXPECT_LT(game.Play(file, settings, kSteps).size(), size_t(kSteps)) << "the game ended at the Escape";
    EXPECT_TRUE(ScreenDriver::OpenOverlays().empty()) << "no Quit Game over the replay";
}

TEST_F(Alerts, HelpNotesStackAndOnlyTheFrontOneAnswersWhicheverCloses) {
    GameHarness game;
    game.OpenLevel(kRoom);
    game.Step(0);
    ScreenDriver driver(&gameSCREEN);

    gameOVER = 1;
    HelpBox("Not now.", "Note", 0);
    EXPECT_EQ(AnyScreenOpen(), 0) << "no notes once the game is over";
    gameOVER = 0;

    // Shown as over a game with the pointer on show, so that every note
    // finds it visible and leaves it so.
    ShowCursorRU3();
    HelpBox("The first note.", "Note", 0);
    HelpBox("The second note, a little longer, so that it takes more than one line of the note.", "Note", 0);
    HelpBox("The third.\rOn two lines.", "Note", 0);
    std::vector<AlertScreen*> notes;
    for (ScreenGL* screen : ScreenDriver::OpenOverlays()) notes.push_back(static_cast<AlertScreen*>(screen));
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0]->rect, (Rect{116, 120, 316, 520})) << "the frame centred on (320, 216)";
    EXPECT_EQ(notes[1]->rect, (Rect{120, 128, 320, 528})) << "8 right and 4 down per note open";
    EXPECT_EQ(notes[2]->rect, (Rect{124, 136, 324, 536}));
    EXPECT_EQ(notes[2]->textRect, (Rect{140, 192, 264, 520}));
    EXPECT_EQ(Front(), notes[2]);
    for (AlertScreen* note : notes) {
        EXPECT_EQ(note->buttons[0].GetTitle(), "Continue");
        EXPECT_EQ(note->buttons[1].visible, 0);
        EXPECT_EQ(note->skipHelpBox.visible, 0);
    }
    driver.Frames(2);
    ASSERT_TRUE(ScreenDriver::Screenshot(BuildFolder() + "/screenshot-help-notes.png"));

    // A click on the first note's button where the front note does not lie.
    const Rect first = notes[0]->buttons[0].rect;
    ASSERT_LT(first.left + 2, notes[2]->buttons[0].rect.left);
    driver.Click(Point{int16_t(first.top + 2), int16_t(first.left + 2)});
    EXPECT_EQ(ScreenDriver::OpenOverlays().size(), 3u) << "a note behind the front one takes no click";
    driver.Key(kKeyEscape);
    EXPECT_EQ(ScreenDriver::OpenOverlays().size(), 3u) << "Escape presses the hidden Cancel: nothing";

    driver.Key(kKeyReturn);
    EXPECT_EQ(ScreenDriver::OpenOverlays(), (std::vector<ScreenGL*>{notes[0], notes[1]}))
        << "Return closed the front note";
    // The first note brought to the front closes before the second.
    notes[0]->MoveToFront();
    driver.Click(Centre(notes[0]->buttons[0]));
    EXPECT_EQ(ScreenDriver::OpenOverlays(), std::vector<ScreenGL*>{notes[1]});
    driver.Key(kKeyKeypadEnter);
    EXPECT_EQ(AnyScreenOpen(), 0);
    EXPECT_EQ(helpSYST.helpRead, 1);
    EXPECT_EQ(helpSYST.active, 0);

    // Training notes show "Skip Help Screens": ticked, it ends the training.
    for (const bool skip : {false, true}) {
        helpSYST.StartTraining();
        trainMARK.base.on = 1;
        HelpBox("Run to the marker.", "Training", 0);
        AlertScreen* note = Front();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->rect, (Rect{116, 120, 316, 520}));
        ASSERT_EQ(note->skipHelpBox.visible, 1);
        const Rect box = note->skipHelpBox.rect;
        if (skip) driver.Click(Point{int16_t(box.top + 8), int16_t(box.left + 8)});
        EXPECT_EQ(note->skipHelpBox.value, skip ? 1 : 0);
        driver.Click(Centre(note->buttons[0]));
        EXPECT_EQ(AnyScreenOpen(), 0);
        EXPECT_EQ(helpSYST.helpRead, 1);
        EXPECT_EQ(helpSYST.active, skip ? 0 : 1) << "skipped: " << skip;
        EXPECT_EQ(helpSYST.controls.canRun, skip ? 1 : 0) << "skipped: " << skip;
        EXPECT_EQ(trainMARK.base.on, skip ? 0 : 1) << "skipped: " << skip;
    }
    helpSYST.EndTraining();
    HideCursorRU3();
}

}  // namespace

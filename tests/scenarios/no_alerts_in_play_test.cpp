// No room of the sample castle raises a modal alert in play: a restless
// player, running, jumping, ducking, throwing, aiming and acting in every
// room at every skill for 2,500 steps, never sees one. The games run
// logic-only, as a skipped replay does, so that the whole castle is cheap
// enough to walk on every test run; each skill is its own suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/gui/overlay_screens.h"
#include "game/core/replay_skip.h"
#include "game/herofile/hero_file.h"
#include "game/screens/alert_screen.h"
#include "game/screens/handbook.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_test.h"
#include "support/pstring_text.h"
#include "support/scratch_folder.h"
#include "support/screen_driver.h"

namespace {

constexpr int kSteps = 2500;
// A restless player changes what he holds every few steps.
constexpr int kHoldSteps = 6;
// Frames a screen over the game may take to close.
constexpr int kPatience = 600;
// A press there closes the open handbook.
constexpr Point kBelowTheBook{460, 320};

// Every room of the sample castle: the levels of the built-in package.
std::vector<std::string> CastleRooms() {
    std::vector<std::string> rooms;
    const std::filesystem::path package = std::filesystem::path(DTV_SAMPLE_DATA_DIR) / "RU3 Levels.ru3levels";
    for (const auto& item : std::filesystem::directory_iterator(package))
        if (item.path().extension() == ".plist") rooms.push_back(item.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// What a player holds: any mix of the game's inputs but teleporting, drawn
// from a generator of the test's own so that the game's draws stay its own.
uint32_t RestlessBits(std::mt19937& player) {
    constexpr uint32_t kInputs[] = {kStepLeft, kStepRight, kStepUp,     kStepDown,    kStepJump,
                                    kStepShoot, kStepAction, kStepDuck, kStepAimUp, kStepAimDown, kStepWeapon};
    uint32_t bits = 0;
    for (const uint32_t input : kInputs)
        if (player() % 4 == 0) bits |= input;
    if ((bits & kStepLeft) && (bits & kStepRight)) bits &= ~(player() % 2 ? kStepLeft : kStepRight);
    return bits;
}

// The alerts and errors shown while a game runs, in place of the windows
// that would wait for the player.
std::vector<std::string> alertsShown;

void NoteAlert(ConstStringPtr message, ConstStringPtr detail, const char*) {
    alertsShown.push_back(PText(message) + " / " + PText(detail));
}
void NoteError(ConstStringPtr text, ConstStringPtr detail) { NoteAlert(text, detail, nullptr); }

class NoAlertsInPlay : public ScenarioTest {
protected:
    void TearDown() override {
        game.Close();
        replaySKIP.skipping = 0;
        InstallAlertPresenter();
        std::remove(ScratchPath("restless.ru3hero").c_str());
    }

    // Plays every room at the skill with a restless player; the alerts
    // raised, each with its room.
    std::vector<std::string> PlayEveryRoom(int8_t skill) {
        SetAlertPresenter(AlertPresenter{NoteAlert, NoteError});
        std::vector<std::string> raised;
        const std::vector<std::string> rooms = CastleRooms();
        EXPECT_GT(rooms.size(), 50u);
        for (const std::string& room : rooms) {
            alertsShown.clear();
            GameHarness::Settings settings;
            settings.skill = skill;
            settings.lives = 99;
            settings.prepare = [] {
                replaySKIP.skipping = 1;
                // A player's hero saves his progress into a file of his own.
                heroFILE.file.ref.path = ScratchPath("restless.ru3hero");
            };
            game.OpenLevel(room.c_str(), settings);
            std::mt19937 player(uint32_t(room.size() * 131 + skill));
            uint32_t bits = 0;
            for (int step = 0; step < kSteps; step++) {
                if (step % kHoldSteps == 0) bits = RestlessBits(player);
                const GameHarness::StepEnd end = game.Step(bits, int16_t(bits & kStepShoot ? player() % 9 - 4 : 0));
                if (end == GameHarness::StepEnd::kGameClosed) break;
                if (end == GameHarness::StepEnd::kGameSuspended && !CloseOverlays()) {
                    ADD_FAILURE() << room << ": a screen over the game does not close, step " << step;
                    break;
                }
            }
            game.Close();
            replaySKIP.skipping = 0;
            for (const std::string& alert : alertsShown) raised.push_back(room + ": " + alert);
        }
        return raised;
    }

    // What the player opened over the game, closed as he closes it: the
    // handbook (opened at its logs by a turn at a lectern) by a press below
    // it, a chooser by Escape, a note by Return; false when it stays open.
    static bool CloseOverlays() {
        ScreenDriver driver(&gameSCREEN);
        for (int frame = 0; frame < kPatience && AnyScreenOpen(); frame++) {
            if (!handBOOK.IsOpen())
                driver.Key(frame % 2 ? kKeyReturn : kKeyEscape);
            else if (handBOOK.state == Handbook::kOpen)
                driver.Click(kBelowTheBook);
            else
                driver.Frame();
        }
        return !AnyScreenOpen();
    }

    void ExpectNoAlerts(int8_t skill) {
        std::string listed;
        for (const std::string& line : PlayEveryRoom(skill)) listed += "\n  " + line;
        EXPECT_TRUE(listed.empty()) << listed;
    }

    GameHarness game;
};

class NoAlertsInPlayNovice : public NoAlertsInPlay {};
class NoAlertsInPlayBeginner : public NoAlertsInPlay {};
class NoAlertsInPlayIntermediate : public NoAlertsInPlay {};
class NoAlertsInPlayAdvanced : public NoAlertsInPlay {};

TEST_F(NoAlertsInPlayNovice, EveryRoomPlaysWithoutAModalAlert) { ExpectNoAlerts(0); }
TEST_F(NoAlertsInPlayBeginner, EveryRoomPlaysWithoutAModalAlert) { ExpectNoAlerts(1); }
TEST_F(NoAlertsInPlayIntermediate, EveryRoomPlaysWithoutAModalAlert) { ExpectNoAlerts(2); }
TEST_F(NoAlertsInPlayAdvanced, EveryRoomPlaysWithoutAModalAlert) { ExpectNoAlerts(3); }

}  // namespace

// No room of the sample castle raises a modal alert in play: a restless
// player, running, jumping, ducking, throwing, aiming and acting in every
// room at every skill for 2,500 steps, never sees one. The games run
// logic-only, as a skipped replay does, so that the whole castle is cheap
// enough to walk on every test run. Each skill walks the castle in four
// suites of a quarter of the rooms each, and each suite's tests take a few
// rooms apiece, so that no run of a suite, nor its first test alone, is long.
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
#include "game/herofile/hero_file.h"
#include "game/screens/alert_screen.h"
#include "game/screens/handbook.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/scratch_folder.h"
#include "support/screen_driver.h"

namespace {

constexpr int kSteps = 2500;
// The rooms, in name order, are dealt into this many groups of a few rooms;
// each quarter of the groups is a suite.
constexpr int kGroupsPerSuite = 5;
constexpr int kRoomGroups = 4 * kGroupsPerSuite;
// A restless player changes what he holds every few steps.
constexpr int kHoldSteps = 6;
// Frames a screen over the game may take to close.
constexpr int kPatience = 600;
// A press there closes the open handbook.
constexpr Point kBelowTheBook{460, 320};

// Every room of the sample castle: the levels of the built-in package.
std::vector<std::string> CastleRooms() {
    std::vector<std::string> rooms;
    const std::filesystem::path package = std::filesystem::path(BuildFolder()) / "RU3 Levels.ru3levels";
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

void NoteAlert(const std::string& message, const std::string& detail, const char*) {
    alertsShown.push_back(message + " / " + detail);
}
void NoteError(const std::string& text, const std::string& detail) { NoteAlert(text, detail, nullptr); }

// The rooms of the group: the group's share of the castle in name order.
std::vector<std::string> RoomGroup(int group) {
    const std::vector<std::string> rooms = CastleRooms();
    EXPECT_GT(rooms.size(), 50u);
    const size_t first = rooms.size() * size_t(group) / kRoomGroups;
    const size_t end = rooms.size() * size_t(group + 1) / kRoomGroups;
    return {rooms.begin() + first, rooms.begin() + end};
}

// A test's parameter is its group of rooms.
class NoAlertsInPlay : public ScenarioTest, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        game.Close();
        InstallAlertPresenter();
        std::remove(ScratchPath("restless.ru3hero").c_str());
    }

    // Plays each room of the test's group at the skill with a restless
    // player; the alerts raised, each with its room.
    std::vector<std::string> PlayRooms(int8_t skill) {
        SetAlertPresenter(AlertPresenter{NoteAlert, NoteError});
        std::vector<std::string> raised;
        for (const std::string& room : RoomGroup(GetParam())) {
            alertsShown.clear();
            GameHarness::Settings settings;
            settings.skill = skill;
            settings.lives = 99;
            settings.logicOnly = true;
            // A player's hero saves his progress into a file of his own.
            settings.prepare = [] { heroFILE.file.ref.path = ScratchPath("restless.ru3hero"); };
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
        for (const std::string& line : PlayRooms(skill)) listed += "\n  " + line;
        EXPECT_TRUE(listed.empty()) << listed;
    }

    GameHarness game;
};

class NoAlertsInPlayNovice : public NoAlertsInPlay {};
class NoAlertsInPlayBeginner : public NoAlertsInPlay {};
class NoAlertsInPlayIntermediate : public NoAlertsInPlay {};
class NoAlertsInPlayAdvanced : public NoAlertsInPlay {};

TEST_P(NoAlertsInPlayNovice, RoomsPlayWithoutAModalAlert) { ExpectNoAlerts(0); }
TEST_P(NoAlertsInPlayBeginner, RoomsPlayWithoutAModalAlert) { ExpectNoAlerts(1); }
TEST_P(NoAlertsInPlayIntermediate, RoomsPlayWithoutAModalAlert) { ExpectNoAlerts(2); }
TEST_P(NoAlertsInPlayAdvanced, RoomsPlayWithoutAModalAlert) { ExpectNoAlerts(3); }

// Each skill's quarters of the castle: suites FirstRooms/NoAlertsInPlayNovice
// and so on, their tests one group of rooms each.
#define EVERY_ROOM_AT_SKILL(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(FirstRooms, Suite, testing::Range(0, kGroupsPerSuite));                       \
    INSTANTIATE_TEST_SUITE_P(SecondRooms, Suite, testing::Range(kGroupsPerSuite, 2 * kGroupsPerSuite));    \
    INSTANTIATE_TEST_SUITE_P(ThirdRooms, Suite, testing::Range(2 * kGroupsPerSuite, 3 * kGroupsPerSuite)); \
    INSTANTIATE_TEST_SUITE_P(LastRooms, Suite, testing::Range(3 * kGroupsPerSuite, kRoomGroups))
#ifndef DTV_SHORT_SCENARIOS
EVERY_ROOM_AT_SKILL(NoAlertsInPlayNovice);
EVERY_ROOM_AT_SKILL(NoAlertsInPlayBeginner);
EVERY_ROOM_AT_SKILL(NoAlertsInPlayIntermediate);
EVERY_ROOM_AT_SKILL(NoAlertsInPlayAdvanced);
#else
// The short form of the sanitizer pass plays each quarter of the castle at
// one skill, each skill once: the instrumented program is several times
// slower, and the four skills run the same code.
INSTANTIATE_TEST_SUITE_P(FirstRooms, NoAlertsInPlayNovice, testing::Range(0, kGroupsPerSuite));
INSTANTIATE_TEST_SUITE_P(SecondRooms, NoAlertsInPlayBeginner, testing::Range(kGroupsPerSuite, 2 * kGroupsPerSuite));
INSTANTIATE_TEST_SUITE_P(ThirdRooms, NoAlertsInPlayIntermediate,
                         testing::Range(2 * kGroupsPerSuite, 3 * kGroupsPerSuite));
INSTANTIATE_TEST_SUITE_P(LastRooms, NoAlertsInPlayAdvanced, testing::Range(3 * kGroupsPerSuite, kRoomGroups));
#endif
#undef EVERY_ROOM_AT_SKILL

}  // namespace

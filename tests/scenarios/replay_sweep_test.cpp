// Every room of the sample castle is recorded for 300 steps of busy input
// (walking both ways, jumps, shots, the action key, weapon switches and
// aiming; a room's own opening where its rule needs one) and played back
// in the same process right after, state equal at every step. The rooms run one after another, the skill turning from
// room to room, so that each recording starts where another game has left
// the pools, timers and slots: what a new game reads must not come from the
// game before. The rooms are shared out among eight suites, which ctest runs
// side by side.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/overlay_screens.h"
#include "game/screens/alert_screen.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/game_harness.h"
#include "support/playback_match.h"
#include "support/scratch_folder.h"

namespace {
constexpr int kSteps = 300;
constexpr int kShares = 8;

// The rooms of the sample castle, by name, in alphabetical order.
std::vector<std::string> CastleRooms() {
    std::vector<std::string> rooms;
    const std::string folder = BuildFolder() + "/RU3 Levels.ru3levels";
    DIR* items = opendir(folder.c_str());
    if (!items) return rooms;
    const std::string extension = ".plist";
    while (const dirent* item = readdir(items)) {
        const std::string name = item->d_name;
        if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            rooms.push_back(name.substr(0, name.size() - extension.size()));
    }
    closedir(items);
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// Busy input that changes every few steps: walks both ways, jumps, fires,
// uses, switches weapons and aims, and pauses the game for a while once. A
// note the game shows is read and closed with a click on its "Continue",
// pressed on one frame and released on the next, as a player does.
ScriptedStep BusyStep(int step) {
    if (frontScreen && frontScreen->GetIDString() == "Note" && step % 2 == 0)
        static_cast<AlertScreen*>(frontScreen)->buttons[AlertScreen::kDefaultButton].Press(1);
    constexpr int kPausePress = 120, kResumePress = 135;
    static constexpr uint32_t kPattern[] = {
        kStepRight,
        kStepRight | kStepJump,
        kStepRight | kStepShoot,
        kStepAction,
        kStepLeft,
        kStepLeft | kStepJump,
        kStepWeapon,
        kStepShoot | kStepAimUp,
        kStepDuck,
        kStepLeft | kStepShoot,
        kStepUp | kStepAction,
        kStepRight | kStepAimDown | kStepShoot,
    };
    uint32_t bits = kPattern[(step / 7) % (sizeof kPattern / sizeof kPattern[0])];
    if (step == kPausePress || step == kResumePress) bits |= kStepPause;
    return {bits, int16_t(step % 11 == 0 ? 3 : 0)};
}

// A room whose rule locks the keys where the player still holds one opens
// with that key held: "Catapult Yard" with the walk left off the ledge
// into the catapult's bowl, held on while he sits in it and is thrown.
// Every other room has the busy input alone.
constexpr int kHeldOpening = 90;
std::function<ScriptedStep(int)> RoomInput(const std::string& room) {
    if (room != "Catapult Yard") return BusyStep;
    return [](int step) { return step < kHeldOpening ? ScriptedStep{kStepLeft, 0} : BusyStep(step); };
}

// The rooms of one share, each recorded and played back in turn after a
// game in another room.
void SweepShare(int share) {
    ASSERT_TRUE(GameHarness::Start());
    const std::vector<std::string> rooms = CastleRooms();
    ASSERT_GT(rooms.size(), 40u) << "the sample castle's rooms were not found";
    GameHarness game;
    game.OpenLevel(rooms[size_t(share + 1) % rooms.size()].c_str());
    for (int step = 0; step < 100; step++) game.Step(BusyStep(step).bits);
    const std::string file = ScratchPath("scenario-sweep-" + std::to_string(share) + ".ru3replay");
    for (size_t room = size_t(share); room < rooms.size(); room += kShares) {
        SCOPED_TRACE(rooms[room]);
        GameHarness::Settings settings;
        settings.skill = int8_t(room % 4);
        const std::vector<StepHashes> recorded = game.Record(file, rooms[room].c_str(), kSteps, RoomInput(rooms[room]), settings);
        ASSERT_FALSE(recorded.empty());
        const std::vector<StepHashes> played = game.Play(file, settings);
        if (recorded.size() < size_t(kSteps))
            EXPECT_TRUE(PlaysAsRecordedToTheGameOver(recorded, played, int(recorded.size())));
        else
            EXPECT_TRUE(PlaysAsRecorded(recorded, played, Compare::stateOnly));
    }
    game.Close();
    std::remove(file.c_str());
}

// Each share a suite of its own, to run side by side; each as any scenario
// (a fresh hero, and the clock, holidays and chosen hero put back after).
using ReplaySweepFirstShare = ScenarioTest;
TEST_F(ReplaySweepFirstShare, RoomsPlayBackAsRecorded) { SweepShare(0); }
// The short form of the sanitizer pass sweeps the first share only: the
// others run the same recording and playback on other rooms, at several
// times the optimised build's cost.
#ifndef DTV_SHORT_SCENARIOS
using ReplaySweepSecondShare = ScenarioTest;
TEST_F(ReplaySweepSecondShare, RoomsPlayBackAsRecorded) { SweepShare(1); }
using ReplaySweepThirdShare = ScenarioTest;
TEST_F(ReplaySweepThirdShare, RoomsPlayBackAsRecorded) { SweepShare(2); }
using ReplaySweepFourthShare = ScenarioTest;
TEST_F(ReplaySweepFourthShare, RoomsPlayBackAsRecorded) { SweepShare(3); }
using ReplaySweepFifthShare = ScenarioTest;
TEST_F(ReplaySweepFifthShare, RoomsPlayBackAsRecorded) { SweepShare(4); }
using ReplaySweepSixthShare = ScenarioTest;
TEST_F(ReplaySweepSixthShare, RoomsPlayBackAsRecorded) { SweepShare(5); }
using ReplaySweepSeventhShare = ScenarioTest;
TEST_F(ReplaySweepSeventhShare, RoomsPlayBackAsRecorded) { SweepShare(6); }
using ReplaySweepEighthShare = ScenarioTest;
TEST_F(ReplaySweepEighthShare, RoomsPlayBackAsRecorded) { SweepShare(7); }
#endif
}  // namespace

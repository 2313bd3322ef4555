// The hero in the sample castle's gatehouse, walking right and pressing the
// action key every other step: he pulls the chain and walks through the
// gate it raised, pulls the lever that opens the barrier, steps on the
// plate that slides the secret door aside and leaves by the right edge into
// the action room, where the handbook machine opens the handbook that the
// hands close again; the game recorded so plays back step for step. Past
// the secret door, a plate shuts the open barrier behind him.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "scenarios/book_closing_hands.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/game_harness.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Gatehouse";
constexpr int32_t kColumns = 36;
constexpr int32_t kGateCell = 10 * kColumns + 10, kBarrierCell = 10 * kColumns + 19,
                  kPlateCell = 12 * kColumns + 23, kSecretCell = 11 * kColumns + 27;
// The barrier that stands open, and the plate that shuts it behind him.
constexpr int32_t kOpenBarrierCell = 10 * kColumns + 25, kShuttingPlateCell = 12 * kColumns + 30;
constexpr uint16_t kPlateUp = 2584, kBarrierOpen = 284, kBarrierTop = 285, kBarrierMiddle = 541, kBarrierBottom = 797;

class Gatehouse : public SteppedScenario {
protected:
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }
};

TEST_F(Gatehouse, WalkingRightHeWorksEachSwitchAndPassesWhatItOpenedAndPlaysBackStepForStep) {
    const std::string file = ScratchPath("scenario-gatehouse.ru3replay");
    std::set<int16_t> seen;
    int16_t furthest = 0;
    std::set<uint16_t> gate;
    uint16_t barrier = 0, plate = 0, secret = 0;
    bool leftRoom = false;
    // Beyond the right edge lies the action room, whose handbook machine
    // the walk works: the book opens, and the hands close it.
    constexpr int kSteps = 400;
    bool openedTheBook = false;
    const std::vector<StepHashes> recorded = RecordWorkingWalk(
        game, file, kRoom, kSteps,
        [&] {
            if (!leftRoom && mainLEVEL.sizeX == kColumns) {
                seen.insert(HERO.base.action);
                furthest = std::max(furthest, HERO.base.rect.left);
                gate.insert(mainLEVEL.GetPiece(3, kGateCell));
                barrier = mainLEVEL.GetPiece(4, kBarrierCell);
                plate = std::max(plate, mainLEVEL.GetPiece(4, kPlateCell));
                secret = mainLEVEL.GetPiece(3, kSecretCell);
            } else {
                leftRoom = true;
            }
        },
        GameHarness::Settings{}, &openedTheBook);
    EXPECT_TRUE(openedTheBook) << "the walk worked the action room's handbook machine";
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    for (int16_t action : {act::pullchain, act::pullswitch}) EXPECT_TRUE(seen.count(action)) << "never in action " << action;
    EXPECT_TRUE(gate.count(3150) && gate.count(2894)) << "the gate stood closed, then raised";
    EXPECT_GT(furthest, 11 * 32) << "he walked through the raised gate";
    EXPECT_EQ(barrier, 284) << "the lever opened the barrier";
    EXPECT_EQ(plate, 2585) << "he stepped on the plate";
    EXPECT_EQ(secret, 136) << "the plate slid the secret door aside";
    EXPECT_TRUE(leftRoom) << "he left by the right edge";

    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

TEST_F(Gatehouse, ThePlatePastTheOpenBarrierShutsItBehindHimAndOnHisWayBackOpensItAgain) {
    game.OpenLevel(kRoom);
    ASSERT_EQ(mainLEVEL.sizeX, kColumns);
    const auto barrier = [](int row) { return mainLEVEL.GetPiece(4, kOpenBarrierCell + row * kColumns); };
    ASSERT_EQ(barrier(0), kBarrierOpen) << "the room is built with the barrier open";
    PlaceHeroStanding(28, 13);
    ASSERT_TRUE(StepUntil(kStepRight, [&] { return barrier(0) == kBarrierTop; }, 60))
        << "walking right over the plate shuts the barrier";
    EXPECT_EQ(barrier(1), kBarrierMiddle);
    EXPECT_EQ(barrier(2), kBarrierBottom);
    EXPECT_GT(HERO.base.rect.left, 29 * 32) << "he was on the plate, past the barrier";

    ASSERT_TRUE(StepUntil(kStepRight, [] { return mainLEVEL.GetPiece(4, kShuttingPlateCell) == kPlateUp; }, 60))
        << "the plate comes up once he is off it";
    ASSERT_TRUE(StepUntil(kStepLeft, [&] { return barrier(0) == kBarrierOpen; }, 120))
        << "stepping on the plate again opens the barrier";
    EXPECT_EQ(barrier(1), 0);
    EXPECT_EQ(barrier(2), 0);
}

}  // namespace

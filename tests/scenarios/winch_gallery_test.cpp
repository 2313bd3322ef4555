// The winch gallery: walking right and pressing the action key every other
// step, the hero pulls the lever that raises the side gate and walks
// through it, pulls the chain that sinks the spike wall and walks where it
// stood, pulls the lever that slides the platform out over the pit and
// walks across on it, steps on the plate that lets the winch's rope down to
// the floor, and leaves by the right edge into "Doors"; the game recorded
// so plays back step for step. From "Doors" the left edge leads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "scenarios/scenario_test.h"
#include "scenarios/working_walk.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Winch Gallery";
constexpr int kColumns = 36, kFloorRow = 13;
constexpr int kSideGateColumn = 8, kSpikeWallColumn = 16, kPitColumn = 23, kPlateColumn = 28, kWinchColumn = 31,
              kWinchRow = 5;
constexpr uint16_t kRope = 276, kRopeEnd = 532;

int Cell(int column, int row) { return row * kColumns + column; }
uint16_t At(int column, int row, int8_t layer) { return mainLEVEL.GetPiece(layer, Cell(column, row)); }

class WinchGallery : public SteppedScenario {
protected:
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }
};

// What the walk saw in the gallery, step by step.
struct Seen {
    std::set<int16_t> actions;
    int16_t furthest = 0, lowest = 0;
    uint16_t sideGate = 0, spikeTop = 0, spikeFoot = 0, platform[2] = {}, plate = 0, winch = 0;
    bool winchRan = false, leftForDoors = false;
    std::vector<uint16_t> ropeColumn;  // layer 4 under the winch, down to the floor's row

    void Look() {
        if (mainLEVEL.sizeX != kColumns || !IsLevel(kRoom)) {
            leftForDoors |= IsLevel("Doors");
            return;
        }
        actions.insert(HERO.base.action);
        furthest = std::max(furthest, HERO.base.rect.left);
        lowest = std::max(lowest, HERO.base.rect.bottom);
        sideGate = At(kSideGateColumn, 10, 4);
        spikeTop = At(kSpikeWallColumn, 11, 4);
        spikeFoot = At(kSpikeWallColumn, 12, 4);
        platform[0] = At(kPitColumn, kFloorRow, 4);
        platform[1] = At(kPitColumn + 1, kFloorRow, 4);
        plate = std::max(plate, At(kPlateColumn, 12, 4));
        winch = At(kWinchColumn, kWinchRow, 4);
        winchRan |= WINCH.base.on != 0;
        ropeColumn.clear();
        for (int row = kWinchRow + 1; row < kFloorRow; row++) ropeColumn.push_back(At(kWinchColumn, row, 4));
    }
};

TEST_F(WinchGallery, WalkingRightHeWorksEachMechanismPassesWhatItOpenedAndPlaysBackStepForStep) {
    const std::string file = DTV_SAMPLE_DATA_DIR "/scenario-winch-gallery.ru3replay";
    constexpr int kSteps = 420;
    Seen seen;
    WorkingWalk walk;
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, kSteps, [&](int step) {
        seen.Look();
        return walk.Next(step);
    });
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    for (int16_t action : {act::pullchain, act::pullswitch})
        EXPECT_TRUE(seen.actions.count(action)) << "never in action " << action;
    EXPECT_EQ(seen.sideGate, 1870) << "the lever raised the side gate";
    EXPECT_EQ(seen.spikeTop, 0) << "the chain sank the spike wall";
    EXPECT_EQ(seen.spikeFoot, 1053);
    EXPECT_EQ(std::vector<uint16_t>(seen.platform, seen.platform + 2), (std::vector<uint16_t>{2841, 2842}))
        << "the lever slid the platform out";
    EXPECT_EQ(seen.lowest, kFloorRow * 32) << "he crossed the pit on the platform, never falling in";
    EXPECT_EQ(seen.plate, 2585) << "he stepped on the plate";
    EXPECT_TRUE(seen.winchRan) << "the plate let the winch down";
    EXPECT_EQ(seen.winch, 27) << "the winch stands with its rope out";
    // Rows 6 to 12 under the winch: rope down to its end, one row above the
    // floor, where the hook touched the floor.
    EXPECT_EQ(seen.ropeColumn, (std::vector<uint16_t>{kRope, kRope, kRope, kRope, kRope, kRopeEnd, 0}))
        << "the winch's rope laid";
    EXPECT_TRUE(seen.leftForDoors) << "he left by the right edge into \"Doors\"";

    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

TEST_F(WinchGallery, FromDoorsTheLeftEdgeLeadsInAtTheGallerysRightEdge) {
    game.OpenLevel("Doors");
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel(kRoom); }, 120));
    EXPECT_GE(HERO.base.rect.right, (kColumns - 1) * 32) << "at the right exit";
    EXPECT_EQ(HERO.base.rect.bottom, kFloorRow * 32);
}

}  // namespace

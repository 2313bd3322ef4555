// The jump puzzle on lattices of candidate spots: a straight descent, the
// designer's three faults with their alerts, and the same seed building the
// same route.
#include "game/levels/jump_puzzle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/random.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "platform/toolkit/window_screen.h"
#include "support/headless_dialogs.h"
#include "support/random_draw_log.h"

namespace {

// Lays candidate spots and start and end markers into a small level, runs BuildJumpPuzzle from the
// start cell and reads the platforms back from layer 3. Spots lie in layer 3, the markers in layer
// 8, and a route that gets stuck is marked in layer 4. Failures are reported as alerts on stderr,
// which the fixture captures from SetUp until a test first calls Alerts, so the alerts are checked
// after the last build.
constexpr uint16_t kSpot = 2344, kPlatform = 2600, kStart = 3339, kEnd = 3340;

class JumpPuzzle : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 15);
        testing::internal::CaptureStderr();
    }
    void TearDown() override {
        // Ends the capture in tests that never asked for the alerts; GoogleTest allows only one
        // stderr capture at a time, so the next SetUp would fail.
        Alerts();
        heroFILE.skill = 0;
        MainLevelInPlay::TearDown();
    }
    // What the alerts said (the capture ends at the first call).
    const std::string& Alerts() {
        // The captured text can be fetched once only, so it is kept for later calls. Anything
        // written after the first call is not in it.
        if (!captured) {
            alerts = testing::internal::GetCapturedStderr();
            captured = true;
        }
        return alerts;
    }
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    void SpotAt(int16_t column, int16_t row) { mainLEVEL.SetPiece(3, Cell(column, row), kSpot); }
    // A platform is two cells wide, the second piece being one higher than the first.
    bool PlatformAt(int16_t column, int16_t row) const {
        return mainLEVEL.GetPiece(3, Cell(column, row)) == kPlatform &&
               mainLEVEL.GetPiece(3, Cell(column, row) + 1) == kPlatform + 1;
    }
    // The start needs both parts: a spot that can become a platform, and the marker in layer 8.
    void Start(int16_t column, int16_t row) {
        SpotAt(column, row);
        mainLEVEL.SetPiece(8, Cell(column, row), kStart);
    }
    std::vector<uint16_t> Layer(int8_t layer) const {
        std::vector<uint16_t> pieces;
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
            pieces.push_back(mainLEVEL.GetPiece(layer, cell));
        return pieces;
    }

    std::string alerts;
    bool captured = false;

private:
    HeadlessDialogs headlessDialogs;
};

TEST_F(JumpPuzzle, AStraightDescentBecomesPlatformsDownToTheFloorNearTheEnd) {
    for (int16_t column = 0; column < 20; column++) Paint(column, 6, 3, 255);
    Start(2, 2);
    // Each spot is two columns right of and one row below the last, from (2, 2) to (8, 5), which
    // leaves a single way down.
    SpotAt(4, 3), SpotAt(6, 4), SpotAt(8, 5);
    mainLEVEL.SetPiece(8, Cell(9, 6), kEnd);
    randomSEED = 1234;
    RandomDrawLog draws;
    BuildJumpPuzzle(&mainLEVEL, Cell(2, 2));
    EXPECT_EQ(jumpPuzzleSeed, 1234u);
    for (int16_t i = 0; i < 4; i++) EXPECT_TRUE(PlatformAt(int16_t(2 + 2 * i), int16_t(2 + i))) << i;
    EXPECT_EQ(draws.size(), 0u) << "one way only: nothing to draw";
    EXPECT_EQ(Alerts(), "");
}

TEST_F(JumpPuzzle, AnEndAboveTheStartOrAStartWithoutSpotsBuildsNothing) {
    Start(2, 5);
    SpotAt(4, 6);
    mainLEVEL.SetPiece(8, Cell(9, 2), kEnd);
    // Layer 3 is copied before the build, so a platform laid before the refusal would show.
    const std::vector<uint16_t> before = Layer(3);
    BuildJumpPuzzle(&mainLEVEL, Cell(2, 5));
    EXPECT_EQ(Layer(3), before);

    // With the end marker and the only other spot gone, the build has nowhere to go from the
    // start, and the complaint is now about the start.
    mainLEVEL.SetPiece(8, Cell(9, 2), 0);
    mainLEVEL.SetPiece(3, Cell(4, 6), 0);
    BuildJumpPuzzle(&mainLEVEL, Cell(2, 5));
    EXPECT_EQ(Layer(3)[size_t(Cell(2, 5))], kSpot);
    EXPECT_NE(Alerts().find("Jump Puzzle failed because START must be above END."), std::string::npos);
    EXPECT_NE(Alerts().find("Jump Puzzle failed because start is invalid."), std::string::npos);
}

TEST_F(JumpPuzzle, ARouteThatRunsOutMarksItsSpotAndTellsTheSeed) {
    // Down to (4, 3), back up to the start, then down onto the platform it
    // already laid: the route is stuck there.
    Start(2, 2);
    SpotAt(4, 3);
    mainLEVEL.SetPiece(8, Cell(9, 10), kEnd);
    randomSEED = 987654;
    BuildJumpPuzzle(&mainLEVEL, Cell(2, 2));
    // The mark covers both cells of the platform where the route stopped.
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(4, 3)), kEnd);
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(5, 3)), kEnd);
    EXPECT_TRUE(PlatformAt(2, 2));
    EXPECT_NE(Alerts().find("Jump Puzzle failed because end is invalid."), std::string::npos);
    EXPECT_NE(Alerts().find("Random seed"), std::string::npos);
    EXPECT_NE(Alerts().find("987654"), std::string::npos);
}

TEST_F(JumpPuzzle, TheSameSeedBuildsTheSameRoute) {
    // A lattice of spots every four columns, staggered by two from row to row.
    auto lattice = [this] {
        // The build turns spots into platforms, so both layers are wiped to give the second run
        // the same lattice. Odd rows have spots at 2, 6, 10 and 14, even rows at 4, 8, 12 and 16.
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
            mainLEVEL.SetPiece(3, cell, 0);
            mainLEVEL.SetPiece(8, cell, 0);
        }
        for (int16_t row = 1; row <= 9; row++)
            for (int16_t column = int16_t(2 + (row + 1) % 2 * 2); column <= 16; column = int16_t(column + 4))
                SpotAt(column, row);
        Start(2, 1);
        mainLEVEL.SetPiece(8, Cell(10, 10), kEnd);
    };
    for (int16_t column = 0; column < 20; column++) Paint(column, 11, 3, 255);
    heroFILE.skill = 3;
    std::vector<std::vector<uint16_t>> routes;
    std::vector<size_t> drawCounts;
    for (uint32_t seed : {77u, 77u}) {
        lattice();
        // Set after the lattice is laid, directly before the build, so that both runs start from
        // the same state.
        randomSEED = seed;
        RandomDrawLog draws;
        BuildJumpPuzzle(&mainLEVEL, Cell(2, 1));
        routes.push_back(Layer(3));
        drawCounts.push_back(draws.size());
    }
    EXPECT_EQ(routes[0], routes[1]);
    EXPECT_EQ(drawCounts[0], drawCounts[1]);
    // Without a draw, equal routes would say nothing about the seed.
    EXPECT_GT(drawCounts[0], 0u);
    size_t platforms = 0;
    // Only the left piece is counted, so each platform counts once.
    for (uint16_t piece : routes[0]) platforms += piece == kPlatform;
    EXPECT_GE(platforms, 4u);
}

}  // namespace

// The lifts of "Workshop" in the running game: the platform the hero starts
// on carries him between its two stoppers, the vertical lift turns in place
// at the stopper below it, and a game recorded over the lifts plays back
// with the same state every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/frame_registry.h"
#include "game/core/pools.h"
#include "game/levels/lift_kinds.h"
#include "game/levels/lifts.h"
#include "scenarios/scenario_script.h"
#include "support/playback_match.h"

namespace {

constexpr int16_t kCell = 32;

class WorkshopLifts : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        // The large platform as the objects' sheet has it: 48 x 16, its
        // collision rectangle the whole frame.
        saved = platformFRAME[1];
        platformFRAME[1].setFrame(0, 0, 48, 16);
        platformFRAME[1].SetHotRect(0, Rect{0, 0, 16, 48});
    }
    void TearDown() override { platformFRAME[1] = saved; }

    // The lift of the kind moving along the axis, or nil.
    static SpriteVT* FindLift(bool vertical) {
        for (uint32_t i = 0; i < LIFT.Size(); i++) {
            SpriteVT& lift = LIFT[i];
            if (lift.base.on && lift.base.action == lift::kPlatform && (lift.dirV != 0) == vertical)
                return &lift;
        }
        return nullptr;
    }

    Frame saved;
    GameHarness game;
};


TEST_F(WorkshopLifts, ThePlatformCarriesTheHeroBetweenItsStoppers) {
    game.OpenLevel("Workshop");
    SpriteVT* platform = FindLift(false);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->speedH, 3) << "a Beginner's platform";
    // The hero starts at the end of the ledge beside the platform's way and
    // walks onto the platform as it leaves the ledge; he stops on it.
    int steps = 0;
    while (HERO.lift != platform && steps++ < 10) game.Step(kStepRight);
    ASSERT_EQ(HERO.lift, platform);
    for (int settle = 0; settle < 3; settle++) game.Step(0);
    std::vector<int16_t> lefts;
    const auto offset = int16_t(CentreH(HERO.base.rect) - CentreH(platform->base.rect));
    for (int step = 0; step < 200; step++) {
        game.Step(0);
        lefts.push_back(platform->base.rect.left);
        ASSERT_EQ(HERO.lift, platform) << "step " << step;
        ASSERT_EQ(CentreH(HERO.base.rect) - CentreH(platform->base.rect), offset)
            << "the hero rides without slipping, step " << step;
    }
    // Set against the stopper at column 14 (its right rectangle narrowed to
    // 467) and the one at column 4 (its left rectangle narrowed to 157).
    EXPECT_EQ(*std::max_element(lefts.begin(), lefts.end()), 467 - 48);
    EXPECT_EQ(*std::min_element(lefts.begin(), lefts.end()), 157);
}

TEST_F(WorkshopLifts, TheVerticalLiftTurnsInPlaceAtTheStopperBelowIt) {
    game.OpenLevel("Workshop");
    SpriteVT* lift = FindLift(true);
    ASSERT_NE(lift, nullptr);
    const Rect start = lift->base.rect;
    int steps = 0;
    while (lift->dirV == 1 && steps++ < 100) game.Step(0);
    EXPECT_EQ(lift->base.rect.left, start.left) << "no snapping sideways";
    EXPECT_GE(lift->base.rect.bottom + 24, 10 * kCell) << "its probe reached the stopper's cell";
    EXPECT_LT(lift->base.rect.bottom + 24, 10 * kCell + 3) << "and turned there";
    while (lift->dirV == -1 && steps++ < 200) game.Step(0);
    EXPECT_EQ(lift->base.rect.top - 1, kCell) << "backed out of the ceiling";
}

TEST_F(WorkshopLifts, AGameRecordedOverTheLiftsPlaysBackWithTheSameState) {
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-workshop.ru3replay";
    // The hero steps onto the platform and rides it standing still: walking
    // on, he would run off its way into a deadly drop and the game would end.
    const auto stepOnAndRide = [](int step) { return ScriptedStep{step < 10 && !HERO.lift ? kStepRight : 0u, 0}; };
    const std::vector<StepHashes> recorded = game.Record(file, "Workshop", 240, stepOnAndRide);
    ASSERT_EQ(recorded.size(), 240u);
    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played, Compare::stateOnly));
}

}  // namespace

// The winch gallery: walking right and pressing the action key every other
// step, the hero pulls the lever that raises the side gate and walks
// through it, pulls the chain that sinks the spike wall and walks where it
// stood, pulls the lever that slides the platform out over the pit and
// walks across on it, steps on the plate that lets the winch's rope down to
// the floor, and leaves by the right edge into "Doors"; the game recorded
// so plays back step for step. From "Doors" the left edge leads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "scenarios/scenario_test.h"
#include "scenarios/winch_gallery_watch.h"
#include "scenarios/working_walk.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

using namespace winch_gallery;

class WinchGallery : public SteppedScenario {
protected:
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }
};

TEST_F(WinchGallery, WalkingRightHeWorksEachMechanismPassesWhatItOpenedAndPlaysBackStepForStep) {
    const std::string file = ScratchPath("scenario-winch-gallery.ru3replay");
    constexpr int kSteps = 420;
    Watch seen;
    bool leftForDoors = false;
    WorkingWalk walk;
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, kSteps, [&](int step) {
        seen.Look();
        leftForDoors |= IsLevel("Doors");
        return walk.Next(step);
    });
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    seen.ExpectAllWorked();
    EXPECT_TRUE(leftForDoors) << "he left by the right edge into \"Doors\"";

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

// The sample pictures the game draws into its own frame carry their words
// and signs: the room's name reads on its plaque in the status bar, the
// pause picture says "Paused", and the training's gold marker is an arrow,
// not a square. The frames are left beside the tests
// ("screenshot-status-bar.png", "screenshot-paused.png").
#include <gtest/gtest.h>

#include <string>

#include "game/core/globals.h"
#include "game/core/pause.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/status_bar.h"
#include "game/view/drawer_frames.h"
#include "scenarios/training_scenario.h"
#include "support/build_folder.h"
#include "support/words_shown.h"

namespace {

constexpr ShownColour kNamePurple{0x99, 0x00, 0x99};
constexpr ShownColour kPausedGold{0xE0, 0xC0, 0x50};
constexpr ShownColour kArrowGold{0xD8, 0xB0, 0x30};
// A word breaks a row of its region into at least this many runs.
constexpr int kRunsOfAWord = 4;

// The frame being built, left beside the tests under the name.
ShownFrame Shot(const char* name) {
    EXPECT_TRUE(GameHarness::ExportPNG(BuildFolder() + "/screenshot-" + name + ".png"));
    return GameHarness::BuildFrame();
}

using LetteredPictures = Training;

TEST_F(LetteredPictures, TheRoomsNameReadsOnItsPlaqueAndThePausePictureSaysPaused) {
    game.OpenLevel("Ante Room ll");
    game.Step(0);
    EXPECT_GE(MostRunsInARow(Shot("status-bar"), statusBAR.nameRect, kNamePurple), kRunsOfAWord);

    PauseGame();
    const Rect paused{226, 259, 262, 389};  // the picture, centred 4 right and down
    EXPECT_GE(MostRunsInARow(Shot("paused"), paused, kPausedGold), kRunsOfAWord);
    PauseGame();
}

// The marker's frame as the game loaded it onto its sheet: the arrow, its
// see-through corners left out.
TEST_F(LetteredPictures, TheTrainingsGoldMarkerIsAnArrow) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    ASSERT_GE(StepsUntilNote(3), 0);
    CloseNote();
    ASSERT_GE(StepsUntilNote(20), 0);
    CloseNote();
    ASSERT_TRUE(trainMARK.base.on);
    const Rect* frame = FrameRect(trainMARK.base);
    ASSERT_NE(frame, nullptr);
    const float share = ShareOfItsBox(GameHarness::BuildFrame(specPMAP), *frame, kArrowGold);
    EXPECT_GT(share, 0.2f) << "the marker is gold";
    EXPECT_LT(share, 0.8f) << "an arrow fills part of its box, a square all of it";
}

}  // namespace

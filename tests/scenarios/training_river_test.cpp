// The training outside "Corvin's House" after the house's lessons: the
// jumps on the yard, the river crossed on its logs both ways with the
// bottle of elixir on the far bank, the ladder up to the tree platform, the
// swinging ropes over to the other platform and back, and down the ladder
// and off the left side toward the rock lesson; those lessons recorded up
// to that side exit and played back the same, and so the whole training
// from the welcome up to it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "game/screens/training_marker.h"
#include "scenarios/training_house_walk.h"
#include "scenarios/training_river_walk.h"
#include "scenarios/training_scenario.h"

namespace {

using TC = TrainingControls;
// The river's lessons run as a suite of their own, beside the house's.
using TrainingRiver = Training;

// He stops this far from the left side.
constexpr int kShortOfTheExit = 48;

// The controls the lessons up to the house's door left on.
const std::vector<uint8_t TC::*> kAfterTheHouse = {
    &TC::canRun, &TC::canAct, &TC::canEnter, &TC::canGoUp, &TC::canUseStairs, &TC::canDuck, &TC::canCrawl,
    &TC::canPickUp};

// The lessons from the jumps to the side exit in play, each advanced by
// what its note asks, each note hanging its arrow over the ground: the three jumps counted (the running one landing on
// the step); the dock reached from log to log; the far bank's bottle picked
// up after a ride; the dock again; the end of the climb at the tree
// platform; each rope held on the way over and on the way back; the left
// side exit taken from the ladder's foot.
TEST_F(TrainingRiver, TheRiversLessonsTakenInPlayFromTheJumpsToTheSideExit) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});  // the bottle lies there for every training
    heroFILE.heroInfo.elixirs = 0;
    FromStage(9, kAfterTheHouse);
    // Where the notes must hang them, over the house's cells (the walk ends
    // in "Training Yard").
    const std::map<int, Point> expectedArrows{{10, MarkerHome(240, 8, -16)}, {11, MarkerHome(258, 16, -48)},
                                              {12, MarkerHome(240, 8, -16)}, {13, MarkerHome(82)},
                                              {14, MarkerHome(96)},          {15, MarkerHome(82)},
                                              {16, MarkerHome(182, -42, -64)}};
    std::vector<int> lessons{helpSYST.stage};  // each lesson in turn
    std::map<int, Point> arrows;               // where each lesson's note hung the arrow
    std::set<int> ropesOver, ropesBack;        // the ropes he hung on in lessons 14 and 15
    bool climbed = false;
    for (int step = 0; step < 6000 && helpSYST.stage <= 16 && IsLevel(kHouse); step++) {
        if (Note()) {
            if (trainMARK.base.on) arrows.emplace(helpSYST.stage, trainMARK.point1);
            CloseNote();
        }
        game.Step(AlongTheRiver());
        if (helpSYST.stage != lessons.back()) lessons.push_back(helpSYST.stage);
        if (HERO.base.action == act::swing) (helpSYST.stage == 14 ? ropesOver : ropesBack).insert(HERO.heroLong);
        climbed |= helpSYST.stage == 13 && HERO.base.action == act::climb;
    }
    EXPECT_EQ(lessons, (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(arrows, expectedArrows);
    EXPECT_EQ(helpSYST.controls.standJumpDone + helpSYST.controls.runJumpDone + helpSYST.controls.downJumpDone, 3);
    EXPECT_EQ(heroFILE.heroInfo.elixirs, 1) << "the far bank's bottle";
    EXPECT_TRUE(climbed);
    EXPECT_EQ(ropesOver.size(), 2u);
    EXPECT_EQ(ropesBack.size(), 2u);
}

// A player of the recorded trainings: he takes the lessons as the walks do
// but stops short of the side exit, whose room is not built yet (a replay
// that needs a missing room stops there).
uint32_t UpToTheSideExit() {
    const bool atTheExit = helpSYST.stage == 16 && CentreH(HERO.base.rect) < kShortOfTheExit;
    return atTheExit ? 0u : FromTheWelcomeAlongTheRiver();
}

// The lessons from the jumps up to the side exit, recorded with every note
// read and closed while the game waits, play back the same.
TEST_F(TrainingRiver, TheRiversLessonsRecordedPlayBackTheSame) {
    const auto fromTheJumps = [] {
        helpSYST.StartTraining();
        for (auto control : kAfterTheHouse) helpSYST.controls.*control = 1;
        // Out through the door, which leaves no note read.
        helpSYST.stage = 8;
        helpSYST.NextStage(0);
    };
    RecordAndPlayBack("training-river", kHouse, 2500, UpToTheSideExit, fromTheJumps);
    EXPECT_EQ(helpSYST.stage, 16) << "the played game reached the ladder's foot too";
    EXPECT_LT(CentreH(HERO.base.rect), kShortOfTheExit);
}

// The whole training from the welcome through the house and along the river
// up to the side exit, recorded with every note read and closed while the
// game waits (the ropes swinging all the while the game runs), plays back
// the same.
TEST_F(TrainingRiver, TheLessonsFromTheWelcomeToTheSideExitRecordedPlayBackTheSame) {
    RecordAndPlayBack("training-welcome-to-exit", kHouse, 3400, UpToTheSideExit, StartTraining);
    EXPECT_EQ(helpSYST.stage, 16) << "the played game reached the ladder's foot too";
    EXPECT_LT(CentreH(HERO.base.rect), kShortOfTheExit);
}

}  // namespace

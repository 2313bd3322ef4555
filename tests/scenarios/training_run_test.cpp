// The training in one game: from the welcome in "Corvin's House" through
// the house, along the river and out by its left side into "Training
// Yard", through the yard's lessons to the teleport potion drunk, every note
// read and closed as it shows; and the whole of it recorded in one game,
// played back the same.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/level_name.h"
#include "game/screens/help_system.h"
#include "scenarios/training_river_walk.h"
#include "scenarios/training_scenario.h"
#include "scenarios/training_yard_walk.h"

namespace {

// The whole training runs as a suite of its own, beside the lessons'.
using TrainingRun = Training;

// Frames of the whole training's recording: the lessons, every note's wait,
// and the teleport into the game after the potion.
constexpr int kWholeTraining = 5900;

// The player of the whole training: the house's and the river's lessons,
// then the yard's.
ScriptedStep ThroughTheTraining(ThroughTheYard& yard) {
    if (!IsLevel(kYard)) return {FromTheWelcomeAlongTheRiver(), 0};
    return yard.Input();
}

TEST_F(TrainingRun, APersonTakesAllTheLessonsFromTheWelcomeToThePotionDrunk) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    ThroughTheYard yard;
    std::vector<int> lessons{helpSYST.stage};
    for (int step = 0; step < 6000 && helpSYST.active; step++) {
        if (Note()) CloseNote();
        const ScriptedStep s = ThroughTheTraining(yard);
        game.Step(s.bits, s.aimDelta);
        if (helpSYST.active && helpSYST.stage != lessons.back()) lessons.push_back(helpSYST.stage);
    }
    std::vector<int> allLessons(27);
    for (int i = 0; i < 27; i++) allLessons[size_t(i)] = i;
    EXPECT_EQ(lessons, allLessons) << "each lesson in turn";
    EXPECT_FALSE(helpSYST.active) << "the potion drunk ends the training";
    EXPECT_TRUE(StepUntil(
        0, [] { return !IsLevel(kYard); }, 200))
        << "the teleport takes him into the game";
}

TEST_F(TrainingRun, TheWholeTrainingRecordedInOneGamePlaysBackTheSame) {
    ThroughTheYard yard;
    // Once the potion is drunk he stands in the game's first room: no input.
    const auto player = [&yard] { return helpSYST.active ? ThroughTheTraining(yard) : ScriptedStep{0, 0}; };
    RecordAndPlayBack("training-whole", kHouse, kWholeTraining, player, StartTraining);
    EXPECT_FALSE(helpSYST.active) << "the played game drank the potion too";
    EXPECT_FALSE(IsLevel(kYard)) << "and was taken into the game";
}

}  // namespace

// The training in one game: from the welcome in "Corvin's House" through
// the house, along the river and out by its left side into "Training
// Yard", through the yard's lessons to the teleport potion drunk, every note
// read and closed as it shows; and recorded from the welcome to the shovel
// by the big tree, played back the same.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/level_name.h"
#include "game/screens/help_system.h"
#include "scenarios/training_river_walk.h"
#include "scenarios/training_scenario.h"
#include "scenarios/training_yard_walk.h"

namespace {

// The player of the whole training: the house's and the river's lessons,
// then the yard's.
ScriptedStep ThroughTheTraining(ThroughTheYard& yard) {
    if (!IsLevel(kYard)) return {FromTheWelcomeAlongTheRiver(), 0};
    return yard.Input();
}

TEST_F(Training, APersonTakesAllTheLessonsFromTheWelcomeToThePotionDrunk) {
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

TEST_F(Training, TheTrainingRecordedFromTheWelcomeIntoTheYardToTheShovelPlaysBackTheSame) {
    ThroughTheYard yard;
    const auto player = [&yard] { return ThroughTheTraining(yard); };
    RecordAndPlayBack("training-into-the-yard", kHouse, 2130, player, StartTraining);
    EXPECT_TRUE(IsLevel(kYard)) << "the played game went out into the yard too";
    EXPECT_EQ(helpSYST.stage, 18) << "and past the rock lesson";
}

}  // namespace

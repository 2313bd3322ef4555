// The training in one game: from the welcome in "Corvin's House" through
// the house, along the river and out by its left side into "Training
// Yard", through the rock lesson and over the gap to the shovel by the big
// tree, every note read and closed while the game waits; recorded, it plays
// back the same.
#include <gtest/gtest.h>

#include "game/core/level_name.h"
#include "game/screens/help_system.h"
#include "scenarios/training_river_walk.h"
#include "scenarios/training_scenario.h"
#include "scenarios/training_yard_walk.h"

namespace {

TEST_F(Training, TheTrainingRecordedFromTheWelcomeIntoTheYardToTheShovelPlaysBackTheSame) {
    ThroughTheYard yard;
    const auto player = [&yard]() -> ScriptedStep {
        if (!IsLevel(kYard)) return {FromTheWelcomeAlongTheRiver(), 0};
        return yard.Input();
    };
    RecordAndPlayBack("training-into-the-yard", kHouse, 2130, player, StartTraining);
    EXPECT_TRUE(IsLevel(kYard)) << "the played game went out into the yard too";
    EXPECT_EQ(helpSYST.stage, 18) << "and past the rock lesson";
}

}  // namespace

// A person walks from "Courtyard" into "Hedge Maze", slice by slice to the
// tree gate, beats the henchman who guards it, goes through into "Giant
// Tree" and back up through its door into a new maze, which he enters at
// its tree gate. Recorded, the walk plays back step for step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_state.h"
#include "game/core/level_name.h"
#include "game/core/action_numbers.h"
#include "game/core/pools.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/herofile/hero_file.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "scenarios/person_in_the_maze.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

using hedge_maze::PersonThroughTheMaze;

class HedgeMazeWalk : public SteppedScenario {};

// The game's own maze for the seed, at Novice: 4 rooms a slice, 4 slices.
// He carries the rocks every room gives him and keeps his three lives.
TEST_F(HedgeMazeWalk, APersonWalksThroughTheMazeToTheGiantTreeAndBackIntoANewMaze) {
    GameHarness::Settings settings;
    settings.skill = 0;
    settings.lives = 3;
    settings.seed = 3;
    const std::string file = ScratchPath("scenario-hedge-maze-walk.ru3replay");
    constexpr int kSteps = 800;
    PersonThroughTheMaze person;
    std::vector<int16_t> slices;
    bool guardBeaten = false, underTheTree = false;
    uint32_t firstMaze = 0;
    // Where he is when he comes back into the maze.
    struct Back {
        int step = -1;
        int16_t slice, room, gateRoom;
        uint32_t maze;
        uint8_t lives;
    } back;
    const auto walk = [&](int step) -> ScriptedStep {
        if (back.step >= 0) return {0, 0};
        if (IsLevel("Giant Tree")) underTheTree = true;
        if (!inMAZE) return person.Input();
        if (underTheTree) {
            back = {step, mazeSLICE, mazeROOM, maze.gateRoom[0], maze.seed, heroFILE.heroInfo.lives};
            return {0, 0};
        }
        firstMaze = maze.seed;
        if (slices.empty() || slices.back() != mazeSLICE) slices.push_back(mazeSLICE);
        for (uint32_t i = 0; i < HENCH.Size(); i++) {
            const Henchman& h = HENCH[i];
            guardBeaten |= h.base.on && h.byteJ == kShovelHench && !h.byteP && h.base.action == action::s_henchfall;
        }
        return person.Input();
    };
    const std::vector<StepHashes> recorded = game.Record(file, "Courtyard", kSteps, walk, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_EQ(slices, (std::vector<int16_t>{3, 2, 1, 0})) << "in at the outer gate, one slice nearer at each door";
    EXPECT_TRUE(guardBeaten) << "the gate's henchman lies dead";
    EXPECT_TRUE(underTheTree);
    ASSERT_GE(back.step, 0) << "back up through the tree's door";
    EXPECT_EQ(back.slice, 0);
    EXPECT_EQ(back.room, back.gateRoom) << "at the tree gate";
    EXPECT_NE(back.maze, firstMaze) << "a new maze";
    EXPECT_EQ(back.lives, 3) << "he never died";
    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace

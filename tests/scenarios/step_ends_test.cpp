// How the harness's steps end when the game cannot simply go on: the last
// life lost ends the step at game over instead of leaving it waiting on the
// scene's key, and a game that closes or is covered by a screen says so.
#include <gtest/gtest.h>

#include "engine/app/event_dispatch.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "platform/key_codes.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/screen_driver.h"

namespace {

using StepEnd = GameHarness::StepEnd;

class StepEnds : public SteppedScenario {
protected:
    // Steps without input until a step ends otherwise than with a step
    // taken; that end, or kStepped when none comes within the limit.
    StepEnd StepUntilTheGameStops(int limit) {
        for (int i = 0; i < limit; i++) {
            const StepEnd end = game.Step(0);
            if (end != StepEnd::kStepped) return end;
        }
        return StepEnd::kStepped;
    }
};

// Under the pounder of "Trap Hall" with no life left: squashed, he lies
// until his death delay runs out, and that step ends at game over.
TEST_F(StepEnds, TheLastLifeLostEndsTheStepAtGameOverAndTheGameGoesOnInAnteRoomII) {
    GameHarness::Settings settings;
    settings.lives = 0;
    game.OpenLevel("Trap Hall", settings);
    PlaceHeroStanding(16, 10);
    ASSERT_EQ(StepUntilTheGameStops(300), StepEnd::kGameOver);
    EXPECT_TRUE(EqualStr("Ante Room ll", levelNAME)) << "the game goes on from the safe room";
    EXPECT_EQ(HERO.base.action, act::fallforw) << "lying face down";
    EXPECT_EQ(HERO.shortA, act::dustoff) << "to dust himself off";
    EXPECT_EQ(game.Step(0), StepEnd::kStepped) << "and the next step is the game's";
}

TEST_F(StepEnds, AClosedGameTakesNoFurtherStepAndACoveredOneWaits) {
    game.OpenLevel("Trap Hall");
    quitEVENT = 1;  // outside the safe rooms the quit is asked over the game
    EXPECT_EQ(game.Step(0), StepEnd::kStepped) << "the frame that asks still carries a step";
    const uint64_t asked = GameHarness::StateHash();
    EXPECT_EQ(game.Step(0), StepEnd::kGameSuspended);
    EXPECT_EQ(GameHarness::StateHash(), asked) << "nothing moves under the question";
    ScreenDriver(&gameSCREEN).Key(kKeyEscape);  // "Cancel"
    EXPECT_EQ(game.Step(0), StepEnd::kStepped) << "the game steps again once it closes";

    game.OpenLevel("Trap Hall");
    gameOVER = 1;
    EXPECT_EQ(game.Step(0), StepEnd::kGameClosed);
    gameOVER = 0;
    const uint64_t closed = GameHarness::StateHash();
    EXPECT_EQ(game.Step(kStepRight), StepEnd::kGameClosed);
    EXPECT_EQ(GameHarness::StateHash(), closed) << "no step was taken";
}

}  // namespace

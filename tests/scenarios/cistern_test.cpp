// "Cistern" in the running game: the rope over the pool caught from its
// edge. The catch ends his rise or fall in the step he catches it: he hangs
// from the rope's end, his feet just clear of the water, and swinging on
// through the water's top he does not drown.
#include <gtest/gtest.h>

#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr int kPoolTop = 384;  // the floor's row and the water's surface

class Cistern : public SteppedScenario {};

// At the pool's edge he waits until the rope's end swings back toward him,
// then takes a running jump: his hands meet the rope's end as he leaves
// the ground, his feet just above the water, and his rise goes no further.
TEST_F(Cistern, CaughtAsHeLeavesTheGroundHeHangsFromTheRopesEndAndDoesNotDrown) {
    constexpr int kEdgeColumn = 7, kWait = 34;
    game.OpenLevel("Cistern");
    PlaceHeroStanding(kEdgeColumn, kPoolTop / 32);
    for (int i = 0; i < kWait; i++) game.Step(0);
    game.Step(kStepJump | kStepRight);
    game.Step(kStepRight);
    ASSERT_EQ(HERO.base.action, act::swing) << "caught as he left the ground";
    EXPECT_LT(HERO.base.rect.bottom, kPoolTop) << "his feet above the water";
    EXPECT_GE(HERO.base.rect.bottom, kPoolTop - 4) << "just above it";
    for (int i = 0; i < 30; i++) game.Step(0);
    EXPECT_EQ(HERO.base.action, act::swing) << "still hanging on";
    EXPECT_FALSE(HERO.heroSunk);
    EXPECT_TRUE(hero::Alive(HERO));
}

// At Intermediate a running jump from the floor's left part lands him in
// the pool, where he sinks. Once his feet are in the stone under the water,
// the left wall sweep of his fall pushes him out through that stone to the
// room's right edge; the right sweep, which runs whatever the left one met,
// pushes him back through it to the left edge, outside the room.
TEST_F(Cistern, SinkingIntoTheStoneUnderThePoolHeIsSweptForTheRightWallAfterTheLeft) {
    constexpr int kStoneTop = 13 * 32;  // the row under the pool
    GameHarness::Settings settings;
    settings.skill = 2;
    game.OpenLevel("Cistern", settings);
    for (int i = 0; i < 7; i++) game.Step(kStepRight);
    for (int i = 0; i < 7; i++) game.Step(kStepRight | kStepJump);
    ASSERT_TRUE(HERO.heroSunk) << "he jumped into the pool";
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.base.rect.bottom > kStoneTop; }, 10));
    ASSERT_EQ(HERO.base.action, act::fall);
    ASSERT_GT(HERO.base.rect.left, 8 * 32) << "over the pool";
    game.Step(kStepRight);
    EXPECT_EQ(HERO.base.rect.right, 0) << "pushed back to the left edge; left at " << HERO.base.rect.left;
}

}  // namespace

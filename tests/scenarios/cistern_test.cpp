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

}  // namespace

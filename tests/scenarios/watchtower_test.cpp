// "Watchtower" in the running game: its start stamp starts the hero wearing
// the chopper pack, flying in mid-air where the stamp hangs, not standing on
// the floor below; the up key lifts him.
#include <gtest/gtest.h>

#include "game/core/action_numbers.h"
#include "game/hero/hero_actions.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr int kCell = 32, kStartRow = 9, kFloorRow = 15;

class Watchtower : public SteppedScenario {};

TEST_F(Watchtower, TheHeroStartsWearingTheChopperInMidAirAndTheUpKeyLiftsHim) {
    game.OpenLevel("Watchtower");
    game.Step(0);
    EXPECT_EQ(HERO.chopperWorn, 1);
    EXPECT_EQ(HERO.base.action, act::chopfly);
    const int16_t startTop = HERO.base.rect.top;
    EXPECT_LT(HERO.base.rect.bottom, kFloorRow * kCell - 2 * kCell) << "not fitted down onto the floor";
    EXPECT_GE(HERO.base.rect.bottom, (kStartRow - 1) * kCell) << "where the stamp hangs";
    ASSERT_TRUE(StepUntil(kStepUp, [&] { return HERO.base.rect.top < startTop - kCell; }, 60))
        << "the up key lifts him";
    EXPECT_EQ(HERO.base.action, act::chopfly);
}

}  // namespace

// A hero who comes into "Crypt" by its right side from "Armoury", the way in
// from the road through the castle, and stands where he arrives, is left
// alone for his first seconds there: the brooms that walk the floor beyond
// the pool turn back short of the right side, so none sweeps into him where
// he arrives. They come at him only if he walks on towards them.
#include <gtest/gtest.h>

#include <string>

#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

namespace {

// Ten seconds of game steps; the slow drain of his health takes a point
// about every four seconds, a broom's blow far more.
constexpr int kFirstSeconds = 150, kDrainOverThem = 3;
// The floor's row, and the column beside the Armoury's left exit.
constexpr int kFloorRow = 13, kByLeftExit = 1;

class CryptArrival : public SteppedScenario {};

TEST_F(CryptArrival, AHeroStandingWhereHeComesInFromTheArmouryIsUnharmedForHisFirstSeconds) {
    GameHarness::Settings settings;
    settings.lives = 3;
    for (const uint32_t seed : {0x5EED0001u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        settings.seed = seed;
        game.OpenLevel("Armoury", settings);
        PlaceHeroStanding(kByLeftExit, kFloorRow);
        ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Crypt"); }, 60));
        const int8_t health = HERO.health;
        for (int step = 0; step < kFirstSeconds; step++) {
            game.Step(0);
            ASSERT_GE(HERO.health, health - kDrainOverThem) << "hurt at step " << step;
        }
    }
}

}  // namespace

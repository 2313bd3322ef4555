// A hero who comes into "Menagerie" and stands where he arrives is left
// alone for his first seconds there: at the room's start, by its left side
// from "Armoury" and by its right side from "Ante Room", no creature is
// waiting on top of him. Its pests come at him later, from across the room,
// where he sees them coming.
#include <gtest/gtest.h>

#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Menagerie";
// Six seconds of game steps; the slow drain of his health takes a point
// about every four seconds, a bite far more.
constexpr int kFirstSeconds = 90, kDrainOverThem = 2;

class MenagerieArrival : public SteppedScenario {};

TEST_F(MenagerieArrival, AHeroStandingWhereHeArrivesIsUnharmedForHisFirstSeconds) {
    const struct {
        const char* from;  // the room he walks out of; none: he starts here
        uint32_t toward;
    } kArrivals[] = {{nullptr, 0}, {"Armoury", kStepRight}, {"Ante Room ll", kStepLeft}};
    GameHarness::Settings settings;
    settings.lives = 3;
    for (const auto& arrival : kArrivals) {
        SCOPED_TRACE(arrival.from ? arrival.from : "the start");
        game.OpenLevel(arrival.from ? arrival.from : kRoom, settings);
        if (arrival.from) {
            ASSERT_TRUE(StepUntil(arrival.toward, [] { return IsLevel(kRoom); }, 600));
        }
        const int8_t health = HERO.health;
        for (int step = 0; step < kFirstSeconds; step++) {
            game.Step(0);
            ASSERT_GE(HERO.health, health - kDrainOverThem) << "bitten at step " << step;
        }
    }
}

}  // namespace

// "Sacristy" in the running game: down a secret passage in a room with no
// exit below, the hero's way down ends with his controls his again. Under
// the trapdoor over a hollow he drops out under the floor and lands on the
// floor below; under the one over stone he stands on the floor again.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Sacristy";
constexpr int kCell = 32;
// The floor halfway up, one row of platform, and the two trapdoors on it;
// the hollow under the first is floored a row lower.
constexpr int kFloorRow = 7, kHollowFloorRow = 9;
constexpr int kOverHollowColumn = 5, kOverStoneColumn = 14;

class Sacristy : public SteppedScenario {
protected:
    // Down through the trapdoor in the column, until his controls are his
    // again; false when they never are.
    bool DownThroughTheTrapdoor(int column) {
        game.OpenLevel(kRoom);
        PlaceHeroStanding(column, kFloorRow);
        game.Step(kStepDown);
        if (HERO.base.action != act::downclimb || !inputsLOCK) return false;
        return StepUntil(0, [] { return !inputsLOCK; }, 30);
    }

    // A few steps to the right: his controls move him.
    bool WalksRight() {
        const int16_t from = CentreH(HERO.base.rect);
        for (int i = 0; i < 8; i++) game.Step(kStepRight);
        return CentreH(HERO.base.rect) > from;
    }
};

TEST_F(Sacristy, DownOverTheHollowHeDropsOutUnderTheFloorAndLands) {
    ASSERT_TRUE(DownThroughTheTrapdoor(kOverHollowColumn)) << "his controls stayed locked";
    EXPECT_EQ(hero::ActionMode(HERO), 0);
    EXPECT_EQ(HERO.drawnBehind, 0);
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60)) << "he never stood";
    EXPECT_EQ(HERO.base.rect.bottom, kHollowFloorRow * kCell) << "on the floor under the passage";
    EXPECT_EQ(HERO.health, 100) << "a short drop";
    EXPECT_TRUE(IsLevel(kRoom));
    EXPECT_TRUE(WalksRight());
}

TEST_F(Sacristy, DownOverStoneHeStandsOnTheFloorAgain) {
    ASSERT_TRUE(DownThroughTheTrapdoor(kOverStoneColumn)) << "his controls stayed locked";
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_EQ(HERO.base.rect.bottom, kFloorRow * kCell) << "on the floor he went down through";
    EXPECT_EQ(hero::ActionMode(HERO), 0);
    EXPECT_TRUE(WalksRight());
}

}  // namespace

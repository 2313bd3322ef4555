// Falling out of "Lift Hall" through the gap in its floor leads into
// "Kitchen", where the hero slides in from the marker near the right wall:
// that marker faces left, so he slides on to its left.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr int kCell = 32;
constexpr int kMarkerColumn = 26, kKitchenFloorRow = 13;

int Column() { return CentreH(HERO.base.rect) / kCell; }
bool Standing() { return HERO.base.action == act::stand; }

class LiftHallFall : public SteppedScenario {};

TEST_F(LiftHallFall, OutThroughTheFloorHeSlidesIntoTheKitchenFacingLeftFromItsMarker) {
    GameHarness::Settings settings;
    settings.lives = 9;
    game.OpenLevel("Lift Hall", settings);
    PlaceHeroStanding(31, 13);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Kitchen"); }, 120)) << "through the gap at columns 34-35";
    EXPECT_EQ(HERO.base.action, act::slide);
    EXPECT_EQ(HERO.facing, -1) << "the kitchen's marker slides him in facing left";
    ASSERT_TRUE(StepUntil(0, Standing, 120));
    EXPECT_EQ(HERO.base.rect.bottom, kKitchenFloorRow * kCell);
    EXPECT_LT(Column(), kMarkerColumn) << "slid on to the left of the marker";
}

}  // namespace

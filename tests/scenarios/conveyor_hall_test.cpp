// The conveyor belts and the checkpoint of "Conveyor Hall": a hero standing
// on the floor's belt is carried 3 pixels a step its way and stops once off
// it; one ducking on the shelf's belt is carried over its edge rather than
// held back; a hero killed by the fall onto the shelf is carried along
// lying dead and rolls off the belt's end; passing the checkpoint makes it
// the restart point; a fall through the floor from the ledge over it slides
// him into "Dungeon", a landing that costs 30 however far he came.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/game_harness.h"

namespace {

constexpr int16_t kFloor = 13 * 32, kShelf = 11 * 32;
constexpr int16_t kShelfLeftEdge = 10 * 32;
constexpr int kFloorBeltColumn = 25, kFloorBeltEnd = 28 * 32;  // runs right to column 27
constexpr int kCheckpointColumn = 14;

class ConveyorHall : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        GameHarness::Settings settings;
        settings.lives = 3;
        game.OpenLevel("Conveyor Hall", settings);
    }
    static int16_t Cx() { return CentreH(HERO.base.rect); }
    // Walks right off the high ledge, falls to his death on the shelf's belt.
    bool DieOnTheShelf() {
        PlaceHeroStanding(9, 7);
        return StepUntil(
            kStepRight, [] { return !hero::Alive(HERO) && HERO.base.rect.bottom == kShelf; }, 60);
    }
};

TEST_F(ConveyorHall, StandingOnTheFloorsBeltHeIsCarriedRightAndStopsPastItsEnd) {
    PlaceHeroStanding(kFloorBeltColumn, kFloor / 32);
    game.Step(0);
    const int16_t from = Cx();
    for (int i = 0; i < 10; i++) game.Step(0);
    EXPECT_EQ(Cx(), from + 30) << "3 pixels a step";
    EXPECT_EQ(HERO.base.action, act::stand);
    ASSERT_TRUE(StepUntil(0, [] { return HERO.pushH == 0; }, 60));
    EXPECT_GE(Cx(), kFloorBeltEnd);
    const int16_t stopped = Cx();
    for (int i = 0; i < 5; i++) game.Step(0);
    EXPECT_EQ(Cx(), stopped) << "off the belt he stands still";
}

TEST_F(ConveyorHall, DuckingOnTheShelfsBeltHeIsCarriedOverItsEdge) {
    PlaceHeroStanding(18, 10);
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.base.rect.bottom == kShelf; }, 60));
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 10));
    ASSERT_TRUE(StepUntil(kStepDuck, [] { return HERO.base.action != act::duck && HERO.base.prevAction == act::duck; },
                          120));
    EXPECT_EQ(HERO.base.action, act::midair) << "not held back at the edge";
    EXPECT_LT(HERO.base.rect.right, kShelfLeftEdge + 16);
}

TEST_F(ConveyorHall, DeadOnTheBeltHeIsCarriedToItsEndAndRollsOff) {
    ASSERT_TRUE(DieOnTheShelf());
    const int16_t from = Cx();
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::rolloff; }, 60));
    EXPECT_LT(Cx(), from - 30) << "carried left lying on the belt";
    EXPECT_EQ(HERO.facing, -1) << "rolled off the way the belt runs";
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.rect.bottom == kFloor; }, 30));
    EXPECT_LT(Cx(), kShelfLeftEdge) << "down on the floor beside the shelf";
}

TEST_F(ConveyorHall, PassingTheCheckpointMakesItTheRestartPoint) {
    ASSERT_TRUE(StepUntil(kStepRight, [] { return CentreH(heroSTART.base.rect) / 32 == kCheckpointColumn; }, 200));
    EXPECT_EQ(heroSTART.base.rect.bottom, kFloor) << "standing on the floor under the stamp";
    EXPECT_EQ(heroSTART.base.action, act::stand);
    EXPECT_EQ(heroSTART.facing, CentreH(heroSTART.base.drawRect) > 320 ? -1 : 1) << "facing the middle of the view";
    ASSERT_TRUE(DieOnTheShelf());
    ASSERT_TRUE(StepUntil(0, [] { return hero::Alive(HERO) && HERO.base.action == act::stand; }, 200));
    EXPECT_EQ(Cx() / 32, kCheckpointColumn) << "restarted at the checkpoint";
    EXPECT_EQ(HERO.base.rect.bottom, kFloor);
}

TEST_F(ConveyorHall, OffTheLedgeThroughTheFloorHeSlidesIntoDungeonAliveForThirty) {
    PlaceHeroStanding(20, 10);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Dungeon"); }, 120));
    EXPECT_EQ(HERO.base.action, act::slide);
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action != act::slide; }, 60));
    EXPECT_TRUE(hero::Alive(HERO)) << "the slide's landing does not kill";
    EXPECT_EQ(HERO.health, 70) << "it costs 30";
    EXPECT_EQ(heroFILE.heroInfo.lives, 3);
}

}  // namespace

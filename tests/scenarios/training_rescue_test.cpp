// A hero who runs into the water during the training climbs back out at his
// start, on the start's own floor, with full health and no life lost: in
// "Corvin's House", whose start stands over solid ground beside the river,
// in the running lesson that leaves the up key off; and in "Training
// Yard"'s gap, short of the jump over it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/screens/help_system.h"
#include "scenarios/training_scenario.h"

namespace {

using TC = TrainingControls;

struct Drowning {
    const char* level;
    uint8_t stage;
    std::vector<uint8_t TC::*> controlsOn;  // what the lessons before left on
};

void PrintTo(const Drowning& d, std::ostream* os) { *os << d.level << ", lesson " << int(d.stage); }

class TrainingRescue : public Training, public testing::WithParamInterface<Drowning> {};

// He runs left from the start into the water, sinks and is brought out at
// the start's column: standing on the floor he started on (open above his
// feet), whole, with the lives he had, still training in the same room and
// lesson.
TEST_P(TrainingRescue, AHeroWhoRunsIntoTheWaterClimbsOutOnTheStartsFloor) {
    const Drowning& d = GetParam();
    game.OpenLevel(d.level, {.prepare = StartTraining});
    FromStage(d.stage, d.controlsOn);
    const Rect start = heroSTART.base.rect;
    const uint8_t lives = heroFILE.heroInfo.lives;
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.heroSunk != 0; }, 300)) << "he never reached the water";

    // The first frame of his shaking himself dry, as drawn.
    bool shaking = false, splashAtHead = false, waterFading = false, ownColours = false;
    const auto watch = [&] {
        if (Note()) CloseNote();
        if (shaking || HERO.base.action != act::shake) return;
        shaking = true;
        for (uint32_t i = 0; i < EXTRA.Size(); i++) {
            const SpriteVT& e = EXTRA[i];
            splashAtHead |= e.base.on && e.base.action == act::splash &&
                            CentreOf(e.base.rect) == Point{int16_t(CentreV(HERO.base.rect) - 12), CentreH(HERO.base.rect)};
        }
        waterFading = HERO.lookup2 == waterTABLE && HERO.byte11 > 0 && HERO.byte11 < 32;
        ownColours = HERO.lookup == heroFILE.colorTable;
    };
    ASSERT_TRUE(StepUntil(0, [] { return !HERO.heroSunk && HERO.base.action == act::stand; }, 300, watch))
        << "he never stood up out of the water";
    EXPECT_TRUE(shaking);
    EXPECT_TRUE(splashAtHead) << "a splash at his head as he starts to shake";
    EXPECT_TRUE(waterFading) << "the water's tint fades off him";
    EXPECT_TRUE(ownColours);

    const Rect& r = HERO.base.rect;
    EXPECT_EQ(r.bottom, start.bottom) << "on the start's floor";
    EXPECT_NEAR(CentreH(r), CentreH(start), 4);
    EXPECT_GE(WallPixel(&mainLEVEL, CentreH(r), r.bottom), kFloorMask);
    EXPECT_LT(WallPixel(&mainLEVEL, CentreH(r), int16_t(r.bottom - 8)), kFloorMask) << "not inside the ground";
    EXPECT_EQ(HERO.health, 100);
    EXPECT_EQ(heroFILE.heroInfo.lives, lives);
    EXPECT_TRUE(IsLevel(d.level));
    EXPECT_TRUE(helpSYST.active);
    EXPECT_EQ(helpSYST.stage, d.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Training, TrainingRescue,
    testing::Values(Drowning{kHouse, 1, {&TC::canRun}},
                    Drowning{"Training Yard",
                             18,
                             {&TC::canRun, &TC::canJump, &TC::canDuck, &TC::canUseStairs, &TC::canClimb,
                              &TC::canPickUp, &TC::canGoUp, &TC::canThrow, &TC::canAim}}),
    [](const testing::TestParamInfo<Drowning>& info) {
        return info.param.stage == 1 ? std::string("IntoTheHousesRiver") : std::string("IntoTheYardsGap");
    });

}  // namespace

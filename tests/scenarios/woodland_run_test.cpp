// "Woodland Run" in the running game: its forest foreground scrolls in
// front of the room, a third faster than the view; and the boulders rolled
// in at the left edge roll through the wall under the roll-through stamps
// and turn back at the wall that has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/view/scroll_layer.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Woodland Run";
constexpr int kThroughWall = 15, kStoppingWall = 30;

class WoodlandRun : public SteppedScenario {};

TEST_F(WoodlandRun, TheForestForegroundScrollsAThirdFasterThanTheView) {
    game.OpenLevel(kRoom);
    ASSERT_EQ(levelEXTRA.scrollForeground, 1);
    ASSERT_NE(scrollPMAP, nullptr) << "the foreground's picture is loaded";
    game.Step(0);
    const int16_t viewBefore = mainLEVEL.viewH, stripBefore = foreSCROLL.sourceStrip[0].left;
    for (int i = 0; i < 60; i++) game.Step(kStepRight);
    const int16_t moved = int16_t(mainLEVEL.viewH - viewBefore);
    ASSERT_GT(moved, 30) << "the view follows him right";
    const int source = foreSCROLL.sourceBounds.right - foreSCROLL.sourceBounds.left;
    const int stripMoved = ((foreSCROLL.sourceStrip[0].left - stripBefore) % source + source) % source;
    EXPECT_NEAR(stripMoved, moved * 4 / 3 % source, 1);
}

TEST_F(WoodlandRun, BouldersRollThroughTheStampedWallAndTurnBackAtTheOther) {
    GameHarness::Settings settings;
    settings.lives = 9;
    game.OpenLevel(kRoom, settings);
    int16_t farthest = 0;
    bool turned = false;
    ASSERT_TRUE(StepUntil(
        0, [&] { return turned; }, 900, [&] {
            for (uint32_t i = 0; i < BOULD.Size(); i++) {
                const SpriteVT& b = BOULD[i];
                if (!b.base.on || b.base.action != action::boulder) continue;
                farthest = std::max(farthest, b.base.rect.right);
                turned |= b.speedH < 0 && CentreH(b.base.rect) > (kThroughWall + 1) * 32;
            }
        }))
        << "no boulder came back; the farthest reached " << farthest;
    EXPECT_GT(farthest, (kThroughWall + 1) * 32) << "through the stamped wall";
    EXPECT_LE(farthest, kStoppingWall * 32 + 2) << "not into the other";
}

}  // namespace

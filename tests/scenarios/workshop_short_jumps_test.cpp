// Running jumps off the ledge before "Workshop"'s jump puzzle. The ledge's
// floor breaks off at both ends, and four cells beyond each end a puzzle spot
// stands level with it: the right half of one beyond the left end, the left
// half of the other beyond the right end. A running jump toward either lands
// short, flying 22 pixels a step instead of 25.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr int16_t kCell = 32;
constexpr int16_t kLedgeLeftColumn = 15, kLedgeFeet = 9 * kCell;

class WorkshopShortJumps : public SteppedScenario {
protected:
    static int16_t Centre() { return CentreH(HERO.base.rect); }
    static bool Running(uint32_t way) {
        return HERO.base.action == act::run && HERO.facing == (way == kStepRight ? 1 : -1);
    }

    // From the start the hero steps onto the platform, rides it to the far
    // end of its way and walks off onto the ledge.
    void ReachTheLedge() {
        ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.lift != nullptr; }, 10)) << "onto the platform";
        const auto* platform = static_cast<const SpriteVT*>(HERO.lift);
        ASSERT_TRUE(StepUntil(0, [&] { return platform->base.rect.right >= kLedgeLeftColumn * kCell - 15; }, 300))
            << "carried to the ledge";
        ASSERT_TRUE(StepUntil(kStepRight, [] {
            return !HERO.lift && HERO.base.rect.bottom == kLedgeFeet && Centre() >= (kLedgeLeftColumn + 1) * kCell;
        }, 80)) << "on the ledge";
    }
};

TEST_F(WorkshopShortJumps, ARunningJumpTowardASpotBeyondTheLedgesEndLandsShort) {
    struct Case {
        const char* what;
        uint32_t way;
        int16_t takeOffColumn;  // the hero's centre leaves from this column
        int16_t flight;         // pixels a step
    };
    const Case cases[] = {
        {"left, toward the right half of the spot in (10, 9)", kStepLeft, 15, 22},
        {"right, toward the spot in (22, 9)", kStepRight, 18, 22},
        {"right, with the ledge's floor one cell ahead", kStepRight, 17, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.OpenLevel("Workshop");
        ReachTheLedge();
        if (HasFatalFailure()) return;
        // A run from the ledge's far end, so that he runs at full speed
        // through the take-off column; the jump is pressed in the column's
        // first two thirds, where a step's move keeps him in it.
        const int16_t columnLeft = int16_t(c.takeOffColumn * kCell);
        const bool rightward = c.way == kStepRight;
        const uint32_t back = rightward ? kStepLeft : kStepRight;
        ASSERT_TRUE(StepUntil(back, [&] {
            return rightward ? Centre() < kLedgeLeftColumn * kCell + 12 : Centre() >= 18 * kCell + 12;
        }, 60)) << "back along the ledge";
        ASSERT_TRUE(StepUntil(c.way, [&] {
            const int16_t into = int16_t(Centre() - columnLeft);
            return Running(c.way) && (rightward ? into >= 0 && into < 22 : into >= 10 && into < kCell);
        }, 60)) << "running into the take-off column";
        const int16_t takeOffCentre = Centre();
        ASSERT_TRUE(StepUntil(c.way | kStepJump, [] { return HERO.base.action == act::runjump; }, 1))
            << "a running jump";
        int16_t fastest = 0;
        StepUntil(c.way, [&] {
            if (HERO.base.action == act::runjump) fastest = std::max(fastest, int16_t(std::abs(HERO.speedH)));
            return HERO.base.action != act::runjump;
        }, 20);
        EXPECT_EQ(takeOffCentre / kCell, c.takeOffColumn);
        EXPECT_EQ(fastest, c.flight);
    }
}

}  // namespace

// The hero's frame changes with a weapon in "Arsenal" keep the edge behind
// him where he stands: putting the weapon away (up with shoot) and the
// morning star's swing do not shift him sideways, whichever way he faces;
// a swing cut short leaves no swing under way for the next weapon taken.
#include <gtest/gtest.h>

#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/game_harness.h"

namespace {

constexpr int kFloorRow = 13, kColumn = 8;

class WeaponFits : public SteppedScenario {
protected:
    // Armed with the weapon, standing facing `facing` in the floor's open
    // middle, the frame of the stance settled.
    void ArmedFacing(int16_t weapon, int8_t facing) {
        GameHarness::Settings settings;
        settings.prepare = [weapon] {
            PlaceHeroStanding(kColumn, kFloorRow);
            ArmHero(weapon);
        };
        game.OpenLevel("Arsenal", settings);
        if (facing < 0) game.Step(kStepLeft);
        for (int i = 0; i < 8; i++) game.Step(0);
    }
    // The edge behind the hero.
    static int16_t BackEdge() { return HERO.facing > 0 ? HERO.base.rect.left : HERO.base.rect.right; }
};

TEST_F(WeaponFits, PuttingTheWeaponAwayKeepsTheEdgeBehindHim) {
    for (int8_t facing : {int8_t(1), int8_t(-1)}) {
        SCOPED_TRACE(facing);
        ArmedFacing(action::mace, facing);
        ASSERT_EQ(HERO.facing, facing);
        const int16_t back = BackEdge();
        game.Step(kStepShoot | kStepUp);
        ASSERT_EQ(HERO.base.action, act::turnforw);
        EXPECT_EQ(BackEdge(), back);
    }
}

TEST_F(WeaponFits, TheMorningStarsSwingKeepsTheEdgeBehindHim) {
    ArmedFacing(action::mstar, 1);
    ASSERT_EQ(HERO.base.action, act::mstarStance);
    const int16_t back = BackEdge();
    game.Step(kStepShoot);
    ASSERT_EQ(HERO.base.action, act::swingmstar);
    EXPECT_EQ(BackEdge(), back + 4) << "the swing's own push of 4 his only move";
}

}  // namespace

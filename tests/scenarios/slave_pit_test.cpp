// "Slave Pit": the whip henchman lashes his slaves while the hero is away,
// and they flinch; he turns on the hero once the hero comes near. The slaves
// watch a hero in their ground and shake their heads at him only where he
// stands at the keyhole that drops its weight this time.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "platform/toolkit/rects.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Slave Pit";
constexpr int kFloorRow = 13;

Henchman* WhipHenchman() {
    for (uint32_t i = 0; i < HENCH.Size(); i++)
        if (HENCH[i].base.on && henchman::Kind(HENCH[i]) == kWhipHench) return &HENCH[i];
    return nullptr;
}

void PlaceHeroCentredAt(int16_t h) {
    PlaceHeroStanding(h / 32, kFloorRow);
    OffsetRect(&HERO.base.rect, int16_t(h - CentreH(HERO.base.rect)), 0);
    HERO.oldRect = HERO.base.rect;
}

class SlavePit : public SteppedScenario {};

TEST_F(SlavePit, TheWhipLashesTheSlavesWhoFlinchThenTheHeroWhenHeComesNear) {
    GameHarness::Settings settings;
    settings.lives = 9;  // the lashes kill him: he walks in again
    game.OpenLevel(kRoom, settings);
    ASSERT_TRUE(SLAVES.shown);
    const Henchman* whip = WhipHenchman();
    ASSERT_NE(whip, nullptr);
    bool lashedAtSlaves = false, flinched = false;
    StepUntil(0, [&] { return lashedAtSlaves && flinched; }, 300, [&] {
        lashedAtSlaves |= whip->base.action == action::henchwhip && whip->facing == -1;
        flinched |= SLAVES.step == 1 && SLAVES.slaveDelay > 0;
    });
    EXPECT_TRUE(lashedAtSlaves) << "the hero is far: he lashes the slaves on his left";
    EXPECT_TRUE(flinched) << "the crack lands on them";

    // The hero at his right, within his reach: he turns and lashes him.
    PlaceHeroCentredAt(int16_t(CentreH(whip->realRect) + 120));
    EXPECT_TRUE(StepUntil(0, [&] { return whip->base.action == action::henchwhip && whip->facing == 1; }, 300));
}

// The hero's centre over the key hook's left half (1304) or its right half
// (1305); the keyhole drawn to drop its weight is the left (0) or the right
// (1). Away from the slaves' ground they rest.
TEST_F(SlavePit, TheSlavesWatchTheHeroAndShakeTheirHeadsOnlyAtTheTrappedKeyhole) {
    constexpr int16_t kOverLeftHalf = 398, kOverRightHalf = 430, kAway = 80;
    struct Case {
        int16_t heroCentre;
        uint8_t trapped;
        bool near, shakes;
    };
    const Case cases[] = {
        {kOverLeftHalf, 0, true, true},   {kOverLeftHalf, 1, true, false},
        {kOverRightHalf, 1, true, true},  {kOverRightHalf, 0, true, false},
        {kAway, 0, false, false},
    };
    GameHarness::Settings settings;
    settings.lives = 9;
    game.OpenLevel(kRoom, settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero at " << c.heroCentre << ", trapped " << int(c.trapped));
        for (uint32_t i = 0; i < HENCH.Size(); i++) HENCH[i].base.on = 0;  // no lashes to make them flinch
        levelEXTRA.levelFlag2 = c.trapped;                                  // trappedKeyhole
        PlaceHeroCentredAt(c.heroCentre);
        game.Step(0);
        std::set<int> poses;
        for (int step = 0; step < 12; step++) {
            game.Step(0);
            poses.insert(SLAVES.step);
        }
        EXPECT_EQ(SLAVES.heroNear != 0, c.near);
        if (c.shakes) {
            EXPECT_EQ(poses, (std::set<int>{2, 3, 4})) << "shaking their heads";
        } else if (c.near) {
            EXPECT_EQ(poses, std::set<int>{2}) << "looking left at him";
        } else {
            EXPECT_EQ(poses, std::set<int>{0}) << "at rest";
        }
    }
}

}  // namespace

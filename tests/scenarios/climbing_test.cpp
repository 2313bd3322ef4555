// The hero climbing in "Great Hall": the stairs up to the landing and down
// again, one stair step a press, turning about and being knocked off them;
// the rung ladder up to the lowest platform with its rung sound drawn at
// pitch 47 or 48; the plain ladder's climbing sound every eleventh step and
// its exit up into "Upper Gallery".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/stairs.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/game_harness.h"
#include "support/random_draw_log.h"

namespace {

constexpr int16_t kFloor = 864;    // the hall's floor, the top of row 27
constexpr int16_t kLanding = 804;  // the landing at the head of the stairs
constexpr int16_t kLowestPlatform = 704;

class Climbing : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (!IsSkipped()) game.OpenLevel("Great Hall");
    }

    // Standing on the hall's floor with his centre dh right of the column's.
    static void StandAt(int column, int16_t dh = 0) {
        PlaceHeroStanding(column, kFloor / 32);
        OffsetSprite(HERO, dh, 0);
        HERO.oldRect = HERO.base.rect;
    }
    static int16_t Cx() { return CentreH(HERO.base.rect); }
    static bool Standing() { return HERO.base.action == act::stand; }
};

TEST_F(Climbing, OnePressOnTheStairsRunsOneStairStepAndHoldingUpEndsOnTheLanding) {
    // The stair mark lies on his right 16 pixels ahead: onto the stairs at
    // the mark's left edge (162), his centre 7 pixels left of it.
    StandAt(4, 8);
    game.Step(kStepUp);
    ASSERT_EQ(HERO.base.action, act::upstair);
    for (int i = 0; i < 6; i++) game.Step(0);
    EXPECT_EQ(HERO.base.action, act::upstair);
    EXPECT_EQ(HERO.base.step, 3) << "from the entry's frame 0 to frame 3";
    EXPECT_EQ(Cx(), 155 + 9);
    EXPECT_EQ(HERO.base.rect.bottom, kFloor - 6);
    game.Step(kStepUp);
    for (int i = 0; i < 6; i++) game.Step(0);
    EXPECT_EQ(HERO.base.step, 7) << "four frames a press";
    EXPECT_EQ(Cx(), 155 + 9 + 12);
    EXPECT_EQ(HERO.base.rect.bottom, kFloor - 6 - 8);

    ASSERT_TRUE(StepUntil(kStepUp, Standing, 60));
    EXPECT_EQ(HERO.base.rect.bottom, kLanding);
    EXPECT_EQ(Cx(), 155 + 9 + 6 * 12 + 2);
    EXPECT_EQ(HERO.onStairs, 0);
}

TEST_F(Climbing, DownFromTheLandingEndsOnTheFloorWhereTheStairsBegan) {
    StandAt(4, 8);
    ASSERT_TRUE(StepUntil(kStepUp, Standing, 80));
    game.Step(kStepDown);
    ASSERT_EQ(HERO.base.action, act::downstair);
    EXPECT_EQ(HERO.facing, -1) << "the mark on his left leads down to the left";
    ASSERT_TRUE(StepUntil(kStepDown, Standing, 80));
    EXPECT_EQ(HERO.base.rect.bottom, kFloor);
    // Onto the stairs centred on the mark's last pixel (236): 8
    // pixels on the entry's three frames, then 12 a stair step.
    EXPECT_EQ(Cx(), 236 - 8 - 7 * 12);
}

TEST_F(Climbing, TurningAboutMirrorsTheStairStep) {
    struct Case {
        int16_t from;
        int8_t step;
        int16_t to;
        int8_t mirrored;
    } cases[] = {{act::downstair, 2, act::upstair, 5}, {act::downstair, 7, act::upstair, 0},
                 {act::upstair, 0, act::downstair, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        StandAt(10);
        EnterAction(HERO, c.from, c.step, 0, FitV::bottom);
        const Rect before = HERO.base.rect;
        TurnOnStairs(-1, c.to);
        EXPECT_EQ(HERO.base.action, c.to);
        EXPECT_EQ(HERO.base.step, c.mirrored);
        EXPECT_EQ(HERO.facing, -1);
        EXPECT_EQ(HERO.base.flipH, 1);
        const int16_t dv = c.to == act::downstair ? -4 : 2, dh = c.to == act::downstair ? 2 : 3;
        EXPECT_EQ(HERO.base.rect.bottom, before.bottom + dv);
        EXPECT_EQ(CentreH(HERO.base.rect), CentreH(before) + dh);
    }
}

TEST_F(Climbing, AKnockOnTheStairsRollsHimOffAndNothingElseDoes) {
    StandAt(10);
    const int16_t nextBefore = HERO.base.nextAction;
    HeroRollStairs();
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_EQ(HERO.base.nextAction, nextBefore);

    StandAt(4, 8);
    game.Step(kStepUp);
    ASSERT_EQ(HERO.base.action, act::upstair);
    ASSERT_TRUE(HeroStun(1, -5));
    EXPECT_EQ(HERO.base.action, act::fallback);
    EXPECT_EQ(HERO.base.nextAction, act::roll);
    bool rolled = false;
    StepUntil(0, Standing, 120, [&] { rolled = rolled || HERO.base.action == act::roll; });
    EXPECT_TRUE(rolled);
}

TEST_F(Climbing, TheRungLadderLeadsUpOntoThePlatformWithARungSoundOfPitch47Or48EachCycle) {
    StandAt(19);
    RandomDrawLog draws;
    int cycles = 0;
    ASSERT_TRUE(StepUntil(kStepUp, Standing, 100, [&] {
        if (HERO.base.action == act::climb && HERO.base.step == 0) cycles++;
    }));
    EXPECT_EQ(HERO.base.rect.bottom, kLowestPlatform);
    EXPECT_EQ(heroFILE.exitStamp, 0) << "getting off at the top is no exit";
    int rungs = 0;
    for (const RecordedDraw& d : draws.draws())
        if (d.file == "climbing_steps.cpp" || d.file == "turning_steps.cpp") {
            EXPECT_EQ(d.text, "RandomOf( 2 )");
            rungs++;
        }
    EXPECT_GT(cycles, 0);
    EXPECT_EQ(rungs, cycles);
}

TEST_F(Climbing, ThePlainLadderSoundsOnItsFirstStepAndEveryEleventhAndItsTopLeadsUpstairs) {
    StandAt(28);
    std::vector<int> sounds;
    int climbSteps = 0;
    ASSERT_TRUE(StepUntil(kStepUp, [] { return heroFILE.exitStamp != 0; }, 200, [&] {
        if (HERO.base.action != act::climb) return;
        if (hero::ClimbSoundWait(HERO) == 10) sounds.push_back(climbSteps);  // the countdown starts again
        climbSteps++;
    }));
    ASSERT_GE(sounds.size(), 3u);
    for (size_t i = 0; i < sounds.size(); i++) EXPECT_EQ(sounds[i], sounds[0] + 11 * int(i));
    EXPECT_EQ(heroFILE.exitStamp, 2050);
    EXPECT_TRUE(EqualStr("Upper Gallery", heroFILE.exitLevel));
    EXPECT_LT(HERO.base.rect.top, 0);
}

}  // namespace

// Ropes and the hang bar of "Great Hall": a jumping hero catches a rope only
// where it runs past his top and bottom with no stopper beside him; the
// left rope ends over a stopper, the right one is greased low down; a swap
// over to the rope 32 pixels away, the help a jump off a rope gets toward a
// ledge, and the hand-over-hand walk along the bar up to 12 pixels inside
// its end.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/rope_checks.h"
#include "game/hero/ropes.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

namespace {

// The left rope hangs in column 13 (its band 428 to 435, held at 432), the
// right one in column 14; a stopper lies under the left one's end at 672.
constexpr int16_t kLeftRope = 432, kRightRope = 464, kStopperTop = 672;

class Ropes : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (!IsSkipped()) game.OpenLevel("Great Hall");
        heroFILE.armor[2] = 0;
    }

    // A jumping hero facing right with his centre at h and his top at top.
    static void JumpingAt(int16_t h, int16_t top) {
        PlaceHeroStanding(0, 27);
        EnterAction(HERO, act::jump, 3, 0, FitV::bottom);
        const Rect& r = HERO.base.rect;
        OffsetSprite(HERO, int16_t(h - CentreH(r)), int16_t(top - r.top));
        HERO.speedV = 0;
        HERO.ropeStart = 0;
    }
    // Hanging on the rope at ropeX with his top at top.
    static void OnRope(int16_t ropeX, int16_t top) {
        JumpingAt(ropeX, top);
        ASSERT_TRUE(HeroCheckRopes(HERO));
    }
    static int16_t Cx() { return CentreH(HERO.base.rect); }
};

TEST_F(Ropes, AJumpCatchesTheRopeOnlyAlongItAndNotBesideAStopper) {
    struct Case {
        int16_t top;
        bool caught;
    } cases[] = {{560, true}, {620, true}, {640, false}, {470, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        JumpingAt(kLeftRope, c.top);
        EXPECT_EQ(HeroCheckRopes(HERO), c.caught);
        if (!c.caught) continue;
        EXPECT_EQ(HERO.base.action, act::ropeclimb);
        EXPECT_EQ(HERO.ropePos, kLeftRope) << "4 pixels right of the rope's left edge";
        EXPECT_EQ(Cx(), kLeftRope - 2) << "facing the rope from its left";
        EXPECT_TRUE(RopeCheckUp(HERO, 0) && RopeCheckDown(HERO, 0));
        EXPECT_LT(HERO.base.rect.bottom - 14, kStopperTop);
    }
}

TEST_F(Ropes, AtTheRopesEndOverAStopperHeHoldsOn) {
    OnRope(kLeftRope, 560);
    const int16_t start = HERO.base.rect.bottom;
    StepUntil(kStepDown, [] { return false; }, 40);
    EXPECT_EQ(HERO.base.action, act::ropeclimb);
    EXPECT_GT(HERO.base.rect.bottom, start + 40) << "climbed down to the end";
    EXPECT_LE(HERO.base.rect.bottom, kStopperTop + 4);
}

TEST_F(Ropes, OneTurnAPressAndASwapOverToTheNextRope) {
    OnRope(kLeftRope, 560);
    int turns = 0;
    StepUntil(kStepRight, [] { return false; }, 6, [&] { turns += HERO.base.action == act::ropeturn; });
    game.Step(0);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(HERO.facing, -1) << "turned round the rope once";
    EXPECT_EQ(Cx(), kLeftRope + 2);

    game.Step(0);
    game.Step(kStepRight);
    StepUntil(0, [] { return HERO.base.action == act::ropeclimb; }, 10);
    EXPECT_EQ(HERO.ropePos, kRightRope);
    EXPECT_EQ(HERO.facing, 1);
    EXPECT_EQ(Cx(), kRightRope - 2);
}

TEST_F(Ropes, TheGreasedRopeDropsHimUnlessHeWearsTheGauntlets) {
    OnRope(kRightRope, 560);
    OffsetSprite(HERO, 0, 36);  // the greased piece lies in row 19
    heroFILE.armor[2] = 1;
    const int16_t bottom = HERO.base.rect.bottom;
    EXPECT_TRUE(CheckGreasedRope(1));
    EXPECT_EQ(HERO.base.action, act::ropeclimb);
    EXPECT_EQ(HERO.base.rect.bottom, bottom + 5) << "slides down";
    heroFILE.armor[2] = 0;
    EXPECT_TRUE(CheckGreasedRope(1));
    EXPECT_NE(HERO.base.action, act::ropeclimb) << "falls";
}

TEST_F(Ropes, AJumpOffARopeIsHelpedTowardALedgeByItsDistance) {
    // The left platform of row 19 ends at 256; jumping left from a rope to
    // its right, its near edge is found in steps of 4.
    struct Case {
        int16_t ropeX;
        int32_t dH, dV;
    } cases[] = {{286, -4, -2}, {276, -2, 0}, {262, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ropeX);
        JumpingAt(c.ropeX, 540);
        HERO.facing = -1;
        HERO.ropePos = c.ropeX;
        HERO.speedH = -9;
        HERO.speedV = -5;
        AdjustRopeJump();
        EXPECT_EQ(HERO.speedH, -9 + c.dH);
        EXPECT_EQ(HERO.speedV, -5 + c.dV);
    }
}

TEST_F(Ropes, AlongTheBarSixPixelsAStepUpTo12PixelsInsideItsEnd) {
    PlaceHeroStanding(5, 19);
    StepUntil(kStepJump, [] { return HERO.base.action == act::hangbar; }, 10);
    ASSERT_EQ(HERO.base.action, act::hangbar);
    std::vector<int16_t> lefts;
    StepUntil(kStepRight, [] { return false; }, 12, [&] { lefts.push_back(HERO.base.rect.left); });
    ASSERT_GE(lefts.size(), 3u);
    EXPECT_EQ(lefts[1] - lefts[0], 6);
    EXPECT_EQ(HERO.base.rect.right, 256 - 12) << "held inside the bar's right end";
    EXPECT_EQ(HERO.base.action, act::hangbar);
}

// Stopping on the bar, his legs, held still while he moved along it, swing
// on in the step he stops: from their second hanging frame they dangle.
TEST_F(Ropes, StoppingOnTheBarHisLegsSwingOnInTheSameStep) {
    PlaceHeroStanding(5, 19);
    ASSERT_TRUE(StepUntil(kStepJump | kStepRight, [] { return HERO.base.action == act::hangbar; }, 10));
    const SpritePart& legs = HERO.parts[3];
    for (int i = 0; i < 3; i++) game.Step(kStepRight);
    ASSERT_EQ(legs.action, act::legshang);
    ASSERT_EQ(legs.step, 1);
    game.Step(0);
    EXPECT_EQ(legs.action, act::legsdangle);
    EXPECT_EQ(legs.step, 0);
}

// Hanging on the bar, his hands count in his solid rectangle, which covers
// his body and them, its bottom raised 2 pixels off the body's.
TEST_F(Ropes, OnTheBarHisHandsReachUpIntoHisSolidRectangle) {
    PlaceHeroStanding(5, 19);
    ASSERT_TRUE(StepUntil(kStepJump, [] { return HERO.base.action == act::hangbar; }, 10));
    game.Step(0);
    const Rect body = GetHotRect(&HERO.base, 0);
    const Rect& hands = HERO.parts[3].rect;
    ASSERT_TRUE(HERO.parts[3].on);
    const Rect& real = HERO.realRect;
    EXPECT_LE(real.top, body.top);
    EXPECT_GE(real.top, hands.top) << "no higher than the hands reach";
    EXPECT_LE(real.left, body.left);
    EXPECT_GE(real.right, body.right);
    EXPECT_EQ(real.bottom, body.bottom - 2) << "raised 2 off the body's bottom";
}

}  // namespace

// The hero's jump, run and stance values, stepped on the registered frame
// arrays (no sheets: every frame is empty, so the fits leave the feet and
// centre where they are).
#include <gtest/gtest.h>

#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_animators.h"

namespace {

class HeroAnimatorsTest : public testing::Test {
protected:
    void SetUp() override {
        SetupFrames();
        HERO.Reset();
        HERO.base.on = 1;
        HERO.facing = 1;
        // As wide as the empty frames, so that fits keep it in place.
        HERO.base.rect = Rect{100, 212, 144, 212};
        heroFILE.shortJump = 0;
    }
    void Enter(int16_t action, int8_t step) { EnterAction(HERO, action, step, 0, FitV::bottom); }
};

struct JumpCase {
    const char* name;
    int8_t jumpDown;
    int8_t facing;
    int32_t speedH, speedV;  // after the crouch and after the jump's first frame
    int32_t speedVAfter;
};

TEST_F(HeroAnimatorsTest, TheCrouchBecomesTheJumpWithItsSpeeds) {
    const JumpCase cases[] = {
        {"standing jump right", 0, 1, 10, -12, -19},
        {"standing jump left", 0, -1, -10, -12, -19},
        {"jump down", 1, 1, 11, -8, -8},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        HERO.facing = c.facing;
        HERO.jumpDown = c.jumpDown;
        Enter(act::land, 0);
        HERO.base.nextAction = act::jump;
        AnimateHero_Jump(HERO);
        EXPECT_EQ(HERO.base.action, act::jump);
        EXPECT_EQ(HERO.speedH, c.speedH);
        EXPECT_EQ(HERO.speedV, c.speedV);
        AnimateHero_Jump(HERO);
        EXPECT_EQ(HERO.speedV, c.speedVAfter);
        // A jump down skips the jump's first frame and with it the 7 more.
        EXPECT_EQ(HERO.base.step, c.jumpDown ? 2 : 1);
    }
}

TEST_F(HeroAnimatorsTest, TheRunningJumpFliesShortWhenALedgeIsNear) {
    for (const uint8_t shortJump : {0, 1}) {
        SetUp();
        heroFILE.shortJump = shortJump;
        Enter(act::runjump, 0);
        AnimateHero_Jump(HERO);
        EXPECT_EQ(HERO.speedH, shortJump ? 22 : 25);
        EXPECT_EQ(HERO.speedV, -8);
    }
}

TEST_F(HeroAnimatorsTest, TheJumpEndsInALandingThatStands) {
    Enter(act::jump, 5);
    HERO.speedH = 10;
    AnimateHero_Jump(HERO);
    EXPECT_EQ(HERO.base.action, act::land);
    EXPECT_EQ(HERO.base.nextAction, act::stand);
    EXPECT_EQ(HERO.base.actionCount, 2);  // the landing holds two steps
    EXPECT_EQ(HERO.speedH, 0);
    EXPECT_EQ(HERO.dirV, 1);
    AnimateHero_Jump(HERO);
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_EQ(hero::NoSteer(HERO), 1);  // no steering in the step he stands up
}

TEST_F(HeroAnimatorsTest, TheRunCycleWrapsAndSwaysTwoPixels) {
    gamePLAY = 1;  // in a game: the main screen's walk-off does not move him
    Enter(act::run, 6);
    const int16_t left = HERO.base.rect.left;
    AnimateHero_Run(HERO);  // into frame 7: odd, 2 back
    EXPECT_EQ(HERO.base.step, 7);
    EXPECT_EQ(HERO.base.rect.left, left - 2);
    AnimateHero_Run(HERO);  // wraps to frame 0: even, 2 on
    EXPECT_EQ(HERO.base.step, 0);
    EXPECT_EQ(HERO.base.rect.left, left);
    gamePLAY = 0;
}

TEST_F(HeroAnimatorsTest, AStepDelaySkipsTheActionButTheStarsStillBlink) {
    Enter(act::run, 0);
    HERO.base.actionCount = 1;
    hero::DizzyStars(HERO) = 1;  // dizzy stars
    hero::StarCount(HERO) = 2;
    AnimateHero();
    EXPECT_EQ(HERO.base.step, 0);
    EXPECT_EQ(HERO.base.actionCount, 0);
    EXPECT_EQ(hero::StarCount(HERO), 0);
    EXPECT_EQ(hero::StarPhase(HERO), 1);
}

TEST_F(HeroAnimatorsTest, AnInactiveOrStoneHeroIsNotAnimated) {
    Enter(act::run, 0);
    HERO.base.on = 0;
    AnimateHero();
    EXPECT_EQ(HERO.base.step, 0);
}

TEST_F(HeroAnimatorsTest, TheTeeterSlowsThenFalls) {
    Enter(act::midair, 0);
    HERO.animDir = 1;
    HERO.speedH = 3;
    AnimateHero();
    EXPECT_EQ(HERO.speedH, 2);
    EXPECT_EQ(HERO.base.step, 1);
    EXPECT_EQ(hero::ActionTimer(HERO), 4);
    hero::ActionTimer(HERO) = 0;
    HERO.animDir = -1;
    AnimateHero();
    EXPECT_EQ(HERO.base.action, act::fall);
}

}  // namespace

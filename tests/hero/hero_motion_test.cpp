// The hero's runs, stops, jumps, landings, floors and walls on a small level
// with painted masks.
#include <gtest/gtest.h>

#include "game/core/globals.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_ground.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_motion.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "hero/hero_on_floor.h"

namespace {

TEST_F(HeroOnFloor, RunStartsAtFourKeepsNineAndStopsInTwoSteps) {
    HeroRunRight(HERO);
    EXPECT_EQ(HERO.base.action, act::run);
    EXPECT_EQ(HERO.speedH, 4);
    for (int i = 0; i < 3; i++) HeroRunRight(HERO);
    EXPECT_EQ(HERO.speedH, 9);
    EXPECT_EQ(hero::RunCount(HERO), 3) << "the build-up stops at 3";
    HeroStop(HERO);
    EXPECT_EQ(HERO.speedH, 4);
    EXPECT_EQ(HERO.base.action, act::run);
    HeroStop(HERO);
    EXPECT_EQ(HERO.speedH, 0);
    EXPECT_EQ(HERO.base.action, act::stand);
}

TEST_F(HeroOnFloor, AMoveOfTwentyPixelsGoesInStretchesOfEightEightFour) {
    EXPECT_EQ(Stretch(20), 8);
    EXPECT_EQ(Stretch(12), 8);
    EXPECT_EQ(Stretch(4), 4);
    EXPECT_EQ(Stretch(-20), -8);
    HeroRunRight(HERO);
    HERO.oldRect = HERO.base.rect;
    HERO.speedH = 20;
    MoveHero();
    EXPECT_EQ(HERO.base.rect.left, 121);  // one pixel of the run's entry, then 20
}

TEST_F(HeroOnFloor, BuriedFeetStandOnNothing) {
    // Floor point at v = 320; solid from 296 down: the points 8, 16 and 24
    // above are solid too.
    for (int16_t column = 0; column < 32; column++) Paint(column, 9, 3, 255, 8, 32);
    EXPECT_FALSE(HeroCheckFloors(0, 6, 0, 0));
    for (int16_t column = 0; column < 32; column++) Paint(column, 9, 3, 255, 9, 32);
    EXPECT_TRUE(HeroCheckFloors(0, 6, 0, 0)) << "the point 24 above is free";
}

TEST_F(HeroOnFloor, GravityOfJumpsAndRunningJumps) {
    struct Case {
        int16_t action;
        std::vector<int32_t> speeds;
    } cases[] = {{act::jump, {-10, -5, 0, 5, 10, 15, 15}}, {act::runjump, {-12, -9, -6, -3, 0, 3, 6, 9, 12, 12}}};
    for (const Case& c : cases) {
        HERO.base.action = c.action;
        HERO.speedV = -15;
        for (int32_t expected : c.speeds) {
            AdjustHero();
            HERO.base.action = c.action;
            EXPECT_EQ(HERO.speedV, expected) << c.action;
        }
    }
}

TEST_F(HeroOnFloor, LandingsByTheHeightOfTheDrop) {
    struct Case {
        int16_t drop;
        int8_t health;
        int16_t action;
        int8_t inControl;
    } cases[] = {{35, 100, act::stand, 1}, {36, 85, act::fall, 1}, {87, 85, act::fall, 1}, {88, 0, act::fall, 0}};
    for (const Case& c : cases) {
        HERO.health = 100;
        hero::Alive(HERO) = 1;
        HeroFall(0, 0);
        hero::FallStart(HERO) = int16_t(HERO.base.rect.bottom - c.drop);
        HeroLand(6);
        EXPECT_EQ(HERO.health, c.health) << c.drop;
        EXPECT_EQ(HERO.base.action, c.action) << c.drop;
        EXPECT_EQ(hero::Alive(HERO), c.inControl) << c.drop;
    }
}

// A falling hero is swept for walls on both sides every step: falling into
// a crevice narrower than he is, the left wall pushes him right, and then
// the right wall pushes him back left until his right side is clear of it.
TEST_F(HeroOnFloor, AFallingHeroIsPushedByTheWallsOnBothSidesInOneStep) {
    // Walls from v = 256 to the floor: all of column 3 (up to h = 128) and
    // column 4 from h = 140 on, a crevice 12 pixels wide between them.
    for (int16_t row : {8, 9}) {
        Paint(3, row, 3, 255);
        Paint(4, row, 3, 255, 0, 32, 12, 32);
    }
    HeroFall(0, 0);
    HERO.base.rect = Rect{230, 120, 274, 144};
    HERO.oldRect = HERO.base.rect;
    MoveHero();
    EXPECT_EQ(HERO.base.rect.right, 142) << "his right side's wall probe, 3 pixels in, just clear of the right wall";
    EXPECT_EQ(HERO.base.rect.left, 118);
}

TEST_F(HeroOnFloor, AJumpDownStartsItsDropFortyFourLower) {
    heroINPUT.down = 1;
    HeroJump(HERO);
    heroINPUT.down = 0;
    EXPECT_EQ(HERO.base.action, act::land);
    EXPECT_EQ(HERO.jumpDown, 1);
    EXPECT_EQ(hero::FallStart(HERO), 320 + 44);
    EXPECT_EQ(HERO.base.nextAction, act::jump);
}

}  // namespace

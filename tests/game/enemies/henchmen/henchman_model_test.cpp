// The henchmen's drivers, their fall and getting up, the floor query and
// the hero standing on a body.
#include <gtest/gtest.h>

#include "game/enemies/henchmen/henchman_drivers.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/henchmen/whip_henchman.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_roles.h"
#include "henchman_room_fixture.h"
#include "platform/toolkit/rects.h"

namespace {

using Henchmen = HenchmanRoom;

// The thrower starts with a wait of 5, so five AnimateHenchmen ticks take it to 0 and the sixth
// moves him to frame 1. The whip henchman's wait of 3 comes through the same six ticks untouched,
// since MoveHenchmen is what runs it down.
TEST_F(Henchmen, TheDriversCountWaitsAndCooldownsAndLeaveTheWhipHenchmanToHisMover) {
    Henchman& thrower = PutHench(1, kRockHench, action::henchfall, 200);
    thrower.base.actionCount = 5;
    Henchman& whip = PutHench(0, kWhipHench, action::henchstand, 400);
    whip.base.actionCount = 3;
    for (int tick = 0; tick < 5; tick++) AnimateHenchmen();
    EXPECT_EQ(thrower.base.step, 0) << "five ticks only counted";
    AnimateHenchmen();
    EXPECT_EQ(thrower.base.step, 1) << "the sixth tick falls a frame";
    EXPECT_EQ(whip.base.actionCount, 3) << "the whip henchman counts in his mover";

    // Every henchman's cooldown runs down each step, a dead cook's too, and
    // the cook is never moved.
    Henchman& cook = PutHench(1, kCookHench, action::henchstand, 200);
    // The cook was set down in slot 1, so he replaces the rock thrower and `thrower` now names the
    // same element. PutHench brings a henchman up alive, so his death has to be written
    // afterwards.
    henchman::Alive(cook) = 0;
    henchman::CountJ(cook) = 3;
    henchman::CountJ(whip) = 3;
    whip.base.actionCount = 9;
    const Rect cookAt = cook.base.rect;
    MoveHenchmen();
    EXPECT_EQ(henchman::CountJ(cook), 2);
    EXPECT_EQ(henchman::CountJ(whip), 2);
    EXPECT_EQ(whip.base.actionCount, 8);
    EXPECT_TRUE(cook.base.rect == cookAt);
}

// Steps of the whip henchman's mover until he stands again, at most `limit`.
int StepsUntilStanding(Henchman& hench, int limit) {
    // The mover takes no argument and works on the henchman henchNum points at, so the cursor goes
    // back to slot 0 before each call and `hench` must be that slot. The count includes the step
    // on which he reaches henchstand; -1 means the limit ran out first.
    for (int step = 1; step <= limit; step++) {
        henchNum = 0;
        MoveWhipHench();
        if (hench.base.action == action::henchstand) return step;
    }
    return -1;
}

TEST_F(Henchmen, AHenchmanFelledBySwordLiesForGoodAndOneFelledByTheMorningStarGetsUp) {
    for (const int8_t hitKind : {int8_t(7), int8_t(4)}) {
        SCOPED_TRACE(int(hitKind));
        Henchman& hench = PutHench(0, kWhipHench, action::henchfall, 300);
        henchman::Alive(hench) = 0;
        henchman::FlagE(hench) = hitKind;
        hench.health = 0;
        std::vector<int> frames;
        for (int step = 0; step < 8; step++) {
            MoveWhipHench();
            frames.push_back(hench.base.step);
        }
        EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
        EXPECT_EQ(henchman::TimerB(hench), 110) << "he lies 110 steps";
        const int up = StepsUntilStanding(hench, 400);
        if (hitKind == 7) {
            // The limit of 400 is well past the 122 steps a recovery takes, so -1 means he stayed
            // down. His timer has still run to 0: the kind of hit, not the timer, decides whether
            // he rises.
            EXPECT_EQ(up, -1);
            EXPECT_EQ(hench.base.action, action::henchfall);
            EXPECT_EQ(henchman::TimerB(hench), 0);
            EXPECT_EQ(henchman::Alive(hench), 0);
        } else {
            // 110 lying, one to rise, five frames of getting up each held a
            // step, and one to stand.
            EXPECT_EQ(up, 110 + 1 + 10 + 1);
            EXPECT_EQ(hench.health, 100);
            EXPECT_EQ(henchman::Alive(hench), 1);
            EXPECT_EQ(hench.base.actionCount, 30) << "a rest before he aims";
            EXPECT_TRUE(hench.bodyRect == Rect{});
        }
    }
}

TEST_F(Henchmen, ARockThrowerFelledByTheMorningStarGetsUpAndThrowsAgain) {
    Henchman& hench = PutHench(1, kRockHench, action::henchgetup, 300);
    for (int tick = 0; tick < 40 && hench.base.action == action::henchgetup; tick++) AnimateHenchmen();
    EXPECT_EQ(hench.base.action, action::henchstand);
    EXPECT_EQ(hench.base.step, 0);
    EXPECT_EQ(hench.health, 100);
}

TEST_F(Henchmen, TheFloorQueryPrefersSlotOneAndCountsTheDead) {
    // The hero is at h 100 and the henchmen come at 300 and 500, so the distance across does not
    // matter to the query; their bottoms at 384 match his feet. The odd values in `out` show that
    // a failed search leaves it alone.
    PutHero(100, 384);
    Rect out{1, 2, 3, 4};
    EXPECT_FALSE(CheckHenchmanPosition(&out));
    EXPECT_TRUE(out == (Rect{1, 2, 3, 4}));
    EXPECT_EQ(henchNum, -1);
    Henchman& low = PutHench(0, kRockHench, action::henchstand, 300);
    Henchman& dead = PutHench(1, kWhipHench, action::henchfall, 500);
    henchman::Alive(dead) = 0;
    ASSERT_TRUE(CheckHenchmanPosition(&out));
    EXPECT_TRUE(out == dead.base.rect);
    // One pixel up puts the bottom of slot 1 at 383, off the hero's 384, so the answer falls to
    // slot 0.
    OffsetRect(&dead.base.rect, 0, -1);
    ASSERT_TRUE(CheckHenchmanPosition(&out));
    EXPECT_TRUE(out == low.base.rect);
}

TEST_F(Henchmen, TheHeroStandsOnABodyStripOnly) {
    Henchman& hench = PutHench(1, kWhipHench, action::henchstand, 300);
    hero::Alive(HERO) = 1;
    const Rect body = hench.base.rect;
    EXPECT_NE(FloorPixel_Hero(300, int16_t(body.bottom - 4)), kHenchmanFloor) << "a living henchman is no floor";
    // The body spans 292 to 308 across and 368 to 384 down, so the strip is its lowest 8 pixels,
    // from 376. Pixel (292, 376) is floor, while h 308 and v 384 are not: the right and bottom
    // edges lie outside.
    hench.bodyRect = Rect{int16_t(body.bottom - 8), body.left, body.bottom, body.right};
    EXPECT_EQ(FloorPixel_Hero(body.left, int16_t(body.bottom - 8)), kHenchmanFloor);
    EXPECT_NE(FloorPixel_Hero(body.right, int16_t(body.bottom - 8)), kHenchmanFloor);
    EXPECT_NE(FloorPixel_Hero(body.left, body.bottom), kHenchmanFloor);
}

}  // namespace

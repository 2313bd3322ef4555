// Hopping buckets: waking and crouching while the hero is near and not
// behind his shield, the hop's speeds by skill, the landing splash and the
// bounce off walls and the level's side.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/enemies/buckets.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/enemy_roles.h"

namespace {

// Checks hopping buckets from sleep to hop, landing and bounce by placing a bucket and the hero on
// a flat floor and calling MoveBuckets step by step. Distance to the hero decides whether a bucket
// wakes, so the tests steer it mostly by where StandHero puts him. The bucket lives in ENEMY slot
// 15, and the tests switch that slot off before making another, so that the new one takes its
// place and the old one stops moving. Speeds are negative to the left and upward.
constexpr int16_t kFloor = 480;

class Buckets : public EnemiesInPlay {
protected:
    void SetUp() override {
        EnemiesInPlay::SetUp();
        for (int16_t column = 0; column < 32; column++) Paint(column, 15, 3, 255);
        HERO.Reset();
        StandHero(400, kFloor);
    }
    void TearDown() override {
        HERO.Reset();
        EnemiesInPlay::TearDown();
    }
    // The hero's hot rectangle centred on h, his ground line at groundLine.
    static void StandHero(int16_t h, int16_t groundLine) {
        HERO.base.rect = HERO.realRect = Rect{int16_t(groundLine - 48), int16_t(h - 10), groundLine, int16_t(h + 10)};
        // The ground line is held apart from the rectangles, so both are set to agree; moving one
        // alone would give the hero two different heights.
        HERO.posV = groundLine;
        HERO.base.action = action::stand;
    }
    // A sleeping bucket at frame 1 standing on the floor at h.
    static SpriteVT& Bucket(int16_t h = 300, int16_t bottom = kFloor) {
        SpriteVT& b = Put(ENEMY, enemyNum, action::buckethop, h, int16_t(bottom - 8));
        b.SetType(7);
        // Frame 1 is the middle of the crouch: from here a waking bucket goes down to 0, back
        // through 1, and hops at 2.
        b.base.step = 1;
        b.facing = 1;
        enemy::Alive(b) = 1;
        return b;
    }
};

TEST_F(Buckets, ANearHeroWakesItAndItHopsAtHimOnTheFourthStep) {
    SpriteVT& b = Bucket();
    const int8_t frames[4] = {1, 0, 1, 2};
    for (int step = 0; step < 4; step++) {
        // Checked before the move, so on the last pass it still sees the crouch, and the upward
        // speed tested after the loop can come from the fourth step alone.
        EXPECT_EQ(b.speedV, 0) << "still crouching at step " << step;
        MoveBuckets();
        EXPECT_EQ(b.base.step, frames[step]) << "step " << step;
    }
    EXPECT_EQ(enemy::State(b), 1) << "awake";
    EXPECT_LT(b.speedV, 0) << "the hop";
    EXPECT_EQ(b.facing, 1) << "toward the hero";
    EXPECT_GE(b.speedH, 0);
}

TEST_F(Buckets, ItStaysAsleepWhileTheHeroIsAwayOrBehindHisShield) {
    struct Case {
        const char* what;
        int16_t h, groundLine;
        bool shield;
    };
    // The bucket is at 300, so 429 is 129 across, one too many. The next two cases are 33 below
    // and 1 above its floor, and the shield case is near enough in every other way.
    for (const Case c : {Case{"more than 128 across", 429, kFloor, false},
                         Case{"on a ledge more than 32 below", 400, kFloor + 33, false},
                         Case{"above it", 400, kFloor - 1, false}, Case{"behind his shield", 350, kFloor, true}}) {
        SCOPED_TRACE(c.what);
        ENEMY[15].base.on = 0;
        SpriteVT& b = Bucket();
        StandHero(c.h, c.groundLine);
        // Set after StandHero, which puts the action back to stand.
        if (c.shield) HERO.base.action = action::shielduse;
        // Six steps outlast the four that a woken bucket needs to hop, so a late start would show
        // too.
        for (int step = 0; step < 6; step++) MoveBuckets();
        EXPECT_EQ(enemy::State(b), 0);
        EXPECT_EQ(b.base.step, 1) << "it keeps its frame";
    }
    ENEMY[15].base.on = 0;
    SpriteVT& b = Bucket();
    // The exact limits, 128 across and 32 below, taken together; one step is enough to wake it.
    StandHero(428, kFloor + 32);
    MoveBuckets();
    EXPECT_EQ(enemy::State(b), 1) << "128 across and 32 below are still near";
}

TEST_F(Buckets, HopSpeedsKeepToTheSkillsRanges) {
    struct Case {
        int8_t skill;
        int32_t fastestAcross, slowestUp;
    };
    for (const Case c : {Case{0, 4, 6}, Case{1, 7, 4}, Case{3, 7, 4}}) {
        SCOPED_TRACE(int(c.skill));
        heroFILE.skill = c.skill;
        // The lowest starts at 99, above any hop expected here, so the first seed replaces it.
        int32_t fastest = 0, highest = 0, lowest = 99;
        for (uint32_t seed = 1; seed < 300; seed++) {
            ENEMY[15].base.on = 0;
            SpriteVT& b = Bucket();
            // Already awake, at frame 1 and counting up, so a single call reaches the hop and one
            // seed gives one sample.
            enemy::State(b) = 1;
            b.animDir = 1;  // frame 2 comes next: the hop
            StandHero(200, kFloor);
            randomSEED = seed;
            MoveBuckets();
            ASSERT_EQ(b.facing, -1);
            // The hero at 200 is to the left and hops go up, so both speeds are negated to compare
            // them as sizes.
            fastest = std::max(fastest, -b.speedH);
            EXPECT_LE(b.speedH, 0);
            highest = std::max(highest, -b.speedV);
            lowest = std::min(lowest, -b.speedV);
        }
        // These are equalities, so the seeds must reach each end of the range as well as stay
        // inside it. At skill 0 the hops are slower across, at most 4, but never rise at less than
        // 6.
        EXPECT_EQ(fastest, c.fastestAcross);
        EXPECT_EQ(highest, 10);
        EXPECT_EQ(lowest, c.slowestUp);
    }
}

TEST_F(Buckets, ItSplashesOnLandingAndBouncesOffWallsAndTheLevelSide) {
    // 600 pixels from the bucket, so it stays asleep and its motion comes from the speeds set
    // here.
    StandHero(900, kFloor);
    SpriteVT& b = Bucket(300, kFloor - 20);
    b.speedH = 3;
    const SpriteVT* splash = nullptr;
    // Stops on the step that makes the splash, so the checks below see the bucket just as it
    // lands.
    for (int step = 0; step < 20 && !splash; step++) {
        MoveBuckets();
        for (uint32_t i = 0; i < EXTRA.Size(); i++)
            if (EXTRA[i].base.on && EXTRA[i].base.action == action::splash) splash = &EXTRA[i];
    }
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(b.base.rect.bottom, kFloor);
    EXPECT_EQ(splash->scale, 0x5555) << "a third of a full splash";
    EXPECT_EQ(splash->speedH, 3) << "the spilled water flies on with the bucket";

    Paint(12, 14, 3, 255);  // a wall from 384 to 415
    ENEMY[15].base.on = 0;
    // The wall's face is 14 pixels from the bucket's centre, so at a speed of 8 it is met within
    // the three steps allowed.
    SpriteVT& rammer = Bucket(370);
    rammer.speedH = 8;
    for (int step = 0; step < 3 && rammer.facing == 1; step++) MoveBuckets();
    EXPECT_EQ(rammer.facing, -1);
    EXPECT_LT(rammer.speedH, 0);

    ENEMY[15].base.on = 0;
    SpriteVT& drifter = Bucket(10);
    drifter.speedH = -6;
    drifter.facing = -1;
    MoveBuckets();
    EXPECT_EQ(drifter.base.rect.left, 0);
    // Friction takes -6 to -5 first, and the bounce then reverses it to 5; with the bounce alone
    // it would be 6.
    EXPECT_EQ(drifter.speedH, 5) << "friction, then the bounce off the level's side";
    EXPECT_EQ(drifter.facing, 1);
}

}  // namespace

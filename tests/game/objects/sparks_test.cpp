// Spark bursts and their flight: the draws each spark makes, its launch, its
// fall, bounce, burial and drowning on a level with painted masks.
#include <gtest/gtest.h>

#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "game/core/colour_math_tables.h"
#include "game/core/game_state.h"
#include "game/core/pools.h"
#include "game/objects/spark.h"
#include "game/objects/effects_in_play.h"
#include "support/random_draw_log.h"

namespace {

RGBAColor16 Colour(int8_t alpha) {
    RGBAColor16 c;
    c.red = 31, c.green = 20, c.blue = 0, c.alpha = alpha;
    return c;
}

// A level of 32 x 32 cells in play: a solid floor four pixels thick from
// v = 200 in column 1, solid ground from v = 96 down in column 2, water in column 3.
class Sparks : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        Paint(1, 6, 3, 255, 8, 12);  // v 200 to 203
        Paint(2, 3, 3, 255);        // v 96 to 127
        Paint(2, 4, 3, 255);
        Paint(3, 3, 3, 6);
        randomSEED = 12345;
    }
};

TEST_F(Sparks, EachSparkDrawsItsAngleThenOnlyTheDrawsItsArgumentsAskFor) {
    const struct {
        int8_t minSpeed, maxSpeed;
        uint8_t jitter, gravity;
        size_t drawsPerSpark;
    } cases[] = {
        {0, 0, 0, 0, 1},  // angle only: no speed range, no launch speed
        {3, 3, 0, 0, 2},  // angle, launch speed
        {1, 4, 0, 0, 3},  // angle, speed range, launch speed
        {2, 2, 1, 1, 4},  // angle, unused fall draw, jitter, launch speed
        {0, 0, 1, 1, 3},  // angle, fall draw, jitter
    };
    for (const auto& c : cases) {
        for (uint32_t i = 0; i < SPARK.Size(); i++) SPARK[i].active = 0;
        RandomDrawLog log;
        DoSparks(5, c.minSpeed, c.maxSpeed, Colour(32), 20, 20, c.jitter, -1, -1, c.gravity);
        EXPECT_EQ(log.size(), 5 * c.drawsPerSpark) << int(c.minSpeed) << " " << int(c.maxSpeed);
        EXPECT_EQ(sparkNum, 1018);
        for (uint32_t i = 1019; i < 1024; i++) {
            const Spark& s = SPARK[i];
            EXPECT_TRUE(s.active);
            EXPECT_EQ(s.hPos, 20 * 256);
            EXPECT_GE(s.dist, c.minSpeed);
            EXPECT_LE(s.dist, c.maxSpeed);
            EXPECT_GT(s.color.alpha, c.jitter ? 16 : 31);
            if (s.dist == 0) {
                EXPECT_EQ(s.hSpeed, 0);
                EXPECT_EQ(s.vSpeed, 0);
            } else {
                EXPECT_GE(s.speed, 256);
                EXPECT_LT(s.speed, 256 + s.dist * 256);
                EXPECT_EQ(s.hSpeed, (cos360[s.angle] * s.speed) >> 8);
                EXPECT_EQ(s.vSpeed, (sin360[s.angle] * s.speed) >> 8);
            }
        }
    }
}

TEST_F(Sparks, AnglesComeFromTheirRangeFoldedIntoOneTurn) {
    DoSparks(50, 0, 0, Colour(32), 20, 20, 0, -1, 0, 0);
    for (uint32_t i = 974; i < 1024; i++) EXPECT_EQ(SPARK[i].angle, 359);
    DoSparks(50, 0, 0, Colour(32), 20, 20, 0, -5, 5, 0);
    for (uint32_t i = 924; i < 974; i++) EXPECT_TRUE(SPARK[i].angle >= 355 || SPARK[i].angle < 5);
    // Equal bounds scatter in every direction.
    bool spread = false;
    DoSparks(50, 0, 0, Colour(32), 20, 20, 0, 90, 90, 0);
    for (uint32_t i = 874; i < 924; i++) spread |= SPARK[i].angle != 90;
    EXPECT_TRUE(spread);
}

TEST_F(Sparks, BurstsFillTheHighestFreeSlotsAndNothingInsideAWall) {
    SPARK[1023].active = 1;
    DoSparks(0, 0, 0, Colour(32), 20, 20, 0, -1, -1, 0);
    EXPECT_EQ(sparkNum, 1023);
    EXPECT_EQ(LiveSparks(), 1);
    {
        RandomDrawLog log;
        sparkNum = 77;
        DoSparks(10, 0, 0, Colour(32), 80, 100, 0, -1, -1, 0);  // inside the ground
        EXPECT_EQ(log.size(), 0u);
        EXPECT_EQ(sparkNum, 77);
        EXPECT_EQ(LiveSparks(), 1);
    }
    DoSparks(3, 0, 0, Colour(32), 20, 20, 0, -1, -1, 0);
    EXPECT_TRUE(SPARK[1022].active && SPARK[1021].active && SPARK[1020].active);
    EXPECT_EQ(sparkNum, 1019);
    DoSparks(2000, 0, 0, Colour(32), 20, 20, 0, -1, -1, 0);
    EXPECT_EQ(sparkNum, -1);
    EXPECT_EQ(LiveSparks(), 1024);
    // Outside play a point in the ground emits.
    gamePLAY = 0;
    SPARK[5].active = 0;
    DoSparks(1, 0, 0, Colour(32), 80, 100, 0, -1, -1, 0);
    EXPECT_TRUE(SPARK[5].active);
}

// A full pool is passed four slots a test: the one free slot is found
// wherever it lies against those groups, the lowest slots included.
TEST_F(Sparks, ABurstIntoAFullPoolFindsItsOneFreeSlotAnywhere) {
    for (const uint32_t free : {0u, 1u, 2u, 3u, 4u, 5u, 511u, 1020u, 1022u, 1023u}) {
        for (uint32_t i = 0; i < SPARK.Size(); i++) SPARK[i].active = 1;
        SPARK[free].active = 0;
        DoSparks(2, 0, 0, Colour(32), 20, 20, 0, -1, -1, 0);
        EXPECT_TRUE(SPARK[free].active) << free;
        EXPECT_EQ(LiveSparks(), 1024) << free;
        EXPECT_EQ(sparkNum, -1) << free;  // the second spark found no slot
    }
}

TEST_F(Sparks, StillSparksFadeOutOverTheirLife) {
    DoSparks(1, 0, 0, Colour(3), 20, 20, 0, -1, -1, 1);
    DoSparks(1, 0, 0, Colour(0), 20, 20, 0, -1, -1, 0);
    MoveSparks();
    EXPECT_FALSE(SPARK[1022].active);  // no life left
    EXPECT_EQ(SPARK[1023].color.alpha, 2);
    MoveSparks();
    MoveSparks();
    EXPECT_FALSE(SPARK[1023].active);
    EXPECT_EQ(SPARK[1023].hPos, 20 * 256);
    EXPECT_EQ(SPARK[1023].vPos, 20 * 256);  // dist 0: no pull either
}

// One spark placed by hand, falling at the given speed.
Spark& Falling(int16_t h, int16_t v, int32_t vSpeed, uint8_t gravity) {
    Spark& s = SPARK[1023];
    s.Reset();
    s.active = 1, s.gravity = gravity, s.dist = 1;
    s.hPos = h * 256, s.vPos = v * 256, s.vSpeed = vSpeed;
    return s;
}

TEST_F(Sparks, FallingSparksBounceOffThinFloorsAndDieInGroundAndWater) {
    // Thin floor: the first 8-pixel sub-step ends in it at v 203; the spark is
    // lifted out and the rest of its fall is dropped.
    Spark& s = Falling(40, 195, 12 * 256, 1);
    MoveSparks();
    ASSERT_TRUE(s.active);
    EXPECT_EQ(s.vPos >> 8, 199);
    EXPECT_EQ(s.vSpeed, -(12 * 256 * 3 / 4) * 7 / 8 + 32);
    // Thick ground: solid also 4 pixels above where it lands.
    Falling(80, 92, 16 * 256, 1);
    MoveSparks();
    EXPECT_FALSE(SPARK[1023].active);
    // Water.
    Falling(110, 90, 8 * 256, 1);
    MoveSparks();
    EXPECT_FALSE(SPARK[1023].active);
    // Without gravity it passes through ground and water alike, slowing.
    Spark& free = Falling(80, 92, 16 * 256, 0);
    MoveSparks();
    EXPECT_TRUE(free.active);
    EXPECT_EQ(free.vPos >> 8, 108);
    EXPECT_EQ(free.vSpeed, 16 * 256 * 7 / 8);
}

}  // namespace

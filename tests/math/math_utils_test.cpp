/*
 * Checks the prime search, the integer root, the summation helpers, the floating-point angle and
 * distance functions and the split of an angle into stored rotation steps. Several expected values
 * are deliberately not the mathematically best ones: the root is defined by a fixed number of
 * rounds, and the angles by single-precision rounding. A faster or more exact replacement must
 * therefore reproduce these results, not improve on them.
 */
#include "engine/math/math_utils.h"

#include <gtest/gtest.h>

TEST(MathUtils, Primes) {
    for (uint32_t prime : {2u, 3u, 5u, 13u, 257u, 263u, 65537u, 2147483647u, 4294967291u}) {
        EXPECT_TRUE(IsPrime(prime)) << prime;
    }
    // The odd squares 9, 25 and 49 fail if trial division stops before the root itself.
    for (uint32_t composite : {0u, 1u, 4u, 9u, 25u, 49u, 65535u, 4294967295u}) {
        EXPECT_FALSE(IsPrime(composite)) << composite;
    }
    // The result is the first prime at or above n, so 8 gives 11 and 13 gives itself. No 32-bit
    // prime lies above 4294967291, hence the 0.
    const std::pair<uint32_t, uint32_t> found[] = {{0, 2},     {2, 2},     {3, 3},           {8, 11},
                                                   {13, 13},   {100, 101}, {258, 263},       {257, 257},
                                                   {4294967292u, 0}};
    for (const auto& [n, prime] : found) EXPECT_EQ(FindPrime(n), prime) << n;
}

TEST(MathUtils, RootsAndSums) {
    EXPECT_EQ(SlowSqrt(1000000), 1000);
    EXPECT_EQ(SlowSqrt(100), 10);
    EXPECT_EQ(SlowSqrt(1), 1);
    EXPECT_EQ(SlowSqrt(-5), 0);
    EXPECT_EQ(SlowSqrt(2147483647), 46340);

    // The amount is the smallest count whose sum 1 + 2 + ... reaches n: 1 to 4 makes exactly 10,
    // so 11 already needs 5. Negative input mirrors the positive result.
    const std::pair<int32_t, int32_t> amounts[] = {{0, 0}, {1, 1}, {10, 4}, {11, 5}, {25, 7}, {-3, -2}};
    for (const auto& [n, c] : amounts) EXPECT_EQ(SummationAmount(n), c) << n;
    EXPECT_EQ(SummationTotal(-4), -10);
    EXPECT_EQ(SummationTotal(4), 10);
}

// The root settles within the twenty rounds or, one below a square, swings
// between two values: the answer is the one the twentieth round leaves.
TEST(MathUtils, TheRootIsWhatTwentyRoundsFromTenThousandLeave) {
    // Reference for positive n only: r then never falls to 0, so the division is always defined.
    // For n = 3 it swings between 1 and 2, since (1 + 3) >> 1 = 2 and (2 + 1) >> 1 = 1.
    auto twentyRounds = [](int32_t n) {
        int32_t r = 10000;
        for (int round = 0; round < 20; round++) r = (r + n / r) >> 1;
        return r;
    };
    EXPECT_EQ(SlowSqrt(3), 2) << "one below a square: the swing ends on the upper value";
    EXPECT_EQ(SlowSqrt(8), 3);
    for (int32_t n = 1; n <= 70000; n++) ASSERT_EQ(SlowSqrt(n), twentyRounds(n)) << n;
    // The squares are formed in 64 bits because 46341 squared no longer fits in 32; such values
    // are skipped before the cast.
    for (int64_t s = 2; s <= 46341; s++)
        for (int64_t n : {s * s - 2, s * s - 1, s * s, s * s + 1}) {
            if (n > INT32_MAX) continue;
            ASSERT_EQ(SlowSqrt(int32_t(n)), twentyRounds(int32_t(n))) << n;
        }
    for (int32_t n = INT32_MAX; n > INT32_MAX - 1000; n--) ASSERT_EQ(SlowSqrt(n), twentyRounds(n)) << n;
}

TEST(MathUtils, AnglesFollowTheSinglePrecisionConstants) {
    struct Case {
        int16_t x, y;
        int16_t angle;
    };
    // Fractions are dropped, so a diagonal computed just under 45 reads as 44, where
    // AngleFromCoords gives 45. Two equal points give 90 here and 0 there.
    const Case cases[] = {{10, 0, 0},    {0, 10, 90},    {-10, 0, 180}, {0, -10, 270},
                          {-10, 10, 135}, {3, 4, 53},    {10, 10, 44},  {10, -10, 314}, {0, 0, 90}};
    for (const Case& c : cases) {
        EXPECT_EQ(AngleFromCoords_Slow(0, 0, c.x, c.y), c.angle) << c.x << "," << c.y;
    }
    EXPECT_EQ(AngleFromPoints_Slow(Point{5, 5}, Point{9, 8}), 53);  // (v, h): dh 3, dv 4
    EXPECT_EQ(DistFromCoords_Slow(0, 0, 3, 4), 5);
    EXPECT_EQ(DistFromPoints_Slow(Point{0, 0}, Point{-2, -2}), 2);
}

TEST(MathUtils, ApproachAngleTakesTheShortWay) {
    EXPECT_EQ(ApproachAngle(10, 350, 360), -20);
    EXPECT_EQ(ApproachAngle(350, 10, 360), 20);
    EXPECT_EQ(ApproachAngle(90, 90, 360), 0);
    // Exactly half a turn is equally far both ways and counts as positive.
    EXPECT_EQ(ApproachAngle(0, 16, 32), 16);
}

TEST(MathUtils, CalcRotationRows) {
    struct Case {
        int16_t angle;
        int16_t sub;
        uint8_t flip;
        int8_t turns;
    };
    // With 32 steps a quarter turn is 8, and these rows need only sub-angles 0 to 4: 3 is used
    // directly, while 6 is taken as 8 - 6 = 2 with a flip and one turn. 32 wraps to 0.
    const Case cases[] = {{3, 3, 0, 0},  {4, 4, 0, 0},  {6, 2, 1, 1},  {8, 0, 0, 1},  {14, 2, 1, 0},
                          {20, 4, 0, 2}, {22, 2, 1, 3}, {24, 0, 0, 3}, {31, 1, 1, 2}, {32, 0, 0, 0},
                          {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        // The 99s show that every output is written, even when the result is 0.
        int16_t sub = 99;
        uint8_t flip = 99, second = 99;
        int8_t turns = 99;
        CalcRotation(c.angle, 32, &sub, &flip, &second, &turns);
        EXPECT_EQ(sub, c.sub) << c.angle;
        EXPECT_EQ(flip, c.flip) << c.angle;
        EXPECT_EQ(second, 0) << c.angle;
        EXPECT_EQ(turns, c.turns) << c.angle;
    }
}

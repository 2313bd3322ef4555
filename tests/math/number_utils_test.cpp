#include "engine/math/number_utils.h"

#include <gtest/gtest.h>

TEST(NumberUtils, StretchNumFindsTheSmallestValueThatMapsBack) {
    struct Case {
        int16_t a, b, c, r;
    } cases[] = {
        {50, 100, 256, 128}, {1, 100, 256, 3}, {75, 100, 256, 192}, {100, 100, 256, 256},
        {0, 100, 256, 0},    {19, 40, 60, 29}, {7, 7, 7, 7},
        {5, 256, 100, 2},    // b > c: ends at the first value that maps to 5 or beyond
        {3, 256, 100, 2},    // no value maps back to 3 exactly
        {5, 0, 100, 0},      {5, 100, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(StretchNum(c.a, c.b, c.c), c.r) << c.a << "," << c.b << "," << c.c;
}

TEST(NumberUtils, LoopNumberWrapsARangeStartingAtZero) {
    struct Case {
        int32_t value, step, low, high, result;
    } cases[] = {
        {358, 5, 0, 359, 3}, {2, -5, 0, 359, 357}, {10, 5, 0, 359, 15}, {359, 1, 0, 359, 0},
        {0x7FFFFFFF, 1, 0, 359, -0x7FFFFFFF + 359},  // the sum wraps at 32 bits, it does not overflow
    };
    for (const Case& c : cases) {
        int32_t v = c.value;
        LoopNumber(&v, c.step, c.low, c.high);
        EXPECT_EQ(v, c.result) << c.value << "+" << c.step;
    }
}

TEST(NumberUtils, PowersOfTwo) {
    struct Case {
        int16_t n, doubled;
    } cases[] = {{1, 1}, {8, 128}, {15, 16384}, {16, int16_t(0x8000)}, {17, 0}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) EXPECT_EQ(DoubleNum(c.n), c.doubled) << c.n;

    struct UnCase {
        int16_t a, n;
    } unCases[] = {{1, 1}, {2, 2}, {128, 8}, {3, 2}, {32767, 15}, {0, 0}, {-4, 0}};
    for (const UnCase& c : unCases) EXPECT_EQ(UnDoubleNum(c.a), c.n) << c.a;
}

TEST(NumberUtils, LowNumCloserCountsTiesAsLow) {
    EXPECT_TRUE(LowNumCloser(4, 0, 10));
    EXPECT_TRUE(LowNumCloser(5, 0, 10));
    EXPECT_FALSE(LowNumCloser(6, 0, 10));
    EXPECT_TRUE(LowNumCloser(5, 0, 11));   // half of 11 is 5
    EXPECT_FALSE(LowNumCloser(6, 0, 11));
    EXPECT_TRUE(LowNumCloser(15, 10, 0));  // the span is taken without sign
}

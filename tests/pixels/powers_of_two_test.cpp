/*
 * Checks the rounding of base-two logarithms and powers, and the results for arguments out of
 * range.
 */
#include "engine/pixels/powers_of_two.h"

#include <gtest/gtest.h>

namespace {

TEST(PowersOfTwo, TableOfCases) {
    struct Case {
        int32_t n, log, nextLog, next, prev;
    };
    // 640 lies between 512 and 1024, so its logarithm is 9 rounded down and 10 rounded up.
    const Case cases[] = {
        {1, 0, 0, 1, 1},
        {2, 1, 1, 2, 2},
        {3, 1, 2, 4, 2},
        {640, 9, 10, 1024, 512},
        {1024, 10, 10, 1024, 1024},
        {0, INT32_MIN, INT32_MIN, 0, 0},
        {-5, INT32_MIN, INT32_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(LogBaseTwo(c.n), c.log);
        EXPECT_EQ(NextLogTwo(c.n), c.nextLog);
        EXPECT_EQ(NextPowTwo(c.n), c.next);
        EXPECT_EQ(PrevPowTwo(c.n), c.prev);
    }
    EXPECT_EQ(PowBaseTwo(0), 1);
    EXPECT_EQ(PowBaseTwo(10), 1024);
    // Bit 31 is the sign bit; exponents outside 0 to 31 give -1.
    EXPECT_EQ(PowBaseTwo(31), INT32_MIN);
    EXPECT_EQ(PowBaseTwo(32), -1);
    EXPECT_EQ(PowBaseTwo(-1), -1);
}

}  // namespace

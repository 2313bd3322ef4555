#include "platform/toolkit/fixed_math.h"

#include <gtest/gtest.h>

TEST(FixedMath, AngleFromSlopeCoversTheLowerHalfTurn) {
    struct Case {
        Fixed slope;
        int16_t angle;
    } cases[] = {
        {kFixedOne, 135},       // down and to the left at 45 degrees
        {-kFixedOne, 45},       // down and to the right
        {0x7FFFFFFF, 90},       // steepest slopes are straight down
        {-0x7FFFFFFF, 90},
        {1, 180},               // nearly level, pointing left
        {-1, 0},                // nearly level, pointing right
        {0, 0},
        {kFixedOne * 4 / 3, 127},  // 4 down, 3 left: 126.87 rounds to 127
    };
    for (const Case& c : cases) EXPECT_EQ(AngleFromSlope(c.slope), c.angle) << c.slope;
}

TEST(FixedMath, SinesAndCosinesAreTwoThirtyValues) {
    EXPECT_EQ(FracCos(0), kFractOne);
    EXPECT_EQ(FracSin(0), 0);
    Fixed rightAngle = 102944;  // pi / 2 as 16.16
    EXPECT_NEAR(FracCos(rightAngle), 0, 1 << 14);
    EXPECT_NEAR(FracSin(rightAngle), kFractOne, 1 << 14);
    EXPECT_EQ(Frac2Fix(kFractOne), kFixedOne);
    EXPECT_EQ(Frac2Fix(-kFractOne), -kFixedOne);
    EXPECT_EQ(Frac2Fix(1 << 13), 1);   // a half rounds away from zero
    EXPECT_EQ(Frac2Fix((1 << 13) - 1), 0);
}

/*
 * Checks movement that speeds up towards a target and slows down before it, first for one
 * coordinate and then for a point. MomentumCoord derives a wanted speed from the remaining
 * distance and moves the caller's speed towards it, reporting the phase in state. MomentumPoint
 * keeps position and speeds between calls, so its tests call Update repeatedly until Aligned
 * holds.
 */
#include "engine/math/momentum.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Momentum, CoordRampsUpAndStopsNearTheTarget) {
    int16_t speed = 0, wanted = 0;
    uint8_t state = 9;
    MomentumCoord(0, 100, &speed, &state, &wanted, 2);
    // 7 is the first count whose sum, 28, reaches 25, so the wanted speed is 2 x 7. The speed
    // itself gains only one step of 2 per call.
    EXPECT_EQ(wanted, 14);  // 2 x SummationAmount(25)
    EXPECT_EQ(speed, 2);
    EXPECT_EQ(state, 1);

    speed = 0;
    MomentumCoord(100, 0, &speed, &state, &wanted, 2);
    EXPECT_EQ(wanted, -14);
    EXPECT_EQ(speed, -2);

    // Within one pixel: still.
    speed = 5;
    MomentumCoord(99, 100, &speed, &state, &wanted, 2);
    EXPECT_EQ(speed, 0);
    EXPECT_EQ(state, 0);

    // Faster than wanted: slowing, and clamped to the wanted speed.
    speed = 30;
    MomentumCoord(0, 20, &speed, &state, &wanted, 2);
    // State is an unsigned byte, so slowing down, -1, reads as 255.
    EXPECT_EQ(state, 255);
    EXPECT_EQ(speed, wanted);

    // A step of 0 wants no speed instead of dividing by zero.
    speed = 0;
    MomentumCoord(0, 100, &speed, &state, &wanted, 0);
    EXPECT_EQ(wanted, 0);
    EXPECT_EQ(speed, 0);
}

TEST(Momentum, PointReachesItsTargetExactlyAndStays) {
    const Point targets[] = {{100, 0}, {0, 100}, {-37, 250}, {3, -1}, {400, -300}};
    for (const Point& target : targets) {
        MomentumPoint point;
        int steps = 0;
        int lastMove = 0;
        // The limit of 500 steps turns a point that never arrives into a failed check instead of
        // an endless loop.
        while (!point.Aligned(target) && steps < 500) {
            const Point before = point.pos;
            point.Update(target);
            lastMove = std::abs(point.pos.h - before.h) + std::abs(point.pos.v - before.v);
            // Never past the target on either axis.
            EXPECT_LE(std::abs(target.h - point.pos.h), std::abs(target.h - before.h));
            EXPECT_LE(std::abs(target.v - point.pos.v), std::abs(target.v - before.v));
            steps++;
        }
        EXPECT_TRUE(point.Aligned(target)) << target.v << "," << target.h;
        EXPECT_LE(lastMove, 2);  // the last steps creep
        // One more update on the target catches leftover speed that would carry the point off it
        // again.
        point.Update(target);
        EXPECT_TRUE(point.Aligned(target));
    }
}

TEST(Momentum, ResetRestoresTheDefaults) {
    MomentumPoint point;
    point.Update(Point{50, 50});
    point.Reset();
    EXPECT_TRUE(point.Aligned(Point{0, 0}));
    EXPECT_EQ(point.speedH, 0);
    EXPECT_EQ(point.stepV, 2);
    EXPECT_EQ(point.pin, 32);
}

/*
 * Checks the integer rectangle, point, angle and distance helpers against exact, hand-worked
 * results. Rect literals run top, left, bottom, right and Point literals run v, h, while
 * AngleFromCoords and CoordInRgn take h before v, so the same place is written in opposite orders.
 * The Contain functions and ForceRect change their arguments in place and return whether anything
 * had to move, which is why the tests look at both the flag and the coordinates.
 */
#include "engine/math/geometry.h"

#include <gtest/gtest.h>

// When both edges cannot fit, the right one wins: a width of 100 in bounds 50 wide ends at right
// 50, so left becomes 50 - 100 = -50.
TEST(Geometry, ContainRectHKeepsTheWidthAndFavoursTheRightEdge) {
    struct Case {
        Rect rect, bounds, expected;
        bool moved;
    } cases[] = {
        {{0, -20, 10, 80}, {0, 0, 480, 640}, {0, 0, 10, 100}, true},
        {{0, -20, 10, 80}, {0, 0, 480, 50}, {0, -50, 10, 50}, true},  // wider than the bounds
        {{0, 600, 10, 700}, {0, 0, 480, 640}, {0, 540, 10, 640}, true},
        {{0, 10, 10, 20}, {0, 0, 480, 640}, {0, 10, 10, 20}, false},
    };
    for (const Case& c : cases) {
        Rect r = c.rect;
        EXPECT_EQ(bool(ContainRectH(&r, &c.bounds)), c.moved);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(Geometry, ContainRectMovesOnBothAxes) {
    Rect bounds = {0, 0, 480, 640};
    Rect r = {-5, 630, 15, 650};
    EXPECT_TRUE(ContainRect(&r, &bounds));
    EXPECT_EQ(r, (Rect{0, 620, 20, 640}));
    // The height of 600 exceeds the 480 of the bounds, so the bottom edge wins and top becomes 480
    // - 600 = -120.
    Rect tall = {-100, 0, 500, 10};
    EXPECT_TRUE(ContainRectV(&tall, &bounds));
    EXPECT_EQ(tall, (Rect{-120, 0, 480, 10}));
    EXPECT_FALSE(ContainRect(&r, &bounds));
}

TEST(Geometry, ContainPointExcludesTheRightAndBottomEdges) {
    Rect bounds = {0, 0, 480, 640};
    // The far edges lie outside, so the last allowed point is (480 - 1, 640 - 1), whereas the near
    // edges are inside and (0, 0) stays put.
    Point p = {480, 640};
    EXPECT_TRUE(ContainPoint(&p, &bounds));
    EXPECT_EQ(p, (Point{479, 639}));
    p = {-3, -7};
    EXPECT_TRUE(ContainPoint(&p, &bounds));
    EXPECT_EQ(p, (Point{0, 0}));
    EXPECT_FALSE(ContainPoint(&p, &bounds));
}

TEST(Geometry, ForceRectMovesAOutByTheSmallerOverlap) {
    struct Case {
        Rect a, b, expectedA;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 6, 10, 16}, {0, -4, 10, 6}},     // overlap 4 to the right: A goes left
        {{0, 6, 10, 16}, {0, 0, 10, 10}, {0, 10, 10, 20}},    // A goes right
        {{0, 0, 10, 10}, {7, 0, 17, 10}, {-3, 0, 7, 10}},     // A goes up
        {{7, 0, 17, 10}, {0, 0, 10, 10}, {10, 0, 20, 10}},    // A goes down
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {-5, 0, 5, 10}},     // equal overlaps: vertical wins
    };
    for (const Case& c : cases) {
        Rect a = c.a, b = c.b;
        // With false as the last argument only A moves, along the axis of the smaller overlap: in
        // the third row that is 10 - 7 = 3 vertically against 10 across, so A goes up by 3.
        EXPECT_TRUE(ForceRect(&a, &b, false));
        EXPECT_EQ(a, c.expectedA);
        EXPECT_EQ(b, c.b);
    }
    Rect a = {0, 0, 10, 10}, b = {0, 10, 10, 20};  // touching is not overlapping
    EXPECT_FALSE(ForceRect(&a, &b, false));
    EXPECT_EQ(a, (Rect{0, 0, 10, 10}));
}

TEST(Geometry, ForceRectWithBothMovesThemApartInTurns) {
    // The overlap of 4 is shared evenly, 2 each, and the two end up touching at 8.
    Rect a = {0, 0, 10, 10}, b = {0, 6, 10, 16};
    EXPECT_TRUE(ForceRect(&a, &b, true));
    EXPECT_EQ(a, (Rect{0, -2, 10, 8}));
    EXPECT_EQ(b, (Rect{0, 8, 10, 18}));

    Rect c = {0, 0, 10, 10}, d = {7, 0, 17, 10};  // overlap 3 vertically: A takes the odd pixel
    EXPECT_TRUE(ForceRect(&c, &d, true));
    EXPECT_EQ(c, (Rect{-2, 0, 8, 10}));
    EXPECT_EQ(d, (Rect{8, 0, 18, 10}));
}

TEST(Geometry, AngleFromCoords) {
    struct Case {
        int32_t hb, vb;
        int16_t angle;
    } cases[] = {
        {0, 0, 0},    {10, 0, 0},     {0, 10, 90},   {-10, 0, 180}, {0, -10, 270},
        {10, 10, 45}, {-10, 10, 135}, {-10, -10, 225}, {10, -10, 315}, {3, 4, 53},
        {1000, -1, 0},  // just above level to the right: 359.94 reads as 0
        {-1000, -1, 180},
    };
    for (const Case& c : cases) EXPECT_EQ(AngleFromCoords(0, 0, c.hb, c.vb), c.angle) << c.hb << "," << c.vb;
    EXPECT_EQ(AngleFromPoints(Point{5, 5}, Point{15, 5}), 90);  // points are (v, h)
    // Both differences are 65535 in size, which 16 bits cannot hold, so they must be taken in a
    // wider type.
    EXPECT_EQ(AngleFromCoords(-32768, 32767, 32767, -32768), 315);  // no overflow at the extremes
}

TEST(Geometry, DistFromCoordsIsTheRootRoundedDown) {
    EXPECT_EQ(DistFromCoords(0, 0, 3, 4), 5);
    EXPECT_EQ(DistFromCoords(3, 4, 0, 0), 5);
    EXPECT_EQ(DistFromCoords(0, 0, 1, 1), 1);
    EXPECT_EQ(DistFromCoords(0, 0, 0, 0), 0);
    EXPECT_EQ(DistFromCoords(0, 0, 4095, 1), 4095);
    EXPECT_EQ(DistFromCoords(0, 0, 5000, 0), 5000);
    // The true distance is about 92681, so the result is capped at 32767.
    EXPECT_EQ(DistFromCoords(-32768, -32768, 32767, 32767), 32767);
    EXPECT_EQ(DistFromPoints(Point{0, 0}, Point{8, 6}), 10);
}

TEST(Geometry, RotatePointGoesRoundTheCentre) {
    // 1144 overshoots a degree slightly, so the quarter turns land a hair past
    // the axes, and offsets round down: 90 degrees gives a cosine just below 0.
    struct Case {
        int16_t angle;
        Point expected;
    } cases[] = {
        {0, {50, 110}}, {90, {60, 99}}, {180, {49, 90}}, {270, {40, 100}}, {45, {57, 107}},
    };
    for (const Case& c : cases) {
        Point out;
        // At 180 degrees the sine is just below 0, so its offset rounds down to -1 and v becomes
        // 49, not 50.
        RotatePoint(&out, Point{50, 100}, c.angle, 10);
        EXPECT_EQ(out, c.expected) << c.angle << ": " << out.v << "," << out.h;
    }
}

TEST(Geometry, CoordInRgnTakesHorizontalFirst) {
    // The region spans h 0 to 100 and v 0 to 10, so (50, 5) is inside only when read as h, v.
    RgnHandle region = NewRectRgn(Rect{0, 0, 10, 100});
    EXPECT_TRUE(CoordInRgn(50, 5, region));
    EXPECT_FALSE(CoordInRgn(5, 50, region));
    DisposeRgn(region);
}

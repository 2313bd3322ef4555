/*
 * Checks the rectangle arithmetic against worked values. Rect literals run top, left, bottom,
 * right and Point literals run v, h, while SetRect, OffsetRect and InsetRect take the horizontal
 * value first, so the same numbers appear in a different order on the two sides of a comparison.
 */
#include "platform/toolkit/rects.h"

#include <gtest/gtest.h>

TEST(Rects, SetAndOffsetKeepTheSize) {
    Rect r;
    SetRect(&r, 10, 20, 110, 70);
    EXPECT_EQ(r, (Rect{20, 10, 70, 110}));
    OffsetRect(&r, -15, 5);
    EXPECT_EQ(r, (Rect{25, -5, 75, 95}));
}

TEST(Rects, InsetEmptiesARectangleItTurnsInsideOut) {
    Rect r = {0, 0, 10, 20};
    InsetRect(&r, 4, 2);
    EXPECT_EQ(r, (Rect{2, 4, 8, 16}));
    InsetRect(&r, -4, -2);
    EXPECT_EQ(r, (Rect{0, 0, 10, 20}));
    // Taking 10 from both sides of a width of 20 brings left and right together at 10. No width is
    // left, so the result is all zeros, not {0, 10, 10, 10}.
    InsetRect(&r, 10, 0);
    EXPECT_EQ(r, (Rect{0, 0, 0, 0}));
}

TEST(Rects, EdgesAreHalfOpen) {
    Rect r = {0, 0, 480, 640};
    EXPECT_TRUE(PtInRect(Point{0, 0}, &r));
    EXPECT_TRUE(PtInRect(Point{479, 639}, &r));
    EXPECT_FALSE(PtInRect(Point{480, 0}, &r));
    EXPECT_FALSE(PtInRect(Point{0, 640}, &r));
    EXPECT_FALSE(PtInRect(Point{-1, 5}, &r));
    EXPECT_FALSE(EmptyRect(&r));
    Rect flat = {5, 5, 5, 100};
    EXPECT_TRUE(EmptyRect(&flat));
}

TEST(Rects, SectRect) {
    struct Case {
        Rect a, b, expected;
        bool meet;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, true},
        {{0, 0, 10, 10}, {0, 10, 10, 20}, {0, 0, 0, 0}, false},  // touching edges do not meet
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Starts non-zero, so the cases without overlap show that SectRect writes the zeros
        // itself.
        Rect dst = {1, 1, 1, 1};
        EXPECT_EQ(bool(SectRect(&c.a, &c.b, &dst)), c.meet);
        EXPECT_EQ(dst, c.expected);
    }
    Rect a = {0, 0, 10, 10}, b = {5, 5, 15, 15};
    SectRect(&a, &b, &a);  // the destination may be a source
    EXPECT_EQ(a, (Rect{5, 5, 10, 10}));
}

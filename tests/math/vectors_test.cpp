#include "engine/math/vectors.h"

#include <gtest/gtest.h>

TEST(Vectors, FloatLengths) {
    EXPECT_FLOAT_EQ(Component_A_Along_B(3, 4, 1, 0), 3);
    EXPECT_FLOAT_EQ(Component_A_Along_B(3, 4, 0, 0), 0);

    float x = 3, y = 4;
    EXPECT_FLOAT_EQ(ExtendVector(&x, &y, 10), 10);
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_FLOAT_EQ(y, 8);
    EXPECT_FLOAT_EQ(ExtendVector(&x, &y, 5), 10);  // never shortens
    x = 0, y = 0;
    ExtendVector(&x, &y, 2);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 0);

    x = 6, y = 8;
    EXPECT_FLOAT_EQ(PinVector(&x, &y, 5), 5);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_FLOAT_EQ(PinVector(&x, &y, 50), 5);
    SetVectorLength(&x, &y, 1);
    EXPECT_FLOAT_EQ(y, 0.8f);
    x = 0, y = 0;
    SetVectorLength(&x, &y, 1);
    EXPECT_EQ(x, 0);
}

TEST(Vectors, IntegerPinAndProjection) {
    int16_t x = 30, y = 40;
    EXPECT_EQ(PinVector(&x, &y, 100), 50);
    EXPECT_EQ(PinVector(&x, &y, 5), 5);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    x = 0, y = 0;
    EXPECT_EQ(PinVector(&x, &y, -3), 0);

    // (5, 5) along (10, 0) is (5, 0); it is never longer than b; against b
    // it points the other way.
    struct Case {
        int16_t bx, by, ax, ay;
    };
    const Case cases[] = {{10, 0, 5, 0}, {1, 0, 1, 0}, {-10, 0, 5, 0}, {0, 20, 0, 5}};
    for (const Case& c : cases) {
        int16_t ax = 5, ay = 5;
        Component_A_Along_B_Vector(&ax, &ay, c.bx, c.by);
        EXPECT_EQ(ax, c.ax) << c.bx << "," << c.by;
        EXPECT_EQ(ay, c.ay) << c.bx << "," << c.by;
    }
    int16_t ax = 5, ay = 5;
    ax = 5, ay = 5;
    Component_A_Along_B_Vector(&ax, &ay, 0, 0);
    EXPECT_EQ(ax, 0);
    EXPECT_EQ(ay, 0);
}

TEST(Vectors, LineInRect) {
    const Rect rect{10, 10, 20, 20};  // top, left, bottom, right
    struct Case {
        int16_t x1, y1, x2, y2;
        bool meets;
    };
    const Case cases[] = {
        {0, 15, 30, 15, true},    // straight across
        {0, 0, 30, 30, true},     // diagonal through
        {0, 0, 5, 30, false},     // passes left of it
        {30, 0, 0, 30, true},     // the other diagonal, falling
        {0, 30, 30, 25, false},   // below, shallow
        {15, 0, 15, 5, false},    // ends before it
        {12, 12, 13, 13, true},   // inside
        {0, 2, 30, 9, false},     // above
        {30, 11, 11, 30, false},  // passes just outside the corner (20, 20)
        {30, 10, 10, 30, true},   // touches that corner
        {21, 0, 30, 9, false},    // starts after it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineInRect(c.x1, c.y1, c.x2, c.y2, rect), c.meets)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    EXPECT_FALSE(LineInRect(0, 0, 30, 30, Rect{10, 10, 10, 20}));  // empty
}

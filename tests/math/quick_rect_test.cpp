/*
 * Checks rectangles built in place from left, top, right and bottom, or from a corner with width
 * and height, read through a pointer or copied.
 */
#include "engine/math/quick_rect.h"

#include <gtest/gtest.h>

namespace {

Rect Through(const Rect* r) { return *r; }

TEST(QuickRect, EdgesOrCornerAndSizeInPlace) {
    EXPECT_EQ(Through(QuickRect(1, 2, 30, 40)), (Rect{2, 1, 40, 30}));
    EXPECT_EQ(Through(QuickRect2(10, 20, 32, 16)), (Rect{20, 10, 36, 42}));
    Rect copy = QuickRect2(-5, -5, 10, 10);
    EXPECT_EQ(copy, (Rect{-5, -5, 5, 5}));
    EXPECT_EQ(Through(QuickRect2(32767, 0, 1, 1)).right, -32768) << "16-bit coordinates wrap";
}

}  // namespace

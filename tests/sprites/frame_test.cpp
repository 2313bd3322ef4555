/*
 * Checks the geometry and array data held by a single frame: its start state, reads outside its
 * arrays, which align points count, and how the array size and name are stored. Each test builds
 * its own Frame, so they share nothing and can run in any order.
 */
#include "engine/sprites/frame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Frame, ANewFrameHasOneHotItemEightAlignPointsAndNoSheet) {
    Frame frame;
    EXPECT_EQ(frame.HotRectCount(), 1);
    EXPECT_EQ(frame.hotPoints.Size(), 1u);
    EXPECT_EQ(frame.alignPoints.Size(), 8u);
    EXPECT_EQ(frame.sheet, nullptr);
    EXPECT_EQ(frame.ArraySize(), 0);
    EXPECT_EQ(frame.arrayName[0], 0);
}

TEST(Frame, AlignPointsOutsideTheEightAndHotItemsOutsideTheArraysReadAsZero) {
    Frame frame;
    frame.SetAlignPoint(7, Point{3, 4});
    frame.SetAlignPoint(8, Point{5, 5});
    frame.SetHotRect(1, Rect{1, 1, 2, 2});
    EXPECT_EQ(frame.AlignPoint(7), (Point{3, 4}));
    EXPECT_EQ(frame.AlignPoint(8), (Point{0, 0}));
    EXPECT_EQ(frame.AlignPoint(-1), (Point{0, 0}));
    EXPECT_EQ(frame.HotRectCount(), 1);
    EXPECT_EQ(frame.HotRect(1), Rect{});
    EXPECT_EQ(frame.HotPoint(2), (Point{0, 0}));
}

TEST(Frame, AnAlignPointCountsUnlessBothCoordinatesAreNegative) {
    Frame frame;
    // Point lists v first, so the three set next are v -1, v 2 with h -5, and the origin.
    for (int16_t n = 0; n < 8; n++) frame.SetAlignPoint(n, Point{-1, -1});
    frame.SetAlignPoint(0, Point{-1, 0});
    frame.SetAlignPoint(1, Point{2, -5});
    frame.SetAlignPoint(2, Point{0, 0});
    EXPECT_EQ(frame.AlignPointCount(), 3);
}

TEST(Frame, TheArraySizeKeepsTheLow8BitsAndTheNameIsCopied) {
    Frame frame;
    frame.SetArraySize(300);
    // 300 is 256 + 44, and 44 is what 8 bits keep.
    EXPECT_EQ(frame.ArraySize(), 44);
    // The leading byte is the Pascal length, 10.
    const unsigned char name[] =
        "\x0A"
        "standFRAME";
    frame.SetArrayName(name);
    Str31 out;
    frame.GetArrayName(out);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out + 1), out[0]), "standFRAME");
}

}  // namespace

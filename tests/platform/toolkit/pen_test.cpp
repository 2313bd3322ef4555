/*
 * Draws lines and frames with the pen into small ports and compares the result with pictures in
 * text, where # is a painted pixel and a dot an untouched one. The pen's place and size belong to
 * the current port and carry over from call to call, so the order of the calls shapes each
 * picture.
 */
#include "platform/toolkit/pen.h"

#include <gtest/gtest.h>

#include "port_picture.h"

namespace {

TEST(Pen, LinesPaintThePenAtEveryStepEndsIncluded) {
    PortPicture port(10, 6);
    MoveTo(1, 1);
    LineTo(5, 1);
    // Starts where the last line ended, at (5, 1), and adds (6, 2) and (7, 3).
    LineTo(7, 3);
    MoveTo(0, 5);
    LineTo(0, 5);  // no length: the pen once
    Point pen;
    GetPen(&pen);
    // MoveTo takes h first but Point holds v first.
    EXPECT_EQ(pen, (Point{5, 0}));
    EXPECT_EQ(port.Picture(),
              "..........\n"
              ".#####....\n"
              "......#...\n"
              ".......#..\n"
              "..........\n"
              "#.........\n");
}

TEST(Pen, ASizedPenHangsBelowAndRightOfTheLineAndPenNormalRestoresIt) {
    PortPicture port(8, 6);
    PenSize(2, 3);
    MoveTo(1, 0);
    // The pen is 2 wide and 3 high, so columns 1 to 4 and rows 0 to 2 are painted.
    LineTo(3, 0);
    PenSize(0, 4);  // no width: nothing drawn
    MoveTo(7, 0);
    LineTo(7, 4);
    PenNormal();
    MoveTo(0, 5);
    LineTo(7, 5);
    EXPECT_EQ(port.Picture(),
              ".####...\n"
              ".####...\n"
              ".####...\n"
              "........\n"
              "........\n"
              "########\n");
}

TEST(Pen, FramesAreThePensBandJustInsideTheShape) {
    PortPicture port(12, 4);
    Rect thin{0, 0, 4, 5}, thick{0, 6, 4, 12};
    FrameRect(&thin);
    PenSize(2, 1);
    FrameRect(&thick);
    EXPECT_EQ(port.Picture(),
              "#####.######\n"
              "#...#.##..##\n"
              "#...#.##..##\n"
              "#####.######\n");

    // The new port becomes the current one and starts with a pen of one pixel.
    PortPicture round(9, 9);
    Rect circle{0, 0, 9, 9};
    FrameOval(&circle);
    EXPECT_EQ(round.Picture(),
              "..#####..\n"
              ".##...##.\n"
              "##.....##\n"
              "#.......#\n"
              "#.......#\n"
              "#.......#\n"
              "##.....##\n"
              ".##...##.\n"
              "..#####..\n");
}

TEST(Pen, DrawingStaysInsideTheClipAndNeedsAPort) {
    PortPicture port(8, 3);
    Rect clip{1, 2, 3, 6};
    ClipRect(&clip);
    MoveTo(0, 1);
    LineTo(7, 1);
    Rect all{0, 0, 3, 8};
    // Only the bottom edge, on row 2, crosses the clip.
    FrameRect(&all);
    EXPECT_EQ(port.Picture(),
              "........\n"
              "..####..\n"
              "..####..\n");

    SetGWorld(nullptr, nullptr);
    MoveTo(3, 3);
    LineTo(4, 4);
    FrameOval(&all);
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen, (Point{0, 0}));
}

}  // namespace

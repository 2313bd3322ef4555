#include "platform/toolkit/regions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit/pen.h"
#include "port_picture.h"
#include "support/depth_pixmap.h"

namespace {

// A hand of the tower clock: a closed run of lines recorded as a region,
// then painted. Nothing is drawn while the region is recorded.
TEST(Regions, LinesRecordedBetweenOpenAndCloseMakeAPolygon) {
    PortPicture port(9, 9);
    RgnHandle hand = NewRgn();
    OpenRgn();
    MoveTo(0, 0);
    LineTo(8, 0);
    LineTo(0, 8);
    LineTo(0, 0);
    CloseRgn(hand);
    EXPECT_EQ(port.Picture().find('#'), std::string::npos);
    PaintRgn(hand);
    EXPECT_EQ(port.Picture(),
              "#######..\n"
              "######...\n"
              "#####....\n"
              "####.....\n"
              "###......\n"
              "##.......\n"
              "#........\n"
              ".........\n"
              ".........\n");
    EXPECT_EQ(RegionBounds(hand), (Rect{0, 0, 8, 8}));
    DisposeRgn(hand);
}

// The zoom fades: the picture is copied inside a circle, and black is
// painted outside it (a frame of the whole picture and the circle's frame,
// recorded together, cancel inside the circle). The two are complements.
TEST(Regions, FramedShapesCombineByParity) {
    const Rect all{0, 0, 12, 12}, circle{2, 2, 10, 10};
    PortPicture outside(12, 12);
    RgnHandle region = NewRgn();
    OpenRgn();
    FrameRect(&all);
    FrameOval(&circle);
    CloseRgn(region);
    PaintRgn(region);
    DisposeRgn(region);
    const std::string painted = outside.Picture();

    PortPicture inside(12, 12);
    RgnHandle disc = NewRgn();
    OpenRgn();
    FrameOval(&circle);
    CloseRgn(disc);
    DepthPixMap black(16, 12, 12);  // all 0
    CopyBits(black.map(), inside.map(), &all, &all, srcCopy, disc);
    DisposeRgn(disc);
    const std::string copied = inside.Picture();

    EXPECT_EQ(copied,
              "............\n"
              "............\n"
              "....####....\n"
              "...######...\n"
              "..########..\n"
              "..########..\n"
              "..########..\n"
              "..########..\n"
              "...######...\n"
              "....####....\n"
              "............\n"
              "............\n");
    ASSERT_EQ(painted.size(), copied.size());
    for (size_t i = 0; i < painted.size(); i++) {
        if (painted[i] != '\n') {
            EXPECT_NE(painted[i], copied[i]) << i;
        }
    }
}

TEST(Regions, TheClipSavedWithGetClipComesBackWithSetClip) {
    PortPicture port(6, 4);
    Rect box{1, 1, 3, 4}, elsewhere{0, 4, 4, 6}, all{0, 0, 4, 6};
    ClipRect(&box);
    RgnHandle saved = NewRgn();
    GetClip(saved);
    ClipRect(&elsewhere);
    SetClip(saved);
    PaintRect(&all);
    RgnHandle whole = NewRectRgn(all);
    PaintRgn(whole);  // regions are painted within the clip too
    EXPECT_EQ(port.Picture(),
              "......\n"
              ".###..\n"
              ".###..\n"
              "......\n");
    DisposeRgn(saved);
    DisposeRgn(whole);
}

TEST(Regions, RecordingStartsAfreshAndNeedsAPort) {
    PortPicture port(4, 4);
    Rect a{0, 0, 2, 2}, b{2, 2, 4, 4};
    RgnHandle region = NewRectRgn(a);
    OpenRgn();
    FrameRect(&a);
    OpenRgn();  // forgets a
    FrameRect(&b);
    CloseRgn(region);
    EXPECT_EQ(RegionBounds(region), b);
    CloseRgn(region);  // nothing open: empty
    EXPECT_EQ(RegionBounds(region), (Rect{0, 0, 0, 0}));
    EXPECT_FALSE(PtInRgn(Point{3, 3}, region));

    SetGWorld(nullptr, nullptr);
    OpenRgn();
    FrameRect(&b);
    CloseRgn(region);
    PaintRgn(region);
    GetClip(region);
    EXPECT_EQ(RegionBounds(region), (Rect{0, 0, 0, 0}));
    DisposeRgn(region);
}

}  // namespace

#include "platform/toolkit/regions.h"

#include <gtest/gtest.h>

#include <random>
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

// Row by row, a region holds exactly the pixels PtInRgn finds one at a
// time: rectangles, ovals and rounded rectangles of every proportion (the
// fades' circles among them), polygons, and shapes combined by parity, at
// negative places too, asked of columns that reach past them or cut them.
TEST(Regions, RowsHoldThePixelsPtInRgnFinds) {
    std::mt19937 draw(7);
    const auto coordinate = [&](int range) { return int16_t(int(draw() % uint32_t(2 * range)) - range); };
    const auto randomRect = [&] {
        const int16_t top = coordinate(40), left = coordinate(40);
        return Rect{top, left, int16_t(top + 1 + int(draw() % 50)), int16_t(left + 1 + int(draw() % 50))};
    };
    const auto randomShape = [&]() -> RgnHandle {
        const Rect rect = randomRect();
        const int16_t width = int16_t(rect.right - rect.left), height = int16_t(rect.bottom - rect.top);
        switch (draw() % 4) {
            case 0:
                return NewRectRgn(rect);
            case 1:
                return NewOvalRgn(rect);
            case 2:
                return NewRoundRectRgn(rect, int16_t(draw() % uint32_t(width + 8)), int16_t(draw() % uint32_t(height + 8)));
            default: {
                PortPicture port(4, 4);
                RgnHandle polygon = NewRgn();
                OpenRgn();
                MoveTo(coordinate(40), coordinate(40));
                for (int corner = 0; corner < 4; corner++) LineTo(coordinate(40), coordinate(40));
                CloseRgn(polygon);
                return polygon;
            }
        }
    };
    for (int round = 0; round < 300; round++) {
        RgnHandle region = randomShape();
        if (round % 2) region = NewXorRgn(region, randomShape());
        const Rect bounds = RegionBounds(region);
        // Columns past the region on both sides, or a window inside it.
        const int32_t left = round % 3 ? bounds.left - 3 : bounds.left + (bounds.right - bounds.left) / 3;
        const int32_t right = round % 3 ? bounds.right + 3 : bounds.right - (bounds.right - bounds.left) / 4;
        RegionRows rows(region, left, right);
        for (int32_t v = bounds.top - 2; v < bounds.bottom + 2; v++)
            for (int32_t h = left; h < right; h++)
                ASSERT_EQ(rows.Holds(h, v), PtInRgn(Point{int16_t(v), int16_t(h)}, region))
                    << "round " << round << ", pixel (" << h << ", " << v << ")";
        DisposeRgn(region);
    }
}

}  // namespace

// Rotatable quads: set-up, rotation with and without scale, align points,
// clipping to the sides of a rectangle, and the outlines of the clipped
// polygon.
#include "quad_fixture.h"

#include "engine/sprites/frame.h"
#include "game/view/free_rect.h"
#include "platform/toolkit/port_picture.h"

namespace {

using FreeRectTest = QuadTest;

// Sets up quads from whole pixels, turns them, clips them and draws their outlines, and compares
// the results with values worked out by hand. The unturned corners are kept in units of 1/256
// pixel, turning writes the drawn vertices, and clipping builds the polygon that the outlines
// follow and notes the clip's address as its key. Turning reads the cosine and sine tables that
// the fixture puts in place before each test. Scale has to be set before a turn, because the turn
// is what applies it.
TEST_F(FreeRectTest, SetUpGivesCornersBoundsAndCentredBoxes) {
    FreeRect q;
    SetFreeRect(&q, 10, 20, 50, 40);
    const int32_t h[4] = {2560, 12800, 12800, 2560}, v[4] = {5120, 5120, 10240, 10240};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(q.cornerH[i], h[i]);
        EXPECT_EQ(q.cornerV[i], v[i]);
    }
    const Rect b = q.GetBounds();
    EXPECT_EQ((std::vector<int16_t>{b.top, b.left, b.bottom, b.right}), (std::vector<int16_t>{20, 10, 40, 50}));
    // Odd sizes halve downwards: 31 wide gives left 100 - 15 = 85 and right 85 + 31 = 116, and 21
    // high gives rows 90 to 111.
    CenterFreeRect(&q, 100, 100, 31, 21);
    const Rect c = q.GetBounds();
    EXPECT_EQ((std::vector<int16_t>{c.top, c.left, c.bottom, c.right}), (std::vector<int16_t>{90, 85, 111, 116}));
    EXPECT_EQ(q.scale, 0xFFFF);
}

TEST_F(FreeRectTest, RotationTurnsAboutTheRotationPointWithItsScale) {
    struct Case {
        int32_t scale;
        int16_t angle;
        int32_t corner1H, corner1V;  // where the top-right corner of (0,0)-(64,32) lands
    };
    const Case cases[] = {
        {0x10000, 0, 64, 0},  // exact
        {0, 0, 64, 0},        // 0 means unscaled too
        {0xFFFF, 0, 63, 0},   // the constructor's scale ends a pixel short
        {0x10000, 90, 0, 64}, // right of the point becomes below it
        {0x8000, 90, 0, 32},  // half size
    };
    for (const Case& c : cases) {
        FreeRect q;
        SetFreeRect(&q, 0, 0, 64, 32);
        StartFreeRect(&q, 0, 0);
        q.scale = c.scale;
        RotateFreeRect(&q, c.angle);
        // At 0xFFFF the 64 comes to 63.999 and is cut to 63. Rows grow downwards, so 90 degrees
        // takes (64, 0) to (0, 64).
        EXPECT_EQ(q.drawVertex[1].h, c.corner1H) << c.scale << " " << c.angle;
        EXPECT_EQ(q.drawVertex[1].v, c.corner1V) << c.scale << " " << c.angle;
        EXPECT_EQ(q.clipKey, nullptr);
    }
    FreeRect q;
    SetFreeRect(&q, 0, 0, 64, 32);
    // The tables hold whole degrees 0 to 359, so the fraction is dropped; rounding 359.9 up would
    // index one past their end.
    RotateFreeRect(&q, 359.9f);
    EXPECT_EQ(q.angle, 359.0f);
}

TEST_F(FreeRectTest, AlignPointsTurnWithTheQuadAndTheAnchorStaysPut) {
    Frame frame;
    frame.setFrame(100, 50, 140, 70);
    for (int n = 0; n < 8; n++) frame.SetAlignPoint(int16_t(n), Point{-1, -1});
    frame.SetAlignPoint(0, Point{60, 110});  // (v, h) on the sheet
    frame.SetAlignPoint(1, Point{60, 130});
    FreeRect q;
    SetFreeRect(&q, 0, 0, 40, 20);
    // Point 0 lies 10 right and 10 down from the frame's top-left corner at (100, 50). It becomes
    // the point that the move places at (200, 300) and that the turn leaves there.
    SetRotationPoint(&q, &frame, 0);
    MoveFreeRectTo(&q, 200, 300);
    q.scale = 0x10000;
    RotateFreeRect(&q, int16_t(90));
    EXPECT_EQ(q.alignPoint[0].h, 200);
    EXPECT_EQ(q.alignPoint[0].v, 300);
    EXPECT_EQ(q.alignPoint[1].h, 200);  // 20 to the right turns to 20 below
    EXPECT_EQ(q.alignPoint[1].v, 320);
}

TEST_F(FreeRectTest, ClippingCutsAtEachSideAndKeepsVerticesOnTheSides) {
    struct Case {
        const char* name;
        int16_t left, top, right, bottom;
        int16_t angle;
        int8_t count;
    };
    const Rect clip = QuickRect(0, 0, 64, 64);
    const Case cases[] = {
        {"inside", 10, 10, 30, 30, 0, 4},
        {"left of it", -40, 10, -20, 30, 0, 0},
        {"on the right side", 40, 10, 64, 30, 0, 4},
        {"corner cut off: pentagon", -5, 20, 15, 40, 45, 5},
        {"every corner out: octagon", -8, -8, 72, 72, 45, 8},
    };
    for (const Case& c : cases) {
        FreeRect q;
        SetFreeRect(&q, c.left, c.top, c.right, c.bottom);
        // The pentagon's square has half sides of 10, so turned by 45 degrees it reaches 14.1 from
        // its centre at h 5. Its left corner at -9.1 is cut at 0 into two vertices.
        StartFreeRect(&q, int16_t((c.left + c.right) / 2), int16_t((c.top + c.bottom) / 2));
        q.scale = 0x10000;
        RotateFreeRect(&q, c.angle);
        ClipFreeRect(&q, &clip);
        EXPECT_EQ(q.polygonCount, c.count) << c.name;
        EXPECT_EQ(q.clipKey, &clip) << c.name;
        for (int i = 0; i < q.polygonCount; i++) {
            // The right and bottom sides count as inside here, so 64 itself is allowed.
            EXPECT_TRUE(q.polygon[i].h >= 0 && q.polygon[i].h <= 64 && q.polygon[i].v >= 0 && q.polygon[i].v <= 64)
                << c.name;
        }
    }
    FreeRect q;
    SetFreeRect(&q, 40, 10, 64, 30);
    ClipFreeRect(&q, &clip);
    EXPECT_EQ(q.polygon[1].h, 64);  // on the right side: kept as it is
    ClipFreeRect(&q, nullptr);      // nil: nothing changes
    EXPECT_EQ(q.clipKey, &clip);
}

TEST_F(FreeRectTest, OutlinesFollowTheClippedPolygonThroughPixelsOrTexels) {
    const Rect clip = QuickRect(0, 0, 6, 9);  // cuts the quad's right end off at column 6
    FreeRect q;
    SetFreeRect(&q, 2, 1, 8, 5);
    SetTextureRect2(&q, 0, 0, 3, 2);
    {
        PortPicture port(10, 7);
        // The polygon spans columns 2 to 6 and rows 1 to 5, and the lines on both ends are drawn,
        // so a width of 4 shows as 5 pixels.
        FrameFreeRect(&q, &clip);
        EXPECT_EQ(port.Picture(),
                  "..........\n"
                  "..#####...\n"
                  "..#...#...\n"
                  "..#...#...\n"
                  "..#...#...\n"
                  "..#####...\n"
                  "..........\n");
    }
    {
        PortPicture port(10, 7);
        FrameTextureRect(&q, &clip);  // the cut at two thirds of the texture: column 2
        EXPECT_EQ(port.Picture(),
                  "###.......\n"
                  "#.#.......\n"
                  "###.......\n"
                  "..........\n"
                  "..........\n"
                  "..........\n"
                  "..........\n");
    }
    {
        PortPicture port(10, 7);
        const Rect away = QuickRect(20, 20, 30, 30);
        FrameFreeRect(&q, &away);  // clipped to nothing: no line
        EXPECT_EQ(q.polygonCount, 0);
        EXPECT_EQ(port.Picture().find('#'), std::string::npos);
    }
}

}  // namespace

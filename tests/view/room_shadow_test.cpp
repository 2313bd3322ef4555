// Silhouettes cast on "Ante Room ll": never over the sky, over the back
// wall 6 pixels right and down of the sprite but not over the floor it
// stands on, and the alpha rule of DrawSpriteAlpha's silhouette; a quad's
// shadow with its save rectangle kept off the sky, and over it without.
#include "ante_room_view.h"

#include "game/view/free_rect.h"
#include "game/view/quad_rasterisers.h"

#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"

namespace {

// The side of the square sheet and of each quad. Placed with its top at 416 - 24 = 392, the sprite
// ends exactly where the floor begins.
constexpr int16_t kSprite = 24;

// Keeps the room's pixels before any silhouette falls on them, so each test can compare a drawn
// pixel with the scenery that was there.
class RoomShadows : public AnteRoomView {
protected:
    void SetUp() override {
        AnteRoomView::SetUp();
        ASSERT_EQ(CreatePixMap2(16, &sheet, QuickRect(0, 0, kSprite, kSprite), 1, 0, 1), 0);
        PixMapHandle alpha = GetPixMapAlpha(sheet);
        for (int16_t v = 0; v < kSprite; v++)
            for (int16_t h = 0; h < kSprite; h++) {
                // The stride counts bytes, so the row is reached through a byte pointer and only
                // then indexed as 16-bit pixels.
                reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*sheet)->baseAddr) + v * PixMapStride(*sheet))[h] =
                    0x1234;
                static_cast<uint8_t*>((*alpha)->baseAddr)[v * PixMapStride(*alpha) + h] = 32;
            }
        // The scenery is captured while the view holds the room alone; the tests that redraw the
        // room with the same arguments rely on getting these pixels back.
        DrawRoom(0, 0);
        scenery = ViewPixels();
        shadowMode = 1;
    }
    void TearDown() override {
        // The mode is a global that outlives the fixture, so it is put back before other tests
        // draw.
        shadowMode = 0;
        DestroyPixMap(&sheet);
        AnteRoomView::TearDown();
    }
    // With shadowMode at 1, DrawSprite lays down a silhouette, 6 pixels right and down of the
    // rectangle given here.
    void Shadow(int16_t left, int16_t top) {
        const Rect at = QuickRect2(left, top, kSprite, kSprite);
        DrawSprite(sheet, build, nullptr, &frame, &at, nullptr, 1, -1, nullptr, nullptr, 0, 0, 0);
    }

    const Rect frame = QuickRect(0, 0, kSprite, kSprite);
    PixMapHandle sheet = nullptr;
    std::vector<uint16_t> scenery;
};

TEST_F(RoomShadows, AShadowOverAWindowDarkensItsFrameButNotTheSky) {
    // The silhouette covers columns 286 to 309 and rows 78 to 101, wholly inside the window, which
    // spans columns 256 to 383 and rows 64 to 159 in 32-pixel tiles.
    Shadow(280, 72);  // the window of columns 8 to 11, rows 2 to 4
    const std::vector<uint16_t> drawn = ViewPixels();
    int frameShaded = 0;
    for (size_t i = 0; i < drawn.size(); i++) {
        if (drawn[i] == scenery[i]) continue;
        // Red is in bits 10 to 14 and blue in the low five. Sky is told by blue exceeding red by
        // more than 4, measured on the scenery because darkening would shrink the difference.
        const int red = scenery[i] >> 10 & 0x1F, blue = scenery[i] & 0x1F;
        EXPECT_LE(blue, red + 4) << "a sky pixel shaded at " << i % kViewW << ", " << i / kViewW;
        frameShaded++;
    }
    // Without this count the loop would also pass if no shadow were drawn.
    EXPECT_GT(frameShaded, 0) << "the window frame takes the shadow";
    EXPECT_EQ(Fnv1a(drawn), 2531900462u);
}

TEST_F(RoomShadows, ASpriteOnTheFloorShadesTheWallBehindButNotTheFloor) {
    // The silhouette would span columns 106 to 129 and rows 398 to 421, so its last six rows reach
    // the floor and must be held back there.
    Shadow(100, 416 - kSprite);  // standing on the floor of row 13
    EXPECT_NE(Pixel(110, 410), scenery[410 * kViewW + 110]) << "the wall in the shadow";
    EXPECT_EQ(Pixel(103, 410), scenery[410 * kViewW + 103]) << "left of the 6-pixel offset";
    EXPECT_EQ(Pixel(110, 396), scenery[396 * kViewW + 110]) << "above the 6-pixel offset";
    for (int16_t v = 416; v < 424; v++) EXPECT_EQ(Pixel(110, v), scenery[v * kViewW + 110]) << "the floor, row " << v;
}

TEST_F(RoomShadows, DrawSpriteAlphaCapsItsSilhouettesAlphaAt16) {
    struct Case {
        uint16_t levelsAlpha;
        int8_t drawnAt;
        uint32_t hash;
    };
    const Rect at = QuickRect2(100, 416 - kSprite, kSprite, kSprite);
    // A level alpha of 40 must match a silhouette drawn at 16, while 8 is under the cap and is
    // used as it is.
    for (const Case& c : {Case{40, 16, 2909750338u}, Case{8, 8, 4249565930u}}) {
        DrawRoom(0, 0);
        DrawSpriteAlpha(sheet, build, nullptr, &frame, &at, nullptr, 1, -1, nullptr,
                        QuickRGBA16(32, 32, 32, c.levelsAlpha), 0, 0, 0, &frame, GetPixMapAlpha(sheet));
        const std::vector<uint16_t> drawn = ViewPixels();
        // The room is redrawn so that the second silhouette doesn't darken the first one again.
        DrawRoom(0, 0);
        DrawSpriteAlphaShadow(sheet, build, nullptr, &frame, &at, nullptr, 1, -1, nullptr, nullptr, 0, 0, 0, &frame,
                              GetPixMapAlpha(sheet), c.drawnAt);
        EXPECT_EQ(drawn, ViewPixels()) << c.levelsAlpha;
        // Equal views would also result if neither call drew, so the silhouette must differ from
        // the bare room.
        EXPECT_NE(drawn, scenery) << c.levelsAlpha;
        EXPECT_EQ(Fnv1a(drawn), c.hash) << c.levelsAlpha;
    }
}

TEST_F(RoomShadows, AQuadShadowKeepsOffTheSkyWithASaveRectangleAndCoversItWithout) {
    struct Case {
        const char* name;
        bool save;
        int16_t left, top;  // of a 24 x 24 quad
        bool overSky;
    };
    const Case cases[] = {
        {"over a window, saved", true, 280, 72, true},
        {"over a window, not saved", false, 280, 72, true},
        {"off the view's bottom left corner, saved", true, -10, 430, false},
    };
    for (const Case& c : cases) {
        DrawRoom(0, 0);
        FreeRect q;
        SetFreeRect(&q, c.left, c.top, int16_t(c.left + kSprite), int16_t(c.top + kSprite));
        SetTextureRect(&q, &frame);
        q.texturePixmap(sheet);
        Rect saved{};
        // The quad's shadow falls on the quad's own place, without the sprites' 6-pixel offset. A
        // null save rectangle also lifts the sky rule.
        ShadowFreeRect(static_cast<char*>(buildBASE), uint32_t(buildROWB), &q, &viewRECT, 1,
                       c.save ? &saved : nullptr);
        if (c.save) {
            EXPECT_EQ(saved, q.GetDrawVertexBounds()) << c.name;
        }
        int darkened = 0, spared = 0;
        for (int16_t v = 0; v < kViewH; v++)
            for (int16_t h = 0; h < kViewW; h++) {
                const uint16_t before = scenery[v * kViewW + h], after = Pixel(h, v);
                // The mask drops the bit each channel shifts into its neighbour: 0x7FFF becomes
                // 0x3FFF, then 0x3DEF, which is 15 in each channel.
                const auto halved = uint16_t((before >> 1) & 0x3DEF);
                const bool under = h >= c.left && h < c.left + kSprite && v >= c.top && v < c.top + kSprite;
                const bool sky = (before & 0x1F) > (before >> 10 & 0x1F) + 4;
                // Black halves to itself, so it is checked as unchanged and not counted as
                // darkened.
                if (!under || halved == before) {
                    ASSERT_EQ(after, before) << c.name << " at " << h << ", " << v;
                } else if (c.save && sky) {
                    ASSERT_EQ(after, before) << c.name << ": the sky at " << h << ", " << v;
                    spared++;
                } else {
                    ASSERT_EQ(after, halved) << c.name << " at " << h << ", " << v;
                    darkened++;
                }
            }
        EXPECT_GT(darkened, 0) << c.name;
        // The corner case must spare nothing, so it also requires that no sky-coloured pixel lies
        // under that quad.
        EXPECT_EQ(spared > 0, c.save && c.overSky) << c.name;
    }
}

}  // namespace

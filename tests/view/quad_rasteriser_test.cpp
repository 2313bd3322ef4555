// The two quad rasterisers on a 64 x 64 picture: the worked spans, the
// modes, counter-clockwise and empty quads, and golden hashes of turned
// quads clipped to a pentagon and an octagon.
#include "quad_fixture.h"

#include "engine/core/application.h"
#include "game/view/free_rect.h"
#include "game/view/quad_rasterisers.h"

namespace {

// Fills quads from the sheet, or darkens the pixels under them, in a 64 x 64 picture held in a
// vector, and compares pixels, counts of changed pixels or a hash of the whole. A quad gets its
// corners, its texture rectangle and its sheet, then perhaps a turn, and the draw call clips it
// and fills the polygon. The calls write through a raw pointer and a row length, so the clip has
// to stay inside the picture. The clip's address matters too, because a repeated one reuses the
// polygon.
class QuadRasteriser : public QuadTest {
protected:
    void SetUp() override {
        QuadTest::SetUp();
        APPL.buildDepth = 16;
        picture.assign(kSize * kSize, 0x0421);
    }

    char* Base() { return reinterpret_cast<char*>(picture.data()); }
    static constexpr uint32_t kRowBytes = kSize * 2;

    // The picture's texels (2, 2) to (42, 42), a transparent edge of two
    // included, on a quad turned about its centre (32, 32).
    void Turned(FreeRect* q, int16_t angle, int32_t scale) {
        SetFreeRect(q, 12, 12, 52, 52);
        SetTextureRect2(q, 2, 2, 42, 42);
        StartFreeRect(q, 32, 32);
        q->texturePixmap(sheet);
        // Scale comes before the turn, which reads it. At 45 degrees the 40 pixel square reaches
        // 28.3 from its centre, from 3.7 to 60.3, so it still fits the picture uncut.
        q->scale = scale;
        RotateFreeRect(q, angle);
    }

    std::vector<uint16_t> picture;
    const Rect whole = QuickRect(0, 0, kSize, kSize);
};

TEST_F(QuadRasteriser, AnUnrotatedQuadCopiesTexelsOneToOne) {
    FreeRect q;
    SetFreeRect(&q, 5, 20, 15, 40);
    SetTextureRect2(&q, 4, 4, 14, 24);
    q.texturePixmap(sheet);
    TextureFreeRect(Base(), kRowBytes, &q, &whole, 0, nullptr);
    for (int16_t v = 0; v < kSize; v++)
        for (int16_t h = 0; h < kSize; h++) {
            // Quad and texture rectangle are both 10 x 20, so no texel is scaled: pixel (5, 20)
            // takes Texel(4, 4), one less across and 16 less down. The right and bottom sides, 15
            // and 40, are left out.
            const bool in = h >= 5 && h < 15 && v >= 20 && v < 40;
            ASSERT_EQ(picture[v * kSize + h], in ? Texel(int16_t(h - 1), int16_t(v - 16)) : 0x0421) << h << "," << v;
        }
}

TEST_F(QuadRasteriser, ModesTransparencyAndQuadsThatDrawNothing) {
    struct Case {
        const char* name;
        bool texture;  // else shadow
        uint8_t mode;
        bool counterClockwise;
        int16_t left;  // of a 10 x 20 quad at row 20
        int changed;   // pixels changed
    };
    const Case cases[] = {
        {"mode 0 copies the transparent border too", true, 0, false, 5, 200},
        {"mode 1 skips the transparent border", true, 1, false, 5, 6 * 16},
        {"mode 2 draws nothing", true, 2, false, 5, 0},
        {"counter-clockwise draws nothing", true, 0, true, 5, 0},
        {"clipped away touches nothing", true, 0, false, -40, 0},
        {"the shadow halves under opaque texels", false, 1, false, 5, 6 * 16},
        {"shadow mode 0 darkens nothing", false, 0, false, 5, 0},
    };
    for (const Case& c : cases) {
        // A change counts only if the new value differs from the background: the texels used here
        // never equal 0x0421 (1057 lies at column 32, row 16), and white leaves room for halving.
        const uint16_t background = c.texture ? 0x0421 : 0x7FFF;
        picture.assign(kSize * kSize, background);
        FreeRect q;
        SetFreeRect(&q, c.left, 20, int16_t(c.left + 10), 40);
        SetTextureRect2(&q, 0, 0, 10, 20);  // the sheet's corner: 4 transparent columns and rows
        // Swapping the top-right and bottom-left vertices reverses their order, and it has to come
        // before the draw call builds the polygon from them.
        if (c.counterClockwise) std::swap(q.drawVertex[1], q.drawVertex[3]);
        q.texturePixmap(sheet);
        if (c.texture) {
            TextureFreeRect(Base(), kRowBytes, &q, &whole, c.mode, nullptr);
        } else {
            ShadowFreeRect(Base(), kRowBytes, &q, &whole, c.mode, nullptr);
        }
        int changed = 0;
        for (uint16_t pixel : picture) changed += pixel != background;
        EXPECT_EQ(changed, c.changed) << c.name;
        if (!c.texture && c.mode) {
            EXPECT_EQ(picture[39 * kSize + 14], 0x3DEF) << c.name;
        }
    }
    picture.assign(kSize * kSize, 0x0421);
    FreeRect q;
    SetFreeRect(&q, 5, 20, 15, 40);
    SetTextureRect2(&q, 4, 4, 14, 24);
    q.texturePixmap(sheet);
    ShadowFreeRect(Base(), kRowBytes, &q, &whole, 1, nullptr);
    // 0x0421 is 1 in each 5-bit channel, and half of 1 is cut to 0.
    EXPECT_EQ(picture[20 * kSize + 5], 0x0000);
}

TEST_F(QuadRasteriser, ASecondCallWithTheSameClipKeepsTheOldTexture) {
    FreeRect q;
    SetFreeRect(&q, 5, 20, 15, 40);
    SetTextureRect2(&q, 4, 4, 14, 24);
    q.texturePixmap(sheet);
    TextureFreeRect(Base(), kRowBytes, &q, &whole, 0, nullptr);
    const std::vector<uint16_t> first = picture;
    SetTextureRect2(&q, 20, 20, 30, 40);  // the polygon keeps its texture
    TextureFreeRect(Base(), kRowBytes, &q, &whole, 0, nullptr);
    EXPECT_EQ(picture, first);
}

TEST_F(QuadRasteriser, TurnedQuadsClippedToPentagonsAndOctagonsMatchTheirHashes) {
    const Rect pentagonClip = {0, 16, 64, 64};  // the left corner of the turned quad cut off
    const Rect octagonClip = {8, 8, 56, 56};    // every corner cut off
    struct Case {
        int16_t angle;
        const Rect* clip;
        uint8_t mode;  // 0, 1: texture; 2: shadow
        int8_t vertices;
        uint32_t hash;
    };
    const Case cases[] = {
        {0, &whole, 0, 4, 1374710429u},         {45, &whole, 1, 4, 3180337329u},
        {90, &whole, 1, 4, 624064436u},         {135, &whole, 2, 4, 1289034422u},
        {45, &pentagonClip, 0, 5, 611383566u},  {45, &pentagonClip, 1, 5, 2208926931u},
        {45, &pentagonClip, 2, 5, 406228997u},  {45, &octagonClip, 0, 8, 120177216u},
        {135, &octagonClip, 1, 8, 582657555u},  {45, &octagonClip, 2, 8, 3959600117u},
    };
    for (const Case& c : cases) {
        // The background changes with both column and row, so a shadow that falls on the wrong
        // pixels can alter the hash, which a flat colour might hide.
        for (int16_t v = 0; v < kSize; v++)
            for (int16_t h = 0; h < kSize; h++) picture[v * kSize + h] = uint16_t((h * 31 / kSize) << 5 | v / 2);
        FreeRect q;
        Turned(&q, c.angle, 0x10000);
        if (c.mode == 2) {
            ShadowFreeRect(Base(), kRowBytes, &q, c.clip, 1, nullptr);
        } else {
            TextureFreeRect(Base(), kRowBytes, &q, c.clip, c.mode, nullptr);
        }
        // The count is valid only after the draw call, which does the clipping. It tells a change
        // in clipping from one in filling, which the hash alone cannot.
        EXPECT_EQ(q.polygonCount, c.vertices);
        EXPECT_EQ(Fnv1a(picture), c.hash) << "angle " << c.angle << " mode " << int(c.mode) << " clip top "
                                          << c.clip->top;
    }
}

}  // namespace

/*
 * Checks the cross-fade from single pixels up to whole maps. The pixel blends are compared with a
 * separately written floor formula, and the phase table is checked to cover a 4 x 4 tile. The
 * fixture then blends a black map and a white one into a destination filled with a marker, so that
 * each test can tell a written pixel from a kept one as well as read its weight. Tests that blend
 * several times fill the destination again where an earlier result would hide the next.
 */
#include "game/view/cross_fade.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"

namespace {

// The per-channel floor formula the blend must equal.
int32_t FloorBlend(int32_t a, int32_t b, int32_t w) {
    // Division in C++ cuts toward zero, so a negative product is negated and rounded up to get the
    // floor. From 31 to 0 at weight 16 the product is -496, (496 + 31) / 32 is 16, and the result
    // is 31 - 16 = 15.
    const int32_t scaled = w * (b - a);
    return a + (scaled >= 0 ? scaled / 32 : -((-scaled + 31) / 32));
}

TEST(CrossFadePixels, EqualTheFloorFormulaPerChannelForEveryWeight) {
    // The fixed seed gives the same pixel pairs on every run, so a failure can be repeated.
    std::mt19937 random(31);
    for (int32_t w = 0; w <= 32; w++)
        for (int n = 0; n < 2000; n++) {
            const uint16_t a = uint16_t(random() & 0x7FFF), b = uint16_t(random() & 0x7FFF);
            const uint16_t got = BlendPixel16(a, b, w);
            for (int shift : {0, 5, 10})
                ASSERT_EQ((got >> shift) & 31, FloorBlend((a >> shift) & 31, (b >> shift) & 31, w))
                    << "a " << a << " b " << b << " w " << w;
            // Both inputs have the top bit clear, so a set bit here would be a carry out of the
            // red channel.
            ASSERT_EQ(got & 0x8000, 0);
            const uint8_t a8 = uint8_t(random()), b8 = uint8_t(random());
            ASSERT_EQ(BlendPixel8(a8, b8, w), FloorBlend(a8, b8, w));
        }
}

TEST(CrossFadePixels, WorkedValues) {
    // Half of 31 is 15.5, and the floor makes it 15 whether the channel falls or rises. Weight 32
    // gives the second pixel exactly.
    EXPECT_EQ(BlendPixel16(31 << 10, 0, 16), 15 << 10);
    EXPECT_EQ(BlendPixel16(0, 31, 16), 15);
    EXPECT_EQ(BlendPixel16(0x1234, 0x6ABC, 32), 0x6ABC);
    EXPECT_EQ(BlendPixel8(200, 0, 16), 100);
    EXPECT_EQ(BlendPixel8(1, 0, 16), 0);
}

TEST(CrossFadePhases, EightPhasesCoverEachTileExactlyOnce) {
    int covered[4][4] = {};
    // A phase marks a cell, then goes two rows down and two columns across, wrapping at 4.
    // Starting from row 0 or 1 it marks two cells, so eight such phases fill the 16 cells of the
    // tile.
    for (const BlendPhase& phase : kBlendPhases)
        for (int row = phase.row, column = phase.column; row < 4; row += 2, column = (column + 2) & 3)
            covered[row][column]++;
    for (auto& row : covered)
        for (int count : row) EXPECT_EQ(count, 1);
}

// Three 16-bit maps of kSize: source 1 all black, source 2 all white (31 in
// each channel), the destination filled with a marker.
class CrossFadeTest : public testing::Test {
protected:
    static constexpr int16_t kSize = 16;
    // Its channels are 4, 17 and 20. A blend of black and white has three equal channels, so it
    // can never be mistaken for the marker.
    static constexpr uint16_t kMarker = 0x1234;

    void SetUp() override {
        InitPixMaps();
        const Rect bounds = QuickRect(0, 0, kSize, kSize);
        for (PixMapHandle* map : {&first, &second, &destination})
            ASSERT_EQ(CreatePixMap2(16, map, &bounds, 1, 0, 0), 0);
        Fill(first, 0);
        Fill(second, 0x7FFF);
        Fill(destination, kMarker);
    }
    void TearDown() override {
        for (PixMapHandle* map : {&first, &second, &destination}) DestroyPixMap_Graphics(map);
    }
    static void Fill(PixMapHandle map, uint16_t value) {
        for (int16_t v = 0; v < kSize; v++)
            for (int16_t h = 0; h < kSize; h++) Pixel(map, h, v) = value;
    }
    static uint16_t& Pixel(PixMapHandle map, int h, int v) {
        // The stride is in bytes, so the row's offset is added before the cast to 16-bit pixels.
        return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*map)->baseAddr) +
                                           size_t(v) * PixMapStride(*map))[h];
    }
    void Blend(int32_t level, uint8_t full, const Rect& clip = QuickRect(0, 0, kSize, kSize)) {
        const Rect all = QuickRect(0, 0, kSize, kSize);
        BlendSprite(first, second, destination, &all, &all, &all, &clip, level, full);
    }
    // The pixels written by the last blend, as the blue channel (-1: kept).
    int Blue(int h, int v) { return Pixel(destination, h, v) == kMarker ? -1 : Pixel(destination, h, v) & 31; }

    PixMapHandle first{}, second{}, destination{};
};

TEST_F(CrossFadeTest, IncrementalLevelOneWritesPhaseZeroWithWeightOne) {
    Blend(1, 0);
    for (int v = 0; v < kSize; v++)
        for (int h = 0; h < kSize; h++) {
            // Rows 0, 4, 8 and 12 have the phase at columns 0, 4, 8 and 12, rows 2, 6, 10 and 14
            // at columns 2, 6, 10 and 14, and odd rows have none.
            const bool phaseZero = v % 2 == 0 && h % 4 == (v % 4 == 0 ? 0 : 2);
            ASSERT_EQ(Blue(h, v), phaseZero ? 0 : -1) << h << "," << v;  // weight 1 of 31: floor 0.97
        }
}

TEST_F(CrossFadeTest, EightConsecutiveLevelsRefreshEveryPixelOnce) {
    for (int32_t level = 249; level <= 256; level++) Blend(level, 0);
    // White over black gives 30 at weight 31 and 31 at weight 32, while a pixel that none of the
    // eight levels wrote would read -1.
    for (int v = 0; v < kSize; v++)
        for (int h = 0; h < kSize; h++) ASSERT_GE(Blue(h, v), 30);
}

TEST_F(CrossFadeTest, FullBlendsAndLevelsModulo257) {
    struct Case {
        int32_t level;
        int blue00;  // phase 0 pixel: weight (level - 8 + 8) / 8
    };
    // Level 0 copies the first source, 256 the second; 257 is 0, 258 is 1
    // and -1 is 256.
    for (const Case& c : {Case{0, 0}, Case{256, 31}, Case{257, 0}, Case{-1, 31}, Case{128, 15}}) {
        // Without the fresh marker, pixels from the previous case would pass for written ones.
        Fill(destination, kMarker);
        Blend(c.level, 1);
        EXPECT_EQ(Blue(0, 0), c.blue00) << c.level;
        // This pixel is outside phase 0, so it shows that a full blend writes the other phases
        // too.
        EXPECT_NE(Blue(3, 3), -1) << c.level;
    }
    Fill(destination, kMarker);
    // Level 258 wraps to 1, which without the full flag writes only phase 0: the pixel at 0,0 but
    // not its neighbour.
    Blend(258, 0);
    EXPECT_EQ(Blue(0, 0), 0);
    EXPECT_EQ(Blue(1, 0), -1);
    Fill(destination, kMarker);
    Blend(0, 0);
    EXPECT_EQ(Blue(0, 0), -1);
}

TEST_F(CrossFadeTest, ClipShiftsThePatternToTheFirstRemainingPixel) {
    Fill(first, 31);  // blue 31, so weight 1 toward 31 keeps 31 and marks the pixel
    // The pattern starts at the clip's corner. Pixels 1,1 and 5,1 and 3,3 are 0,0 and 4,0 and 2,2
    // counted from there, all in phase 0, while 2,1 is 1,0 and is kept.
    Blend(1, 0, QuickRect(1, 1, kSize, kSize));
    EXPECT_EQ(Blue(0, 0), -1);
    EXPECT_EQ(Blue(1, 1), 31);
    EXPECT_EQ(Blue(5, 1), 31);
    EXPECT_EQ(Blue(3, 3), 31);
    EXPECT_EQ(Blue(2, 1), -1);
}

TEST_F(CrossFadeTest, MismatchedSizesOrOutsideSourcesDrawNothing) {
    // One rectangle is a row short, the other runs to 20 in maps of 16. Level 256 with the full
    // flag would otherwise turn the destination white, so a marker left at both points means
    // nothing was drawn there.
    const Rect all = QuickRect(0, 0, kSize, kSize), shorter = QuickRect(0, 0, kSize, kSize - 1),
               beyond = QuickRect(4, 4, kSize + 4, kSize + 4);
    BlendSprite(first, second, destination, &all, &all, &shorter, &all, 256, 1);
    BlendSprite(first, second, destination, &beyond, &all, &all, &all, 256, 1);
    BlendSprite(first, second, destination, &all, &beyond, &all, &all, 256, 1);
    EXPECT_EQ(Blue(0, 0), -1);
    EXPECT_EQ(Blue(8, 8), -1);
}

TEST_F(CrossFadeTest, EightBitMapsBlendTheirBytes) {
    PixMapHandle a = GetPixMapAlpha_Graphics(first), b = GetPixMapAlpha_Graphics(second),
                 out = GetPixMapAlpha_Graphics(destination);
    static_cast<uint8_t*>((*a)->baseAddr)[0] = 200;
    static_cast<uint8_t*>((*b)->baseAddr)[0] = 0;
    const Rect all = QuickRect(0, 0, kSize, kSize);
    // Level 128 is weight 16, half way, so 200 against 0 gives 100.
    BlendSprite_8(a, b, out, &all, &all, &all, &all, 128, 1);
    EXPECT_EQ(static_cast<uint8_t*>((*out)->baseAddr)[0], 100);
    // A 16-bit map handed to the byte blend is refused.
    Fill(destination, kMarker);
    BlendSprite_8(first, second, destination, &all, &all, &all, &all, 128, 1);
    EXPECT_EQ(Blue(0, 0), -1);
}

}  // namespace

/*
 * Draws small sprites through effect tables and compares every destination pixel with a worked
 * result or with another blitter. The generic 16-bit shadow loop reads an entry with bit 15 set as
 * an order to darken the destination, and with bit 15 clear as an order to copy the source pixel.
 * The copy and scale blitters instead write the entry itself, so they are held against the plain
 * scaled blits using the same table as a lookup. The scaled blits share a global scale table,
 * which the fixture sets up before each test.
 */
#include "engine/blit/effect_sprites.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/darken_blend.h"
#include "engine/blit/scale_table.h"
#include "test_pixmap.h"

namespace {

constexpr uint16_t T = 0x7FFF;

class EffectSprites : public testing::Test {
protected:
    void SetUp() override { InitScaleTable(); }
};

// The game's shadow table: every colour a copy entry of itself, except the
// shadow colours, whose entry 0x8000 + (k + 1) darkens to (k + 1)/32.
std::vector<uint16_t> ShadowTable(const std::vector<uint16_t>& shadowColors) {
    // Indices stop at 0x7FFF, so an entry equal to its own index has bit 15 clear and stays a copy
    // entry. Only the shadow colours get bit 15, with the darkening factor in the low bits.
    std::vector<uint16_t> table(32768);
    for (uint32_t i = 0; i < table.size(); i++) table[i] = uint16_t(i);
    for (size_t k = 0; k < shadowColors.size(); k++) table[shadowColors[k]] = uint16_t(0x8000 + k + 1);
    return table;
}

// One row of source pixels drawn one-to-one over one row of destination pixels.
std::vector<uint16_t> DrawRow(SpriteBlitFunction* blit, const std::vector<uint16_t>& source,
                              std::vector<uint16_t> destination, int32_t mode, const void* table,
                              PixMapHandle mask = nullptr, uint8_t flipH = 0, int32_t colorIndex = -1) {
    // Both maps are one row of the same length and share one rectangle, so nothing is scaled or
    // clipped. The destination is a copy, so the caller's pixels stay usable as the expected
    // result of a call that draws nothing.
    TestPixMap<uint16_t> src(int(source.size()), 1, 0), dst(int(source.size()), 1, 0);
    src.pixels = source;
    dst.pixels = destination;
    Rect r{0, 0, 1, int16_t(source.size())};
    blit(src.handle(), dst.handle(), mask, &r, &r, nullptr, mode, colorIndex, table, nullptr, flipH, 0, 0,
         nullptr);
    return dst.pixels;
}

}  // namespace

TEST_F(EffectSprites, ShadowTableDarkensTheBuildMapBehindShadowColours) {
    // Shadow colour 15 darkens by 16/32, colour 30 by 31/32.
    std::vector<uint16_t> shadows(31);
    for (int k = 0; k < 31; k++) shadows[k] = uint16_t(0x0400 + k);
    const std::vector<uint16_t> table = ShadowTable(shadows);
    // shadows[15] has entry 0x8010, factor 16, and shadows[30] has entry 0x801F, factor 31. The
    // other two pixels have copy entries, the third being the see-through value.
    const std::vector<uint16_t> source = {shadows[15], 0x1234, T, shadows[30]};
    const std::vector<uint16_t> before = {T, 0x0000, 0x5555, 0x4210};
    const uint16_t grey = Darken555(T, 16);
    ASSERT_EQ(grey, 0x3DEF);
    // The first pixel tells mode 2 from mode 1, as its destination is see-through: mode 2 leaves
    // it, mode 1 darkens 31 to 15. The third tells mode 0 from mode 1, as its source is
    // see-through. In the last pixel each channel goes from 16 to 16 * 31 / 32 = 15.
    struct Case {
        int32_t mode;
        std::vector<uint16_t> expected;
    } cases[] = {
        {2, {T, 0x1234, 0x5555, 0x3DEF}},  // a see-through destination keeps
        {1, {grey, 0x1234, 0x5555, 0x3DEF}},
        {0, {grey, 0x1234, T, 0x3DEF}},     // mode 0 draws a see-through source too
        {18, {T, 0x1234, 0x5555, 0x3DEF}},  // 16-18 without a mask pixel map: as 0-2
        {3, before},
        {19, before},
        {4, before},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawRow(TestSpriteFX16, source, before, c.mode, table.data()), c.expected) << c.mode;
}

TEST_F(EffectSprites, DarkeningFactorsAndCopyEntries) {
    std::vector<uint16_t> table(32768);
    for (uint32_t i = 0; i < table.size(); i++) table[i] = uint16_t(i);
    // Factor 32 keeps the destination and factor 0 makes it black. Factor 31 takes 0x4210 to
    // 0x3DEF, and factor 1 takes even a full channel to 31 / 32 = 0.
    table[1] = 0x8000 + 32;
    table[2] = 0x8000 + 0;
    table[3] = 0x8000 + 31;
    table[4] = 0x8000 + 1;
    table[0x1234] = 0x0001;  // a copy entry whose value is not the colour
    EXPECT_EQ(DrawRow(TestSpriteFX16, {1, 2, 3, 4, 0x1234}, {0x4321, 0x4321, 0x4210, T, 0}, 0, table.data()),
              (std::vector<uint16_t>{0x4321, 0x0000, 0x3DEF, 0x0000, 0x1234}));
    // A source pixel with bit 15 set reads its colour's entry, inside the table.
    EXPECT_EQ(DrawRow(TestSpriteFX16, {0x8003, 0x9234}, {0x4210, 0}, 0, table.data()),
              (std::vector<uint16_t>{0x3DEF, 0x9234}));
}

TEST_F(EffectSprites, ShadowLoopHonoursTheMaskAndTheFlip) {
    std::vector<uint16_t> table = ShadowTable({0x0400});
    TestPixMap<uint16_t> mask(4, 1, 0);
    // Mode 2 draws where the mask holds the see-through value, and mode 18 draws at the other
    // pixels, so the two results complement each other.
    mask.pixels = {T, 0, T, 0};
    const std::vector<uint16_t> source = {0x0001, 0x0002, 0x0003, 0x0400};
    EXPECT_EQ(DrawRow(TestSpriteFX16, source, {9, 9, 9, 9}, 2, table.data(), mask.handle()),
              (std::vector<uint16_t>{0x0001, 9, 0x0003, 9}));
    EXPECT_EQ(DrawRow(TestSpriteFX16, source, {9, 9, 9, 9}, 18, table.data(), mask.handle()),
              (std::vector<uint16_t>{9, 0x0002, 9, Darken555(9, 1)}));
    // The flip reverses the source only. Its last pixel, the shadow colour, therefore darkens the
    // first destination pixel.
    EXPECT_EQ(DrawRow(TestSpriteFX16, source, {9, 9, 9, 9}, 1, table.data(), nullptr, 1),
              (std::vector<uint16_t>{Darken555(9, 1), 0x0003, 0x0002, 0x0001}));
}

TEST_F(EffectSprites, CallsOutsideTheContractDrawNothing) {
    std::vector<uint16_t> table(32768, 0x0005);
    const std::vector<uint16_t> before = {1, 2, 3};
    // Each call breaks one condition at a time on the same row, and an unchanged row is the proof
    // that nothing was drawn.
    for (SpriteBlitFunction* blit : {&CopySpriteFX16, &ScaleSpriteFX16, &TestSpriteFX16}) {
        EXPECT_EQ(DrawRow(blit, {7, 8, 9}, before, 0, nullptr), before);  // no effect table
        EXPECT_EQ(DrawRow(blit, {7, 8, 9}, before, 0, table.data(), nullptr, 0, 0x10), before);  // a colour
        EXPECT_EQ(DrawRow(blit, {7, 8, 9}, before, 4, table.data()), before);                    // mode 4
        // Mode 16 without a mask pixel map: only the generic shadow loop draws (as mode 0).
        const std::vector<uint16_t> mode16 =
            blit == &TestSpriteFX16 ? std::vector<uint16_t>{7, 8, 9} : before;
        EXPECT_EQ(DrawRow(blit, {7, 8, 9}, before, 16, table.data()), mode16);
    }
    TestPixMap<uint8_t> src8(2, 1, 3), dst8(2, 1, 0);
    TestPixMap<uint32_t> src32(2, 1, 3), dst32(2, 1, 0);
    std::vector<uint8_t> table8(256, 0);
    std::vector<uint32_t> table32(4, 0);
    Rect r{0, 0, 1, 2};
    for (SpriteBlitFunction* blit : {&CopySpriteFX8, &ScaleSpriteFX8})
        blit(src8.handle(), dst8.handle(), nullptr, &r, &r, nullptr, 4, -1, table8.data(), nullptr, 0, 0, 0,
             nullptr);
    for (SpriteBlitFunction* blit : {&CopySpriteFX32, &ScaleSpriteFX32})
        blit(src32.handle(), dst32.handle(), nullptr, &r, &r, nullptr, 4, -1, table32.data(), nullptr, 0, 0,
             0, nullptr);
    EXPECT_EQ(dst8.pixels, std::vector<uint8_t>(2, 0));
    EXPECT_EQ(dst32.pixels, std::vector<uint32_t>(2, 0));
}

namespace {

// Random scenes drawn by an effect-table blitter and by the plain scaled
// blitter with the effect table as its lookup table: the same pixels, for
// every mode, mask, flip, quarter turn, size and clip. Source values stay
// below `valueRange`; see-through source pixels only where the table covers
// them (not at 32 bits, whose see-through value would need 2^24 entries).
template <class Pixel>
void ExpectSameAsScaledLookup(SpriteBlitFunction* effectBlit, SpriteBlitFunction* scaledBlit,
                              uint32_t valueRange, size_t tableEntries, uint32_t seed) {
    // A fixed seed makes each run repeat the same scenes, and the failure message names seed,
    // round and mode.
    std::mt19937 random(seed);
    constexpr Pixel T = kTransparentPixel<Pixel>;
    // Source pixels index the table directly, so the see-through value may appear only if it is a
    // valid index. For the same reason valueRange must not exceed tableEntries.
    const bool seeThroughSources = T < tableEntries;
    auto value = [&] { return seeThroughSources && random() % 5 == 0 ? T : Pixel(random() % valueRange); };
    std::vector<Pixel> table(tableEntries);
    // About one entry in six is see-through, which tests a table result with that value apart from
    // a source pixel with it.
    for (Pixel& e : table) e = random() % 6 == 0 ? T : Pixel(random() % valueRange);
    const std::vector<uint8_t> blend(65536, 0);
    const int32_t modes[] = {0, 1, 2, 3, 16, 17, 18, 19};
    for (int round = 0; round < 150; round++) {
        TestPixMap<Pixel> src(20, 20, 0), mask(30, 30, 0);
        for (Pixel& p : src.pixels) p = value();
        for (Pixel& p : mask.pixels) p = random() % 2 ? T : Pixel(1);
        TestPixMap<Pixel> viaEffect(30, 30, 0), viaLookup(30, 30, 0);
        // Destination pixels take any bit pattern, since they are not used as table indices. The
        // second map then gets the same pixels, so any difference comes from the blitters.
        for (Pixel& p : viaEffect.pixels) p = random() % 5 == 0 ? T : Pixel(random());
        viaLookup.pixels = viaEffect.pixels;
        auto coordinate = [&](int range) { return int16_t(int(random() % range)); };
        int16_t left = coordinate(20), top = coordinate(20);
        // Stays inside the 20 x 20 source and is never empty: with top 17 the bottom is 18 to 20.
        Rect srcRect{top, left, int16_t(top + 1 + random() % (20 - top)),
                     int16_t(left + 1 + random() % (20 - left))};
        // The corner runs from -5 to 34 on a 30 x 30 map, so the rectangle may hang over any edge
        // or miss the map altogether.
        int16_t dl = int16_t(coordinate(40) - 5), dt = int16_t(coordinate(40) - 5);
        Rect dstRect{dt, dl, int16_t(dt + 1 + coordinate(30)), int16_t(dl + 1 + coordinate(30))};
        // Left and top are at most 14, right and bottom at least 15, so the clip is never empty.
        Rect clip{coordinate(15), coordinate(15), int16_t(15 + coordinate(15)), int16_t(15 + coordinate(15))};
        const Rect* clipRect = random() % 2 ? &clip : nullptr;
        PixMapHandle maskMap = random() % 2 ? mask.handle() : nullptr;
        // Chosen independently of the mask, so modes 16 to 19 also occur without one, and the two
        // blitters must agree there as well.
        int32_t mode = modes[random() % 8];
        uint8_t flipH = random() % 2, flipV = random() % 2;
        int8_t turns = int8_t(random() % 4);
        const void* blendTable =
            sizeof(Pixel) == 1 ? blend.data() : nullptr;  // never read by the effect blit
        effectBlit(src.handle(), viaEffect.handle(), maskMap, &srcRect, &dstRect, clipRect, mode, -1,
                   table.data(), blendTable, flipH, flipV, turns, nullptr);
        scaledBlit(src.handle(), viaLookup.handle(), maskMap, &srcRect, &dstRect, clipRect, mode, -1,
                   table.data(), nullptr, flipH, flipV, turns, nullptr);
        ASSERT_EQ(viaEffect.pixels, viaLookup.pixels)
            << "seed " << seed << " round " << round << " mode " << mode;
    }
}

}  // namespace

TEST_F(EffectSprites, EffectTableBlitsEqualTheScaledLookupBlits) {
    ExpectSameAsScaledLookup<uint16_t>(ScaleSpriteFX16, ScaleSprite16, 0x8000, 32768, 1);
    // The copy blitter gets the same random sizes as the scaling one, so it must also scale
    // whenever the rectangles differ.
    ExpectSameAsScaledLookup<uint16_t>(CopySpriteFX16, ScaleSprite16, 0x8000, 32768, 2);
    ExpectSameAsScaledLookup<uint8_t>(ScaleSpriteFX8, ScaleSprite8, 256, 256, 3);
    ExpectSameAsScaledLookup<uint8_t>(CopySpriteFX8, ScaleSprite8, 256, 256, 4);
    ExpectSameAsScaledLookup<uint32_t>(ScaleSpriteFX32, ScaleSprite32, 1024, 1024, 5);
    ExpectSameAsScaledLookup<uint32_t>(CopySpriteFX32, ScaleSprite32, 1024, 1024, 6);
}

TEST_F(EffectSprites, EqualSizesCopyOneToOneThroughTheTable) {
    std::vector<uint16_t> table(32768);
    // The exclusive or changes every index but keeps it within 15 bits, so a blit that copied the
    // source without the table would fail.
    for (uint32_t i = 0; i < table.size(); i++) table[i] = uint16_t(i ^ 0x0F0F);
    TestPixMap<uint16_t> src(5, 3, 0), dst(7, 5, 0);
    for (size_t i = 0; i < src.pixels.size(); i++) src.pixels[i] = uint16_t(i + 1);
    // Leaves a border one pixel wide around the drawn area, which must stay 0. Destination (1, 1)
    // shows source (0, 0), whose value 1 becomes 0x0F0E.
    Rect srcRect{0, 0, 3, 5}, dstRect{1, 1, 4, 6};
    CopySpriteFX16(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, table.data(),
                   nullptr, 0, 0, 0, nullptr);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 7; x++) {
            bool inside = y >= 1 && y < 4 && x >= 1 && x < 6;
            ASSERT_EQ(dst.at(x, y), inside ? table[src.at(x - 1, y - 1)] : 0) << x << "," << y;
        }
}

/*
 * Pins down the pixel rules of the tile blends at 16 and 8 bits, and the cases that leave the
 * destination alone. Single-pixel tiles, run through OnePixel, state the 16-bit rules one at a
 * time; a three-pixel row does the same for the 8-bit table. A last test takes those rules as
 * given and compares each 16-bit Clip member with its NoClip2 partner on random tiles, so the
 * clipped forms rest on the unclipped ones.
 */
#include "engine/blit/tile_blend.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/blit/darken_blend.h"
#include "tile_rows.h"

namespace {

// The see-through pixel value at 16 bits.
constexpr uint16_t T = 0x7FFF;

// A shadow-style effect table: copy entries (entry = colour) except for a few
// colours that darken by (k + 1)/32, as the game's shadow table does.
std::vector<uint16_t> ShadowTable() {
    // One entry for each 15-bit colour. Bit 15 marks a darkening entry, and since i stays below
    // 0x8000 a plain copy entry never has it set.
    std::vector<uint16_t> table(32768);
    // Colour 35 gets 0x8002, while 36 keeps 36. The see-through colour 0x7FFF is 7 x 4681, so it
    // has a darkening entry too: 0x801F.
    for (uint32_t i = 0; i < table.size(); i++) table[i] = uint16_t(i % 7 == 0 ? 0x8000 | (i % 33) : i);
    return table;
}

// Runs a 16-bit blend member on single pixels: the destination, source and
// under (or alpha) pixel of a one-pixel tile.
uint16_t OnePixel(const std::function<void(uint8_t* dst, const uint8_t* src, const uint8_t* under)>& draw,
                  uint16_t dst, uint16_t src, uint16_t under) {
    // dst is this function's own copy: the blend writes into it and the result is returned, so
    // callers can pass literals.
    draw(reinterpret_cast<uint8_t*>(&dst), reinterpret_cast<const uint8_t*>(&src),
         reinterpret_cast<const uint8_t*>(&under));
    return dst;
}

const Rect kOne = TileRect(0, 0, 1, 1);

}  // namespace

// Starts from a table where every colour copies itself and changes two entries, so each
// expectation below can be traced to one entry.
TEST(TileBlend, SixteenBitEffectTableRules) {
    DrawingSettings settings;
    std::vector<uint16_t> table(32768);
    for (uint32_t i = 0; i < table.size(); i++) table[i] = uint16_t(i);
    table[0x0100] = 0x8010;  // darken by 16/32
    table[0x1234] = 0x0001;  // a copy entry whose value is not the colour
    const void* E = table.data();
    // The solid and partial wrappers ignore the under pixel; the mask wrappers pass it on. Row
    // bytes are 2, one 16-bit pixel.
    auto solid = [E](uint8_t* d, const uint8_t* s, const uint8_t*) {
        BlitTile_16_TransSolid_NoClip2(&kOne, &kOne, s, d, 2, 2, E);
    };
    auto partial = [E](uint8_t* d, const uint8_t* s, const uint8_t*) {
        BlitTile_16_TransPartial_Clip(&kOne, &kOne, s, d, 2, 2, kOne, E);
    };
    auto maskSolid = [E](uint8_t* d, const uint8_t* s, const uint8_t* u) {
        BlitTileMask_16_TransSolid_NoClip2(&kOne, &kOne, &kOne, s, d, u, 2, 2, 2, E);
    };
    auto maskPartial = [E](uint8_t* d, const uint8_t* s, const uint8_t* u) {
        BlitTileMask_16_TransPartial_Clip(&kOne, &kOne, &kOne, s, d, u, 2, 2, 2, kOne, E);
    };
    // A darkening entry leaves a see-through destination, unless an under
    // pixel that is not see-through says otherwise.
    EXPECT_EQ(OnePixel(solid, T, 0x0100, 0), T);
    EXPECT_EQ(OnePixel(solid, 0x4210, 0x0100, 0), Darken555(0x4210, 16));
    // The under pixel takes the destination's place in the see-through test, so even 0x7FFF is
    // darkened: each channel goes from 31 to 31 x 16 / 32 = 15, giving 0x3DEF.
    EXPECT_EQ(OnePixel(maskSolid, T, 0x0100, 0x0000), 0x3DEF);
    // The reverse case: a see-through under pixel stops the darkening of an ordinary destination.
    EXPECT_EQ(OnePixel(maskSolid, 0x4210, 0x0100, T), 0x4210);
    // A copy entry draws the source pixel, not the entry.
    EXPECT_EQ(OnePixel(solid, 0x0000, 0x1234, 0), 0x1234);
    // A see-through under pixel holds back darkening only; a copy entry still draws.
    EXPECT_EQ(OnePixel(maskPartial, 0x0000, 0x1234, T), 0x1234);
    // A see-through source: drawn by the solid forms, skipped by the partial ones.
    EXPECT_EQ(OnePixel(solid, 0x0000, T, 0), T);
    EXPECT_EQ(OnePixel(partial, 0x0000, T, 0), 0x0000);
    EXPECT_EQ(OnePixel(maskSolid, 0x0000, T, 0), T);
    EXPECT_EQ(OnePixel(maskPartial, 0x0000, T, 0), 0x0000);
    // A source with bit 15 set is looked up by its colour, within the table.
    EXPECT_EQ(OnePixel(solid, 0x4210, 0x8100, 0), Darken555(0x4210, 16));
    // 0x9234 without bit 15 is 0x1234, a copy entry, and the pixel is drawn with its bit 15 kept.
    EXPECT_EQ(OnePixel(partial, 0x0000, 0x9234, 0), 0x9234);
}

TEST(TileBlend, SixteenBitAlphaBlend) {
    DrawingSettings settings;
    // Weights are bytes, while OnePixel hands over a 16-bit value. The blend reads its first byte,
    // which on a little-endian machine is the low one, holding the whole weight from 0 to 32.
    auto alpha = [](uint8_t* d, const uint8_t* s, const uint8_t* a) {
        BlitTile_16_AlphaSolid_NoClip2(&kOne, &kOne, s, d, a, 2, 2, 1);
    };
    auto alphaClip = [](uint8_t* d, const uint8_t* s, const uint8_t* a) {
        BlitTile_16_AlphaSolid_Clip(&kOne, &kOne, s, d, a, 2, 2, 1, kOne);
    };
    // A see-through destination stays see-through at every partial weight; only the full weight of
    // 32 replaces it.
    for (uint16_t weight = 0; weight < 32; weight++)
        EXPECT_EQ(OnePixel(alpha, T, 0x1234, weight), T) << weight;
    EXPECT_EQ(OnePixel(alpha, T, 0x1234, 32), 0x1234);
    EXPECT_EQ(OnePixel(alphaClip, 0x4321, 0x1234, 0), 0x4321);
    // Halfway between full blue and full red: each channel becomes 31 x 16 / 32 = 15, so 15 x 1024
    // + 15 = 0x3C0F.
    EXPECT_EQ(OnePixel(alphaClip, 0x001F, 0x7C00, 16), 0x3C0F);
}

TEST(TileBlend, EightBitBlendTable) {
    DrawingSettings settings(8);
    std::vector<uint8_t> table(65536);
    for (uint32_t i = 0; i < table.size(); i++) table[i] = uint8_t(i * 7 + 3);
    // The source picks the row and the destination the column: E(5, 21) is entry 1301, whose value
    // 1301 x 7 + 3 = 9110 is 150 in a byte. The three expected blends, 143, 150 and 157, differ
    // from the untouched 20, 21 and 22.
    auto E = [&](int s, int d) { return table[s * 256 + d]; };
    TileRows<uint8_t> src(3, 1), under(3, 1);
    // Zero is the see-through value at 8 bits. It sits first in the source and second in the under
    // layer, so the two tests skip different pixels.
    src.pixels = {0, 5, 9};
    under.pixels = {4, 0, 6};
    Rect r = TileRect(0, 0, 3, 1);
    struct Case {
        const char* name;
        std::function<void(uint8_t*)> draw;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"TransSolid",
         [&](uint8_t* d) { BlitTile_TransSolid_NoClip2(&r, &r, src.base(), d, 3, 3, table.data()); },
         {E(0, 20), E(5, 21), E(9, 22)}},
        {"TransPartial",
         [&](uint8_t* d) { BlitTile_TransPartial_Clip(&r, &r, src.base(), d, 3, 3, r, table.data()); },
         {20, E(5, 21), E(9, 22)}},
        // The under layer alone decides; a see-through source reads row 0.
        {"MaskTransPartial",
         [&](uint8_t* d) {
             BlitTileMask_TransPartial_NoClip2(&r, &r, &r, src.base(), d, under.base(), 3, 3, 3,
                                               table.data());
         },
         {E(0, 20), 21, E(9, 22)}},
        {"MaskTransSolid",
         [&](uint8_t* d) {
             BlitTileMask_TransSolid_Clip(&r, &r, &r, src.base(), d, under.base(), 3, 3, 3, r, table.data());
         },
         {E(0, 20), 21, E(9, 22)}},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh destination, since the blends read it as well as write
        // it.
        TileRows<uint8_t> dst(3, 1);
        dst.pixels = {20, 21, 22};
        c.draw(dst.base());
        EXPECT_EQ(dst.pixels, c.expected) << c.name;
    }
}

TEST(TileBlend, BlendsWithoutARuleDrawNothing) {
    DrawingSettings settings(32);
    // The table has just 16 entries, far fewer than the colours used here, so these members must
    // not index it by colour.
    std::vector<uint32_t> table(16, 0), src(4, 0x123456), under(4, 0), dst(4, 0xABCDEF);
    // Weight 32 would let the source replace the destination completely, so a blend that did run
    // would show.
    std::vector<uint8_t> weights(4, 32), bytes(4, 9), byteSource(4, 1);
    Rect r = TileRect(0, 0, 4, 1);
    auto* d = reinterpret_cast<uint8_t*>(dst.data());
    auto* s = reinterpret_cast<const uint8_t*>(src.data());
    auto* u = reinterpret_cast<const uint8_t*>(under.data());
    BlitTile_TransSolid_NoClip2(&r, &r, s, d, 16, 16, table.data());
    BlitTile_TransPartial_Clip(&r, &r, s, d, 16, 16, r, table.data());
    BlitTileMask_TransSolid_NoClip2(&r, &r, &r, s, d, u, 16, 16, 16, table.data());
    BlitTileMask_TransPartial_Clip(&r, &r, &r, s, d, u, 16, 16, 16, r, table.data());
    BlitTile_AlphaSolid_NoClip2(&r, &r, s, d, weights.data(), 16, 16, 4);
    EXPECT_EQ(dst, std::vector<uint32_t>(4, 0xABCDEF));
    // The 8-bit alpha member is called by its own name and must leave the nines alone as well.
    BlitTile_8_AlphaSolid_Clip(&r, &r, byteSource.data(), bytes.data(), weights.data(), 4, 4, 4, r);
    EXPECT_EQ(bytes, std::vector<uint8_t>(4, 9));
}

// Each Clip member draws what its NoClip2 member draws inside the clip, with
// the under layer and the alpha rows read at their moved positions.
TEST(TileBlend, ClipEqualsNoClipInsideTheClip) {
    DrawingSettings settings;
    std::mt19937 random(77);
    std::vector<uint16_t> table = ShadowTable();
    const void* E = table.data();
    TileRows<uint16_t> src(40, 30), under(40, 30);
    TileRows<uint8_t> alpha(40, 30);
    src.Randomize(random, T);
    under.Randomize(random, T);
    for (uint8_t& a : alpha.pixels) a = uint8_t(random() % 33);
    const int16_t rb = src.rowBytes();
    using Draw = std::function<void(uint8_t * dst, const Rect* clip)>;
    for (int round = 0; round < 40; round++) {
        int width = 1 + random() % 16, height = 1 + random() % 12;
        // Left plus width is at most 19 + 16 = 35 and top plus height at most 15 + 12 = 27, so the
        // unclipped draws stay within the 40 x 30 maps.
        Rect srcRect = TileRect(random() % 20, random() % 16, width, height);
        Rect underRect = TileRect(random() % 20, random() % 16, width, height);
        Rect dstRect = TileRect(random() % 20, random() % 16, width, height);
        // The clip may be empty, miss the tile or reach past the map's edge (29 + 19 = 48), so the
        // Clip members have to cut it down to the tile.
        Rect clip = TileRect(random() % 30, random() % 24, random() % 20, random() % 16);
        // Each entry runs one pair of members on the same rectangles: a null clip picks NoClip2,
        // any other the Clip form.
        const Draw draws[] = {
            [&](uint8_t* d, const Rect* c) {
                if (c) return BlitTile_16_TransSolid_Clip(&srcRect, &dstRect, src.base(), d, rb, rb, *c, E);
                BlitTile_16_TransSolid_NoClip2(&srcRect, &dstRect, src.base(), d, rb, rb, E);
            },
            [&](uint8_t* d, const Rect* c) {
                if (c) return BlitTile_16_TransPartial_Clip(&srcRect, &dstRect, src.base(), d, rb, rb, *c, E);
                BlitTile_16_TransPartial_NoClip2(&srcRect, &dstRect, src.base(), d, rb, rb, E);
            },
            [&](uint8_t* d, const Rect* c) {
                if (c)
                    return BlitTileMask_16_TransSolid_Clip(&srcRect, &dstRect, &underRect, src.base(), d,
                                                           under.base(), rb, rb, rb, *c, E);
                BlitTileMask_16_TransSolid_NoClip2(&srcRect, &dstRect, &underRect, src.base(), d,
                                                   under.base(), rb, rb, rb, E);
            },
            [&](uint8_t* d, const Rect* c) {
                if (c)
                    return BlitTileMask_16_TransPartial_Clip(&srcRect, &dstRect, &underRect, src.base(), d,
                                                             under.base(), rb, rb, rb, *c, E);
                BlitTileMask_16_TransPartial_NoClip2(&srcRect, &dstRect, &underRect, src.base(), d,
                                                     under.base(), rb, rb, rb, E);
            },
            [&](uint8_t* d, const Rect* c) {
                if (c)
                    return BlitTile_16_AlphaSolid_Clip(&srcRect, &dstRect, src.base(), d, alpha.base(), rb,
                                                       rb, 40, *c);
                BlitTile_16_AlphaSolid_NoClip2(&srcRect, &dstRect, src.base(), d, alpha.base(), rb, rb, 40);
            },
        };
        // The op number in a failure message counts the draws above from 0: solid, partial, mask
        // solid, mask partial, alpha.
        for (size_t op = 0; op < std::size(draws); op++) {
            TileRows<uint16_t> whole(40, 30), part(40, 30);
            whole.Randomize(random, T);
            part.pixels = whole.pixels;
            // Taken before drawing, because both maps are about to change and pixels outside the
            // clip must still match it.
            const std::vector<uint16_t> before = whole.pixels;
            draws[op](whole.base(), nullptr);
            draws[op](part.base(), &clip);
            // The whole map is compared, not just the tile, so a stray write anywhere in it fails.
            for (int y = 0; y < 30; y++)
                for (int x = 0; x < 40; x++)
                    ASSERT_EQ(part.at(x, y), Inside(clip, x, y) ? whole.at(x, y) : before[y * 40 + x])
                        << "op " << op << " round " << round << " at " << x << "," << y;
        }
    }
}

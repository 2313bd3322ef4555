/*
 * Runs the tile fill and copy kernels on small pixel buffers in memory and compares the
 * destination with values worked out from the source pixel by pixel. The kernels take depth and
 * interlacing from global settings, so a DrawingSettings object must be alive before a kernel is
 * called, and its destructor puts the old values back for the next test. The first tests fix exact
 * results for single kernels; later ones compare the clipped and unclipped form of one operation
 * on random rectangles, then vary the interlacing and the depth. Random sources use fixed seeds,
 * and destinations start from a known value so that a stray write shows.
 */
#include "engine/blit/tile_kernels.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "tile_rows.h"

namespace {

// Copies a width x 3 tile from (1, 0) of a random source to (2, 1) of a blank
// destination and checks that exactly `drawn` pixels of each row arrive.
template <class Pixel, class Member>
void ExpectUnitCopy(Member member, int width, int drawn) {
    std::mt19937 random(width);
    TileRows<Pixel> src(24, 4), dst(24, 5);
    src.Randomize(random, 0);
    for (Pixel& p : src.pixels) p |= 1;  // no zero pixels, so that a drawn pixel shows
    // The two rectangles differ by one pixel in each direction, so destination (x, y) must come
    // from source (x - 1, y - 1). At width 23 the destination rectangle ends at 25, one past the
    // 24-pixel row; a kernel that drew the remainder would put a pixel at the start of the next
    // row, which the loop also checks.
    Rect srcRect = TileRect(1, 0, width, 3), dstRect = TileRect(2, 1, width, 3);
    member(&srcRect, &dstRect, src.base(), dst.base(), src.rowBytes(), dst.rowBytes());
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 24; x++) {
            // Rows 0 and 4 lie outside the rectangle and must stay zero. For width 7 with 6 drawn,
            // columns 2 to 7 are copied and column 8, the last of the rectangle, stays zero.
            bool copied = y >= 1 && y < 4 && x >= 2 && x < 2 + drawn;
            ASSERT_EQ(dst.at(x, y), copied ? src.at(x - 1, y - 1) : 0) << width << ": " << x << "," << y;
        }
}

}  // namespace

TEST(TileKernels, NoClipCopiesMoveWholeUnitsOnly) {
    DrawingSettings settings;
    // A Chars unit is 4 bytes and a Doubles unit 8, so the pixels in a unit depend on the depth,
    // and an unclipped copy drops what is left over. Seven 16-bit pixels make three Chars units, 6
    // pixels, but only one Doubles unit, 4 pixels. At 32 bits a Chars unit is a single pixel, so
    // nothing is ever dropped there.
    ExpectUnitCopy<uint16_t>(BlitTile_16_Chars_NoClip2, 8, 8);
    ExpectUnitCopy<uint16_t>(BlitTile_16_Chars_NoClip2, 7, 6);
    ExpectUnitCopy<uint16_t>(BlitTile_16_Doubles_NoClip2, 6, 4);
    ExpectUnitCopy<uint16_t>(BlitTile_16_Doubles_NoClip2, 7, 4);
    ExpectUnitCopy<uint16_t>(BlitTile_16_Doubles_NoClip2, 16, 16);
    ExpectUnitCopy<uint8_t>(BlitTile_8_Chars_NoClip2, 7, 4);
    ExpectUnitCopy<uint8_t>(BlitTile_8_Doubles_NoClip2, 23, 16);
    ExpectUnitCopy<uint32_t>(BlitTile_32_Chars_NoClip2, 3, 3);
    ExpectUnitCopy<uint32_t>(BlitTile_32_Doubles_NoClip2, 3, 2);
}

TEST(TileKernels, NoClipFillsRepeatTheValueAcrossEachUnit) {
    DrawingSettings settings;
    TileRows<uint8_t> bytes(24, 2, 0);
    // At 8 bits a Doubles unit holds 8 pixels, so 19 columns give two units: columns 1 to 16 are
    // filled and 17 to 19 are left at zero. Checking the second row also shows that the fill moves
    // on by the row bytes.
    Rect r = TileRect(1, 0, 19, 2);
    SetTile_8_Doubles_NoClip2(&r, bytes.base(), bytes.rowBytes(), 0x5A);
    for (int x = 0; x < 24; x++) EXPECT_EQ(bytes.at(x, 1), x >= 1 && x < 17 ? 0x5A : 0) << x;

    TileRows<uint32_t> words(8, 1, 0);
    // Three 32-bit pixels hold one 8-byte unit, so the value is written twice and the third pixel
    // keeps its zero.
    Rect three = TileRect(0, 0, 3, 1);
    SetTile_32_Doubles_NoClip2(&three, words.base(), words.rowBytes(), 0x00ABCDEF);
    EXPECT_EQ(words.pixels, (std::vector<uint32_t>{0x00ABCDEF, 0x00ABCDEF, 0, 0, 0, 0, 0, 0}));
}

TEST(TileKernels, NoClipRowsStepByWholeUnitsOfTheRowBytes) {
    DrawingSettings settings;
    // 16-bit rows of 98 bytes: the Chars fill and copy step 96 bytes (48 pixels) a row.
    TileRows<uint16_t> filled(49, 3, 0), copied(49, 3, 0), source(49, 3, 7);
    Rect r = TileRect(0, 0, 4, 3);
    SetTile_16_Chars_NoClip2(&r, filled.base(), filled.rowBytes(), 7);
    BlitTile_16_Chars_NoClip2(&r, &r, source.base(), copied.base(), source.rowBytes(), copied.rowBytes());
    for (size_t i = 0; i < filled.pixels.size(); i++) {
        // The step is 98 / 4 = 24 whole units, so the three rows start at pixels 0, 48 and 96
        // instead of 0, 49 and 98. The buffer has 147 pixels; without the upper bound, pixels 144
        // to 146 would be expected as a fourth row.
        bool drawn = i % 48 < 4 && i < 144;
        ASSERT_EQ(filled.pixels[i], drawn ? 7 : 0) << i;
        ASSERT_EQ(copied.pixels[i], drawn ? 7 : 0) << i;
    }
}

TEST(TileKernels, ClipTrimsTheDestinationAndMovesTheSource) {
    DrawingSettings settings;
    std::mt19937 random(3);
    TileRows<uint16_t> src(32, 16);
    src.Randomize(random, 0x7FFF);
    // Rect lists top, left, bottom, right. The clip starts at column 16, which cuts 6 columns from
    // the destination, so the source start moves from 4 to 10 and destination (16, 10) shows
    // source (10, 0). The clip reaches far beyond the 40 x 30 buffer, which does no harm because
    // drawing is limited to the part shared with the destination rectangle.
    Rect srcRect = TileRect(4, 0, 16, 16), dstRect{10, 10, 26, 26};
    for (auto member : {BlitTile_16_Chars_Clip, BlitTile_16_Doubles_Clip}) {
        TileRows<uint16_t> dst(40, 30, 1);
        member(&srcRect, &dstRect, src.base(), dst.base(), src.rowBytes(), dst.rowBytes(),
               Rect{0, 16, 480, 640});
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 40; x++) {
                bool drawn = y >= 10 && y < 26 && x >= 16 && x < 26;
                ASSERT_EQ(dst.at(x, y), drawn ? src.at(4 + 6 + (x - 16), y - 10) : 1) << x << "," << y;
            }
        // Touching the clip's edge, or lying beyond it, draws nothing.
        TileRows<uint16_t> untouched(40, 30, 1);
        // Right edges are exclusive. A clip starting at 26 leaves a width of 0 and one starting at
        // 30 a width of -4, and neither may reach the drawing loops as a count.
        for (int16_t left : {26, 30})
            member(&srcRect, &dstRect, src.base(), untouched.base(), src.rowBytes(), untouched.rowBytes(),
                   Rect{0, left, 480, 640});
        EXPECT_EQ(untouched.pixels, std::vector<uint16_t>(40 * 30, 1));
    }
}

// Every clipped copy or fill draws every pixel of its trimmed rows, whatever
// the width: whole units first, the rest one by one.
TEST(TileKernels, ClipCopiesAndFillsDrawEveryTrimmedPixel) {
    DrawingSettings settings;
    std::mt19937 random(13);
    TileRows<uint16_t> src(48, 8);
    src.Randomize(random, 0x7FFF);
    // Widths 1 to 24 cover every remainder of the 2-pixel and 4-pixel units, including rows too
    // short for a single unit.
    for (int width = 1; width <= 24; width++) {
        // The clip takes two columns off each side and one row off the top and bottom. The first
        // drawn pixel, destination (3, 1), therefore comes from source (5, 2), which is the x + 2,
        // y + 1 used below.
        Rect srcRect = TileRect(3, 1, width + 4, 6), dstRect = TileRect(1, 0, width + 4, 6);
        Rect clip = TileRect(3, 1, width, 4);
        for (auto copy : {BlitTile_16_Chars_Clip, BlitTile_16_Doubles_Clip}) {
            TileRows<uint16_t> dst(40, 8, 1);
            copy(&srcRect, &dstRect, src.base(), dst.base(), src.rowBytes(), dst.rowBytes(), clip);
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 40; x++)
                    ASSERT_EQ(dst.at(x, y), Inside(clip, x, y) ? src.at(x + 2, y + 1) : 1) << width;
        }
        for (auto fill : {SetTile_16_Chars_Clip, SetTile_16_Doubles_Clip}) {
            TileRows<uint16_t> dst(40, 8, 1);
            fill(&dstRect, dst.base(), dst.rowBytes(), clip, 9);
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 40; x++) ASSERT_EQ(dst.at(x, y), Inside(clip, x, y) ? 9 : 1) << width;
        }
    }
}

TEST(TileKernels, PerPixelRulesOfTheLayeredOperations) {
    DrawingSettings settings;
    // This value marks a see-through source pixel. All 16 bits count in the comparison: 0xFFFF
    // differs only in the top bit and is drawn like any other pixel.
    const uint16_t T = 0x7FFF;
    TileRows<uint16_t> src(4, 1), under(4, 1), under2(4, 1);
    src.pixels = {0x0001, T, 0xFFFF, T};
    under.pixels = {0x0002, 0x0003, 0x0004, T};
    under2.pixels = {0x0005, 0x0006, 0x0007, T};
    Rect r = TileRect(0, 0, 4, 1);
    // Where the source is see-through, the partial copy leaves the destination alone, while the
    // masked copies write the pixel of the under layer. The last column shows that an under pixel
    // is written even when it is see-through itself: the result is 0x7FFF and not the old 0x1111.
    struct Case {
        const char* name;
        std::function<void(uint8_t* dst)> draw;
        std::vector<uint16_t> expected;
    } cases[] = {
        {"BlitTilePartial",
         [&](uint8_t* dst) { BlitTilePartial_16_Chars_NoClip2(&r, &r, src.base(), dst, 8, 8); },
         {0x0001, 0x1111, 0xFFFF, 0x1111}},
        {"BlitTileMask",
         [&](uint8_t* dst) {
             BlitTileMask_16_Chars_NoClip2(&r, &r, &r, src.base(), dst, under.base(), 8, 8, 8);
         },
         {0x0001, 0x0003, 0xFFFF, T}},
        {"BlitTileTwiceMask",
         [&](uint8_t* dst) {
             BlitTileTwiceMask_16_Chars_Clip(&r, &r, &r, &r, src.base(), dst, under.base(), under2.base(), 8,
                                             8, 8, 8, r);
         },
         {0x0001, 0x0003, 0xFFFF, T}},
    };
    // The starting value 0x1111 occurs in no layer, so a pixel left alone can be told from one
    // that was written.
    for (const Case& c : cases) {
        TileRows<uint16_t> dst(4, 1, 0x1111);
        c.draw(dst.base());
        EXPECT_EQ(dst.pixels, c.expected) << c.name;
    }
    // Source and first under layer both see-through: the second under layer,
    // see-through or not.
    under.pixels[1] = T;
    TileRows<uint16_t> dst(4, 1, 0x1111);
    BlitTileTwiceMask_16_Chars_Clip(&r, &r, &r, &r, src.base(), dst.base(), under.base(), under2.base(), 8, 8,
                                    8, 8, r);
    EXPECT_EQ(dst.pixels, (std::vector<uint16_t>{0x0001, 0x0006, 0xFFFF, T}));
}

// The Clip member of every operation draws what its NoClip2 member draws, on
// the part of the destination inside the clip, and nothing elsewhere.
TEST(TileKernels, ClipEqualsNoClipInsideTheClip) {
    DrawingSettings settings;
    std::mt19937 random(2024);
    TileRows<uint16_t> src(40, 30), under(40, 30), under2(40, 30);
    src.Randomize(random, 0x7FFF);
    under.Randomize(random, 0x7FFF);
    under2.Randomize(random, 0x7FFF);
    const int16_t rb = src.rowBytes();
    using Draw = std::function<void(uint8_t * dst, const Rect* clip)>;
    for (int round = 0; round < 40; round++) {
        // The largest rectangles end at column 19 + 16 = 35 and row 15 + 12 = 27, inside the 40 x
        // 30 buffers, so the unclipped members never leave them.
        int width = 1 + random() % 16, height = 1 + random() % 12;
        Rect srcRect = TileRect(random() % 20, random() % 16, width, height);
        Rect underRect = TileRect(random() % 20, random() % 16, width, height);
        Rect under2Rect = TileRect(random() % 20, random() % 16, width, height);
        Rect dstRect = TileRect(random() % 20, random() % 16, width, height);
        // The clip is chosen independently of the destination. It can be empty, miss the
        // destination altogether or pass the buffer's edge, since its right side can reach 48 and
        // its bottom 38.
        Rect clip = TileRect(random() % 30, random() % 24, random() % 20, random() % 16);
        // A null clip selects the reference drawing, any other the clipped member. Widths are
        // often odd, so the unclipped layered members have to draw each pixel of a row, unlike the
        // plain copies, which stop at whole units. The op number in a failure message is the index
        // here: fill, partial, mask, twice mask.
        const Draw draws[] = {
            [&](uint8_t* dst, const Rect* c) {
                if (c) return SetTile_16_Doubles_Clip(&dstRect, dst, rb, *c, 0x1234);
                // The NoClip2 fill draws whole units only: compare the per-pixel form.
                SetTile_16_Doubles_Clip(&dstRect, dst, rb, dstRect, 0x1234);
            },
            [&](uint8_t* dst, const Rect* c) {
                if (c) return BlitTilePartial_16_Chars_Clip(&srcRect, &dstRect, src.base(), dst, rb, rb, *c);
                BlitTilePartial_16_Chars_NoClip2(&srcRect, &dstRect, src.base(), dst, rb, rb);
            },
            [&](uint8_t* dst, const Rect* c) {
                if (c)
                    return BlitTileMask_16_Chars_Clip(&srcRect, &dstRect, &underRect, src.base(), dst,
                                                      under.base(), rb, rb, rb, *c);
                BlitTileMask_16_Chars_NoClip2(&srcRect, &dstRect, &underRect, src.base(), dst, under.base(),
                                              rb, rb, rb);
            },
            [&](uint8_t* dst, const Rect* c) {
                if (c)
                    return BlitTileTwiceMask_16_Chars_Clip(&srcRect, &dstRect, &underRect, &under2Rect,
                                                           src.base(), dst, under.base(), under2.base(), rb,
                                                           rb, rb, rb, *c);
                BlitTileTwiceMask_16_Chars_NoClip2(&srcRect, &dstRect, &underRect, &under2Rect, src.base(),
                                                   dst, under.base(), under2.base(), rb, rb, rb, rb);
            },
        };
        for (size_t op = 0; op < std::size(draws); op++) {
            // Both buffers start from the same value, so a pixel inside the clip but outside the
            // destination rectangle must still hold 0x2222 in each.
            TileRows<uint16_t> whole(40, 30, 0x2222), part(40, 30, 0x2222);
            draws[op](whole.base(), nullptr);
            draws[op](part.base(), &clip);
            for (int y = 0; y < 30; y++)
                for (int x = 0; x < 40; x++)
                    ASSERT_EQ(part.at(x, y), Inside(clip, x, y) ? whole.at(x, y) : 0x2222)
                        << "op " << op << " round " << round << " at " << x << "," << y;
        }
    }
}

TEST(TileKernels, InterlacedDrawingKeepsOneRowParity) {
    std::mt19937 random(5);
    TileRows<uint16_t> src(8, 12);
    src.Randomize(random, 0x7FFF);
    // Source rows 2 to 9 go to destination rows 10 to 17, hence the y - 8 below. With parity 1 the
    // rows drawn are 11, 13, 15 and 17, and row 11 shows source row 3.
    Rect srcRect = TileRect(0, 2, 8, 8), dstRect = TileRect(0, 10, 8, 8);
    for (uint8_t parity : {0, 1}) {
        DrawingSettings settings(16, 1, parity);
        TileRows<uint16_t> copied(8, 20, 1), masked(8, 20, 1);
        BlitTile_16_Chars_NoClip2(&srcRect, &dstRect, src.base(), copied.base(), 16, 16);
        // The source doubles as its own under layer, so a see-through pixel is replaced by itself
        // and the masked copy must give the same picture as the plain one.
        BlitTileMask_16_Chars_Clip(&srcRect, &dstRect, &srcRect, src.base(), masked.base(), src.base(), 16,
                                   16, 16, TileRect(0, 0, 8, 20));
        for (int y = 0; y < 20; y++) {
            bool drawn = y >= 10 && y < 18 && (y & 1) == parity;
            for (int x = 0; x < 8; x++) {
                ASSERT_EQ(copied.at(x, y), drawn ? src.at(x, y - 8) : 1) << int(parity) << " row " << y;
                ASSERT_EQ(masked.at(x, y), drawn ? src.at(x, y - 8) : 1) << int(parity) << " row " << y;
            }
        }
    }
    // Interlacing also needs the application's permission.
    DrawingSettings settings(16, 0, 1);
    // The constructor cleared both switches; this raises only the global one and leaves the
    // application's option at 0. The destructor still restores the value from before the test.
    lineSKIPPING = 1;
    TileRows<uint16_t> all(8, 20, 1);
    BlitTile_16_Chars_NoClip2(&srcRect, &dstRect, src.base(), all.base(), 16, 16);
    // Row 10 is even and would be skipped with parity 1, so finding it drawn proves that
    // interlacing stayed off.
    EXPECT_EQ(all.at(0, 10), src.at(0, 2));
}

TEST(TileKernels, DispatchersChooseTheMemberByTheDrawingDepth) {
    // Two pixels copied are 2, 4 or 8 bytes: the 32-bit member serves every
    // depth other than 8 and 16.
    const struct {
        int8_t depth;
        size_t bytes;
    } cases[] = {{8, 2}, {16, 4}, {24, 8}, {32, 8}};
    for (const auto& c : cases) {
        DrawingSettings settings(c.depth);
        TileRows<uint8_t> source(16, 1), copy(16, 1, 0);
        // Source bytes run from 1 to 16 and the copy starts at zero, so the number of nonzero
        // bytes tells which pixel size was used.
        for (int i = 0; i < 16; i++) source.pixels[i] = uint8_t(i + 1);
        Rect two = TileRect(0, 0, 2, 1);
        // Row bytes stay 16 at each depth; only the meaning of the two columns changes. At depth 8
        // they are less than one unit and still have to arrive, since the clipped member also
        // draws the remainder.
        BlitTile_Chars_Clip(&two, &two, source.base(), copy.base(), 16, 16, two);
        for (size_t i = 0; i < 16; i++) ASSERT_EQ(copy.pixels[i], i < c.bytes ? i + 1 : 0) << int(c.depth);
    }
}

/*
 * Tests the image helpers: edge tracing, masked and translated 8-bit copies, random static,
 * average colours, rectangle turns and alpha transfer. Each test fills a small map or array with a
 * few known values, runs one helper and compares the cells that changed. Source and destination
 * often have different bounds, so a helper that mixes up the two coordinate systems fails. Results
 * of 0 are checked together with an unchanged destination where a copy must be refused. Static is
 * random, so those tests count pixels within a tolerance.
 */
#include "engine/pixels/image_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/game_window.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/pixmap_registry.h"
#include "platform/clock.h"
#include "support/depth_pixmap.h"
#include "support/fatal_error.h"

namespace {

// The indices of the marked elements of a traced array.
template <class T>
std::vector<int> Marked(const std::vector<T>& array, T mark) {
    std::vector<int> marked;
    for (size_t i = 0; i < array.size(); i++)
        if (array[i] == mark) marked.push_back(int(i));
    return marked;
}

TEST(TraceEdges, ALoneKeyMarksItsFourOrEightNeighbours) {
    // Index 12 is the centre of the 5 x 5 grid (row 2, column 2). Its direct neighbours are 12 -
    // 5, 12 - 1, 12 + 1 and 12 + 5; eight-way adds the diagonals 6, 8, 16 and 18. The key's own
    // cell is not marked.
    for (uint8_t eightWay : {0, 1}) {
        const std::vector<int> expected =
            eightWay ? std::vector<int>{6, 7, 8, 11, 13, 16, 17, 18} : std::vector<int>{7, 11, 13, 17};
        std::vector<uint8_t> src8(25, 0), dst8(25, 0);
        src8[12] = 1;
        TraceEdges_Chars(src8.data(), dst8.data(), 5, 5, 1, 9, eightWay);
        EXPECT_EQ(Marked<uint8_t>(dst8, 9), expected);

        std::vector<uint16_t> src16(25, 0), dst16(25, 0);
        // A key of 1000 does not fit in a byte, so the match must use all 16 bits.
        src16[12] = 1000;
        TraceEdges_Shorts(src16.data(), dst16.data(), 5, 5, 1000, 7, eightWay);
        EXPECT_EQ(Marked<uint16_t>(dst16, 7), expected);

        Array<uint16_t> srcArray(25), dstArray(25);
        srcArray[12] = 1000;
        TraceEdges_ArrayClass_Shorts(srcArray, dstArray, 5, 5, 1000, 7, eightWay);
        EXPECT_EQ(Marked<uint16_t>(std::vector<uint16_t>(dstArray.Data(), dstArray.Data() + 25), 7),
                  expected);
    }
}

TEST(TraceEdges, RowsRunIntoEachOtherAndTheOuterRowsAreNotTested) {
    // A key at the start of row 2 sees the end of row 1 as its left neighbour.
    std::vector<uint8_t> src(16, 0), dst(16, 0);
    // Index 8 is row 2, column 0. Subtracting 1 gives 7, the last cell of row 1, which is marked
    // although it is not beside the key in the picture.
    src[8] = 1;
    TraceEdges_Chars(src.data(), dst.data(), 4, 4, 1, 9, 0);
    EXPECT_EQ(Marked<uint8_t>(dst, 9), (std::vector<int>{4, 7, 9, 12}));
    // Keys in the first and last rows are not tested.
    src.assign(16, 0);
    dst.assign(16, 0);
    // Cells 1 and 14 lie in the first and last row, where a neighbour above or below would fall
    // outside the array.
    src[1] = src[14] = 1;
    TraceEdges_Chars(src.data(), dst.data(), 4, 4, 1, 9, 1);
    EXPECT_TRUE(Marked<uint8_t>(dst, 9).empty());
    // Arrays shorter than width x height are left alone.
    Array<uint16_t> shortSrc(10), shortDst(10);
    // A 4 x 4 trace needs 16 elements and these arrays have 10. Had it run, the key at 5 would
    // have marked its left neighbour, 4.
    shortSrc[5] = 1;
    TraceEdges_ArrayClass_Shorts(shortSrc, shortDst, 4, 4, 1, 7, 0);
    EXPECT_EQ(shortDst[4], 0);
}

TEST(TraceEdges, PixelMapsAreTestedWhereTheWholeNeighbourhoodIsInside) {
    DepthPixMap src(8, Rect{10, 10, 16, 16}), dst(8, Rect{0, 0, 6, 6});
    // Set takes the horizontal coordinate first. Source (12, 12) corresponds to destination (2,
    // 2), because the source bounds start at 10 and the destination's at 0.
    src.Set<uint8_t>(12, 12, 1);  // inside
    src.Set<uint8_t>(10, 15, 1);  // on the edge: its neighbours leave the map
    Rect srcRect{10, 10, 16, 16}, dstRect{0, 0, 6, 6}, clip{0, 0, 6, 6};
    EXPECT_EQ(TraceEdges_PixMap(src.handle(), dst.handle(), &srcRect, &dstRect, &clip, 1, 9, 0), 1);
    std::vector<std::pair<int, int>> marked;
    for (int v = 0; v < 6; v++)
        for (int h = 0; h < 6; h++)
            if (dst.Get<uint8_t>(h, v) == 9) marked.push_back({h, v});
    // The order follows the scan above, row by row: the cell over the key, left, right, then
    // below.
    EXPECT_EQ(marked, (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {3, 2}, {2, 3}}));

    // Seven columns against six: unequal rectangles are refused with 0.
    Rect wider{0, 0, 6, 7};
    EXPECT_EQ(TraceEdges_PixMap(src.handle(), dst.handle(), &srcRect, &wider, &clip, 1, 9, 0), 0);
}

// Gives each test a row 0 1 2 3, a background 100 to 103 and a blank destination whose bounds
// start at (5, 5), so coordinates must be converted between the maps.
class EightBitCopies : public testing::Test {
protected:
    EightBitCopies() {
        for (int h = 0; h < 4; h++) {
            src.Set<uint8_t>(h, 0, uint8_t(h));  // 0 1 2 3
            background.Set<uint8_t>(h, 0, uint8_t(100 + h));
        }
    }
    DepthPixMap src{8, 4, 1}, dst{8, Rect{5, 5, 6, 9}}, background{8, 4, 1};
    Rect srcRect{0, 0, 1, 4}, dstRect{5, 5, 6, 9}, all{-100, -100, 100, 100};
    std::vector<int> Row() {
        std::vector<int> row;
        for (int h = 5; h < 9; h++) row.push_back(dst.Get<uint8_t>(h, 5));
        return row;
    }
};

TEST_F(EightBitCopies, ZeroesShowTheBackgroundAndTablesTranslateTwice) {
    EXPECT_EQ(
        CopyRectMask(src.handle(), dst.handle(), background.handle(), &srcRect, &dstRect, &srcRect, &all), 1);
    EXPECT_EQ(Row(), (std::vector<int>{100, 1, 2, 3}));

    // The tables give different results in the other order, so the expected row proves which is
    // applied first. Pixel 2 becomes 3, then 30; the reverse would give 20, then 21.
    uint8_t first[256], second[256];
    for (int i = 0; i < 256; i++) {
        first[i] = uint8_t(i + 1);
        second[i] = uint8_t(i * 10);
    }
    Rect clip{5, 7, 6, 9};  // the right half only
    EXPECT_EQ(CopyRectTranslateTwice(src.handle(), dst.handle(), &srcRect, &dstRect, &clip, first, second),
              1);
    // The clip starts at column 7, so the first two pixels still show the masked copy.
    EXPECT_EQ(Row(), (std::vector<int>{100, 1, 30, 40}));

    Rect narrower{0, 0, 1, 3}, away{0, 0, 1, 1};
    EXPECT_EQ(CopyRectTranslateTwice(src.handle(), dst.handle(), &narrower, &dstRect, &all, first, second),
              0);
    EXPECT_EQ(
        CopyRectMask(src.handle(), dst.handle(), background.handle(), &srcRect, &dstRect, &srcRect, &away),
        0);
    EXPECT_EQ(Row(), (std::vector<int>{100, 1, 30, 40}));
}

TEST_F(EightBitCopies, StaticCopiesDrawCandidatesByDensity) {
    // The static pattern depends on the clock tick, so time must not move between the two large
    // copies compared below.
    PlatformUseVirtualClock(true);
    // Density 0 draws nothing and returns 0; mode 2 on the next call returns 0 even at full
    // density.
    EXPECT_EQ(CopySpriteStatic(src.handle(), dst.handle(), &srcRect, &dstRect, &all, 0, nullptr, 0), 0);
    EXPECT_EQ(Row(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(CopySpriteStatic(src.handle(), dst.handle(), &srcRect, &dstRect, &all, 2, nullptr, 255), 0);

    uint8_t table[256];
    for (int i = 0; i < 256; i++) table[i] = uint8_t(i ? 200 + i : 0);
    // At density 255 each nonzero pixel is drawn, through the table: 1, 2, 3 become 201, 202, 203.
    EXPECT_EQ(CopySpriteStatic(src.handle(), dst.handle(), &srcRect, &dstRect, &all, 1, table, 255), 1);
    EXPECT_EQ(Row(), (std::vector<int>{0, 201, 202, 203}));

    // About half of a large copy at density 127; the same pattern within a tick.
    DepthPixMap big(8, 100, 100), once(8, 100, 100), again(8, 100, 100);
    for (int v = 0; v < 100; v++)
        for (int h = 0; h < 100; h++) big.Set<uint8_t>(h, v, 7);
    Rect r{0, 0, 100, 100};
    CopySpriteStatic(big.handle(), once.handle(), &r, &r, &r, 0, nullptr, 127);
    CopySpriteStatic(big.handle(), again.handle(), &r, &r, &r, 0, nullptr, 127);
    int drawn = 0, same = 0;
    for (int v = 0; v < 100; v++)
        for (int h = 0; h < 100; h++) {
            drawn += once.Get<uint8_t>(h, v) == 7;
            same += once.Get<uint8_t>(h, v) == again.Get<uint8_t>(h, v);
        }
    // With independent pixels the count would spread by about 50, so a margin of 300 leaves room
    // for chance but not for a wrong density.
    EXPECT_NEAR(drawn, 5000, 300);
    EXPECT_EQ(same, 10000);
    PlatformUseVirtualClock(false);
}

TEST(StaticFills, AboutHalfThePixelsStayAt255) {
    DepthPixMap map(8, 100, 100);
    Rect r{0, 0, 100, 100};
    PaintRectStatic(map.handle(), &r, &r, 0, nullptr, 128);
    int full = 0;
    for (int v = 0; v < 100; v++)
        for (int h = 0; h < 100; h++) full += map.Get<uint8_t>(h, v) == 255;
    EXPECT_NEAR(full, 5000, 300);

    // Mode 1 leaves the pixels it does not draw; the clip limits the fill.
    DepthPixMap kept(8, 10, 10);
    // Only columns 0 to 4 lie inside the clip. The other five columns hold 50 pixels, which must
    // stay 0 whatever the random numbers are, hence the lower bound.
    Rect clip{0, 0, 10, 5};
    PaintRectStatic(kept.handle(), &r, &clip, 1, nullptr, 1);
    int untouched = 0;
    for (int v = 0; v < 10; v++)
        for (int h = 0; h < 10; h++) untouched += kept.Get<uint8_t>(h, v) == 0;
    EXPECT_GE(untouched, 50);
    for (int v = 0; v < 10; v++) EXPECT_EQ(kept.Get<uint8_t>(7, v), 0);
}

TEST(StaticFills, DensityZeroPaintsInTheTablesLastColour) {
    ColorTable table{};
    table.ctSize = 255;
    table.ctTable[0].rgb = {0xFFFF, 0xFFFF, 0xFFFF};  // white: the erased maps
    table.ctTable[9].rgb = {0, 0, 0xFFFF};
    ColorTable* tablePtr = &table;
    // The global points at a local variable, so it is set back to null before the test returns.
    mainCLUT = &tablePtr;
    PixMapHandle map = nullptr;
    Rect bounds{0, 0, 4, 4};
    ASSERT_EQ(CreatePixMap_Graphics(8, &map, &bounds, 1, 0, 1), 0);
    uint8_t translate[256] = {};
    // At density 0 each pixel of the fill is 255 before translation, so this one entry decides the
    // colour seen at (1, 1). Pixel (2, 2) lies outside the corner and keeps the erased index 0.
    translate[255] = 9;
    Rect corner{0, 0, 2, 2};
    PaintRectStatic(map, &corner, &corner, 0, translate, 0);
    auto at = [&](int h, int v) {
        return static_cast<uint8_t*>((*map)->baseAddr)[v * PixMapStride(*map) + h];
    };
    EXPECT_EQ(at(1, 1), 9);
    EXPECT_EQ(at(2, 2), 0);
    DestroyPixMap_Graphics(&map);
    mainCLUT = nullptr;
}

TEST(RectColour, AveragesThroughTheColourTable) {
    ColorTable table{};
    table.ctSize = 255;
    table.ctTable[5].rgb = {0x1000, 0x2000, 0x3000};
    table.ctTable[6].rgb = {0x3000, 0x4000, 0x5000};
    ColorTable* tablePtr = &table;
    DepthPixMap map(8, 3, 2);
    // The average is taken from the colours of the map's own table, not from its indices.
    map.map()->pmTable = &tablePtr;
    map.Set<uint8_t>(1, 1, 5);
    Rect all{0, 0, 2, 3}, outside{-5, -5, 5, 5};
    RGBColor colour{};
    GetRectColor(map.handle(), &all, &colour, 1);
    EXPECT_EQ(colour.red, 0x1000);
    EXPECT_EQ(colour.blue, 0x3000);
    map.Set<uint8_t>(2, 1, 6);
    GetRectColor(map.handle(), &outside, &colour, 1);  // cut to the bounds
    // Pixels 5 and 6 are the only ones counted: (0x2000 + 0x4000) / 2 = 0x3000. With zeroes
    // counted the same sum is divided by all six pixels.
    EXPECT_EQ(colour.green, 0x3000);
    GetRectColor(map.handle(), &all, &colour, 0);  // zeroes (black here) count
    EXPECT_EQ(colour.green, 0x6000 / 6);
    map.Set<uint8_t>(1, 1, 0);
    map.Set<uint8_t>(2, 1, 0);
    GetRectColor(map.handle(), &all, &colour, 1);  // nothing counted: black
    EXPECT_EQ(colour.red + colour.green + colour.blue, 0);
}

TEST(RectTransforms, QuarterTurnsAndFlips) {
    Rect out{};
    const Rect r{0, 0, 10, 20};
    TransformRect(&r, &out, 1);
    // The rectangle is 20 wide and 10 high around row 5, column 10. A quarter turn swaps the sizes
    // and keeps the centre: rows 5 - 10 to 5 + 10, columns 10 - 5 to 10 + 5.
    EXPECT_EQ(out, (Rect{-5, 5, 15, 15}));
    TransformRect(&r, &out, 2);
    EXPECT_EQ(out, r);

    const Rect frame{0, 0, 20, 40}, sub{2, 4, 6, 10}, dest{100, 200, 120, 240};
    Rect turned{}, flipped{};
    // Half a turn must equal flipping both ways: each gives {114, 230, 118, 236} around the
    // destination's centre, row 110, column 220.
    TransformSubRect(&frame, &sub, &dest, &turned, 0, 0, 2);
    TransformSubRect(&frame, &sub, &dest, &flipped, 1, 1, 0);
    EXPECT_EQ(turned, flipped);
    TransformSubRect(&frame, &sub, &dest, &out, 0, 0, 0);
    EXPECT_EQ(out, (Rect{102, 204, 106, 210}));
    // One turn: (left e, top c) = (-16, -8), (right f, bottom g) = (-10, -4)
    // become left c, top -f, right g, bottom -e about the destination's centre.
    TransformSubRect(&frame, &sub, &dest, &out, 0, 0, 1);
    EXPECT_EQ(out, (Rect{120, 212, 126, 216}));
    TransformSubRect(&frame, &sub, &dest, &out, 1, 0, 1);  // flip-h becomes flip-v
    // The flip comes before the turn. Columns -16 to -10 mirror to 10 to 16, which the turn makes
    // rows -16 to -10, so 94 to 100.
    EXPECT_EQ(out, (Rect{94, 212, 100, 216}));
}

TEST(AlphaMoves, BetweenThirtyTwoAndEightBitMaps) {
    DepthPixMap bytes(8, 3, 2), words(32, 4, 4);
    bytes.Set<uint8_t>(2, 1, 0xAB);
    words.Set<uint32_t>(2, 1, 0x11223344u);
    // The result is the number of rows handled: two for the whole 8-bit map, one for the one-row
    // rectangle below. Only the top byte of a word is replaced.
    EXPECT_EQ(InsertAlpha(bytes.handle(), words.handle(), nullptr), 2);
    EXPECT_EQ(words.Get<uint32_t>(2, 1), 0xAB223344u);
    EXPECT_EQ(words.Get<uint32_t>(3, 1), 0u);  // outside the 8-bit map's bounds

    words.Set<uint32_t>(0, 0, 0x7F000000u);
    Rect r{0, 0, 1, 9};  // cut to both maps
    EXPECT_EQ(ExtractAlpha(words.handle(), bytes.handle(), &r), 1);
    EXPECT_EQ(bytes.Get<uint8_t>(0, 0), 0x7F);
    EXPECT_EQ(ExtractAlpha(bytes.handle(), words.handle(), &r), 0);  // wrong depths
}

}  // namespace

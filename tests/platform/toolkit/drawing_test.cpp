/*
 * Draws into small pixel maps and reads the pixels back to check erasing, painting, colour
 * conversion, copying and region masks at 8, 16 and 32 bits. Painting goes to whichever world is
 * current, while CopyBits works on the two maps it is handed. The simple copies have results
 * worked out by hand; the broad sweep of rectangles, modes and masks is compared with a plain
 * pixel by pixel copy kept in the test. Rects are top, left, bottom, right, but pixels are
 * addressed h before v.
 */
#include "platform/toolkit/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/current_world.h"
#include "support/depth_pixmap.h"

namespace {

TEST(Drawing, EraseAndPaintUseThePortColoursAtEveryDepth) {
    // At 8 bits white is index 0, and red is left at 0 because its index is not compared, just
    // required to differ from white.
    struct Case {
        int16_t depth;
        uint32_t white, red;
    };
    for (Case c : {Case{8, 0, 0}, Case{16, 0x7FFF, 0x7C00}, Case{32, 0x00FFFFFF, 0x00FF0000}}) {
        // The bounds start at row 10 and column 20, so drawing and reading must both subtract the
        // origin.
        CurrentWorld port(c.depth, Rect{10, 20, 14, 26});
        Rect all = port.map()->bounds;
        EraseRect(&all);
        RGBColor red{0xFFFF, 0, 0};
        RGBForeColor(&red);
        Rect corner{12, 24, 30, 30};  // reaches past the bounds: clipped
        PaintRect(&corner);
        // Reads the memory directly, stepping rows by the stride, which may be longer than the
        // visible pixels. At 16 bits (25, 13) is 3 strides and 10 bytes from the start.
        auto at = [&](int h, int v) {
            const uint8_t* row = static_cast<uint8_t*>(port.map()->baseAddr) +
                                 (v - 10) * PixMapStride(port.map()) + (h - 20) * (c.depth / 8);
            uint32_t x = 0;
            std::memcpy(&x, row, c.depth / 8);
            return x;
        };
        EXPECT_EQ(at(20, 10), c.white) << c.depth;
        if (c.depth != 8) {
            EXPECT_EQ(at(25, 13), c.red) << c.depth;
        }
        // (25, 13) is the last pixel of the map and lies inside the clipped corner, rows 12 to 13
        // and columns 24 to 25.
        EXPECT_NE(at(25, 13), at(20, 10)) << c.depth;
    }
}

TEST(Drawing, StandardEightBitTableHasWhiteFirstAndBlackLast) {
    DepthPixMap map(8, 1, 1);
    EXPECT_EQ(ColorToPixel(RGBColor{0xFFFF, 0xFFFF, 0xFFFF}, map.map()), 0u);
    EXPECT_EQ(ColorToPixel(RGBColor{0, 0, 0}, map.map()), 255u);
    RGBColor c = PixelToColor(255, map.map());
    // The components are unsigned and cannot cancel out, so a sum of 0 means that all three are 0.
    EXPECT_EQ(c.red + c.green + c.blue, 0);
}

TEST(Drawing, CopyBitsScalesConvertsAndSkipsWhiteInTransparentMode) {
    DepthPixMap src(16, 2, 2), dst(32, 4, 4);
    // The four source pixels are red and white above blue and green; each covers a 2 x 2 block of
    // the destination.
    src.Set<uint16_t>(0, 0, 0x7C00);
    src.Set<uint16_t>(1, 0, 0x7FFF);
    src.Set<uint16_t>(0, 1, 0x001F);
    src.Set<uint16_t>(1, 1, 0x03E0);
    Rect s{0, 0, 2, 2}, d{0, 0, 4, 4};
    // A colour found nowhere in the source, so that a skipped pixel can be told from a copied one.
    for (int v = 0; v < 4; v++)
        for (int h = 0; h < 4; h++) dst.Set<uint32_t>(h, v, 0x123456);
    CopyBits(src.map(), dst.map(), &s, &d, transparent, nullptr);
    EXPECT_EQ(dst.Get<uint32_t>(1, 1), 0xFF0000u);  // doubled red
    EXPECT_EQ(dst.Get<uint32_t>(2, 0), 0x123456u);  // white skipped
    EXPECT_EQ(dst.Get<uint32_t>(3, 3), 0x00FF00u);

    CopyBits(src.map(), dst.map(), &s, &d, srcCopy, nullptr);
    // (3, 0) comes from the white source pixel, which the plain mode does write.
    EXPECT_EQ(dst.Get<uint32_t>(3, 0), 0xFFFFFFu);
}

// Halving a one-pixel line: the dithered copy averages each 2 x 2 block, at
// the same depth and across depths; the plain copy picks one pixel of it.
TEST(Drawing, CopyBitsSmoothsWhenTheDitheredCopyScales) {
    DepthPixMap src(16, 4, 2), same(16, 2, 1), deeper(32, 2, 1);
    for (int h = 0; h < 4; h++)
        for (int v = 0; v < 2; v++) src.Set<uint16_t>(h, v, h == 1 ? 0x0000 : 0x7FFF);  // a black column
    const Rect s{0, 0, 2, 4}, d{0, 0, 1, 2};
    CopyBits(src.map(), same.map(), &s, &d, ditherCopy, nullptr);
    // Each 5-bit channel averages 0 and 31 to 15, rounded down, and 15 in all three channels is
    // 0x3DEF.
    EXPECT_EQ(same.Get<uint16_t>(0, 0), 0x3DEF) << "half black, half white";
    EXPECT_EQ(same.Get<uint16_t>(1, 0), 0x7FFF);
    CopyBits(src.map(), deeper.map(), &s, &d, ditherCopy, nullptr);
    // Averaging 0 and 255 gives 127, or 0x7F. Averaging at 5 bits first would give 15, which
    // widens to 0x7B, so the average has to be taken at the deeper precision.
    EXPECT_EQ(deeper.Get<uint32_t>(0, 0) & 0xFFFFFF, 0x7F7F7Fu);
    CopyBits(src.map(), same.map(), &s, &d, srcCopy, nullptr);
    EXPECT_EQ(same.Get<uint16_t>(0, 0), 0x7FFF) << "the plain copy takes the first column";
    // Unscaled, the dithered copy is a plain copy.
    DepthPixMap copy(16, 4, 2);
    CopyBits(src.map(), copy.map(), &s, &s, ditherCopy, nullptr);
    EXPECT_EQ(copy.Get<uint16_t>(1, 1), 0x0000);
}

// Every copy between maps of one depth picks, for each destination pixel
// inside both maps (and the mask, when there is one), the nearest source
// pixel, skipping white in the transparent mode: checked against that rule
// applied pixel by pixel in rows from the top, plain and transparent, with
// no mask, a mask holding everything, a circle and the picture outside a
// circle (the zoom fades' two masks), scaled, moved and within one map.
TEST(Drawing, CopyBitsPicksTheNearestSourcePixelsInsideTheMask) {
    struct Case {
        const char* name;
        Rect from, to;
    };
    // The source map covers rows -2 to 13 and columns -1 to 22, the destination rows 0 to 15 and
    // columns 0 to 23. "Partly outside the source" starts at row -3 and column -4, so its first
    // row and first three columns have nothing to copy and must leave the destination alone.
    const Case cases[] = {
        {"one to one, moved", {0, 0, 12, 20}, {2, 3, 14, 23}},
        {"halved", {0, 0, 12, 20}, {0, 0, 6, 10}},
        {"enlarged unevenly", {2, 2, 6, 8}, {1, 0, 17, 23}},
        {"partly outside the source", {-3, -4, 9, 16}, {0, 0, 12, 20}},
        {"partly outside the destination", {0, 0, 12, 20}, {10, 20, 22, 40}},
    };
    // Within one map: beside the source, and onto it (the copy then reads
    // pixels it has already written, which the result keeps).
    const Case withinOneMap[] = {
        {"one column beside another", {0, 3, 16, 4}, {0, 1, 16, 2}},
        {"a strip beside itself", {2, 12, 14, 24}, {2, 0, 14, 12}},
        {"onto itself, moved right", {0, 0, 12, 20}, {1, 2, 13, 22}},
    };
    const Rect circle{1, 4, 15, 18};
    // A null region sets no limit. The exclusive or keeps points that lie in exactly one of its
    // two shapes; as the circle lies within the rectangle, what remains is the rectangle without
    // the circle.
    const struct {
        const char* name;
        RgnHandle region;
    } masks[] = {{"no mask", nullptr},
                 {"everything", NewRectRgn(Rect{-100, -100, 100, 100})},
                 {"a circle", NewOvalRgn(circle)},
                 {"outside a circle", NewXorRgn(NewRectRgn(Rect{0, 0, 16, 24}), NewOvalRgn(circle))}};
    for (int16_t depth : {8, 16, 32}) {
        auto set = [depth](DepthPixMap& map, int h, int v, uint32_t value) {
            if (depth == 8) map.Set<uint8_t>(h, v, uint8_t(value));
            if (depth == 16) map.Set<uint16_t>(h, v, uint16_t(value));
            if (depth == 32) map.Set<uint32_t>(h, v, value);
        };
        auto get = [depth](const DepthPixMap& map, int h, int v) -> uint32_t {
            return depth == 8 ? map.Get<uint8_t>(h, v) : depth == 16 ? map.Get<uint16_t>(h, v) : map.Get<uint32_t>(h, v);
        };
        // At 32 bits only the colour bits make a pixel white.
        const uint32_t colourBits = depth == 32 ? 0x00FFFFFFu : 0xFFFFFFFFu;
        // Every third pixel white (at 32 bits with some alpha, which does not
        // count), the rest scattered colours.
        auto fill = [&](DepthPixMap& map, Rect area) {
            const uint32_t white = ColorToPixel(RGBColor{0xFFFF, 0xFFFF, 0xFFFF}, map.map()) | (depth == 32 ? 0x7F000000u : 0);
            for (int v = area.top; v < area.bottom; v++)
                for (int h = area.left; h < area.right; h++)
                    set(map, h, v, (v + h) % 3 == 0 ? white : uint32_t(v * 977 + h * 131 + 7) * 2654435761u);
        };
        // The rule, pixel by pixel over the 24 x 16 destination.
        auto copyByTheRule = [&](DepthPixMap& src, DepthPixMap& dst, const Case& c, int16_t mode, RgnHandle mask) {
            const Rect& bounds = src.map()->bounds;
            const uint32_t white = ColorToPixel(RGBColor{0xFFFF, 0xFFFF, 0xFFFF}, src.map());
            const int fromWidth = c.from.right - c.from.left, fromHeight = c.from.bottom - c.from.top;
            const int toWidth = c.to.right - c.to.left, toHeight = c.to.bottom - c.to.top;
            // 16 and 24 are the height and width of the destination maps made below and must
            // change along with them.
            for (int v = std::max<int>(c.to.top, 0); v < std::min<int>(c.to.bottom, 16); v++)
                for (int h = std::max<int>(c.to.left, 0); h < std::min<int>(c.to.right, 24); h++) {
                    // The offset is never negative, so the division rounds down. In "enlarged
                    // unevenly", row 5 reads 2 + 4 * 4 / 16 = 3 and column 22 reads 2 + 22 * 6 /
                    // 23 = 7, the last source column.
                    const int sv = c.from.top + (v - c.to.top) * fromHeight / toHeight;
                    const int sh = c.from.left + (h - c.to.left) * fromWidth / toWidth;
                    if (sv < bounds.top || sv >= bounds.bottom || sh < bounds.left || sh >= bounds.right) continue;
                    // The mask is tested at the destination pixel, not at the source pixel.
                    if (mask && !PtInRgn(Point{int16_t(v), int16_t(h)}, mask)) continue;
                    const uint32_t pixel = get(src, sh, sv);
                    if (mode == transparent && (pixel & colourBits) == (white & colourBits)) continue;
                    set(dst, h, v, pixel);
                }
        };
        // Compares the whole map, so a write outside the target rectangle is caught too. A failed
        // ASSERT_EQ returns from this lambda alone; the loops below go on with the next case.
        auto expectSame = [&](const DepthPixMap& copied, const DepthPixMap& byTheRule, const char* name,
                              const char* modeName, const char* maskName) {
            for (int v = 0; v < 16; v++)
                for (int h = 0; h < 24; h++)
                    ASSERT_EQ(get(copied, h, v), get(byTheRule, h, v)) << name << ", " << modeName << ", " << maskName
                                                                        << ", at depth " << depth << ", (" << h << ", "
                                                                        << v << ")";
        };
        for (int16_t mode : {srcCopy, transparent}) {
            const char* modeName = mode == srcCopy ? "plain" : "transparent";
            for (const auto& mask : masks) {
                for (const Case& c : cases) {
                    // Both destinations start from the same filler, so pixels that neither copy
                    // touches agree.
                    DepthPixMap src(depth, Rect{-2, -1, 14, 23}), copied(depth, 24, 16), byTheRule(depth, 24, 16);
                    fill(src, Rect{-2, -1, 14, 23});
                    for (int v = 0; v < 16; v++)
                        for (int h = 0; h < 24; h++) {
                            set(copied, h, v, 0x5A5A5A5A);
                            set(byTheRule, h, v, 0x5A5A5A5A);
                        }
                    CopyBits(src.map(), copied.map(), &c.from, &c.to, mode, mask.region);
                    copyByTheRule(src, byTheRule, c, mode, mask.region);
                    expectSame(copied, byTheRule, c.name, modeName, mask.name);
                }
                for (const Case& c : withinOneMap) {
                    // Each map is copied onto itself, so the order of the writes matters. In "onto
                    // itself, moved right" the plain copy puts (0, 0) at (2, 1), and the next row
                    // then reads (2, 1) for (4, 2), carrying the same pixel on. CopyBits has to
                    // match this even where a faster order would differ.
                    DepthPixMap copied(depth, 24, 16), byTheRule(depth, 24, 16);
                    fill(copied, Rect{0, 0, 16, 24});
                    fill(byTheRule, Rect{0, 0, 16, 24});
                    CopyBits(copied.map(), copied.map(), &c.from, &c.to, mode, mask.region);
                    copyByTheRule(byTheRule, byTheRule, c, mode, mask.region);
                    expectSame(copied, byTheRule, c.name, modeName, mask.name);
                }
            }
        }
    }
    for (const auto& mask : masks) DisposeRgn(mask.region);
}

TEST(Drawing, MaskRegionsLimitTheCopy) {
    Rect box{0, 0, 10, 10};
    RgnHandle round = NewRoundRectRgn(box, 6, 6);
    EXPECT_FALSE(PtInRgn(Point{0, 0}, round));  // corners cut
    EXPECT_FALSE(PtInRgn(Point{9, 9}, round));
    EXPECT_TRUE(PtInRgn(Point{0, 5}, round));
    EXPECT_TRUE(PtInRgn(Point{5, 5}, round));
    // The rounded shape lies inside the box, so the exclusive or leaves just the four cut corners.
    RgnHandle outside = NewXorRgn(NewRectRgn(box), round);
    EXPECT_TRUE(PtInRgn(Point{0, 0}, outside));
    EXPECT_FALSE(PtInRgn(Point{5, 5}, outside));

    DepthPixMap src(16, 10, 10), dst(16, 10, 10);
    // Copies the source before it is filled, so that (5, 5), which the mask keeps out later, still
    // has to hold the earlier 0.
    CopyBits(src.map(), dst.map(), &box, &box, srcCopy, nullptr);
    for (int v = 0; v < 10; v++)
        for (int h = 0; h < 10; h++) src.Set<uint16_t>(h, v, 0x1234);
    CopyBits(src.map(), dst.map(), &box, &box, srcCopy, outside);
    EXPECT_EQ(dst.Get<uint16_t>(0, 0), 0x1234);
    EXPECT_EQ(dst.Get<uint16_t>(5, 5), 0);
    DisposeRgn(outside);
}

TEST(Drawing, WorldsOverCallerMemoryAndBadArguments) {
    uint16_t pixels[4 * 2] = {};
    Rect bounds{0, 0, 2, 4};
    GWorldPtr world = nullptr;
    // The last argument is the length of a row in bytes: 4 pixels of 2 bytes make 8.
    ASSERT_EQ(NewGWorldFromPtr(&world, 16, &bounds, nullptr, nullptr, 0, pixels, 8), 0);
    EXPECT_EQ((*GetGWorldPixMap(world))->baseAddr, pixels);
    SetGWorld(world, nullptr);
    EraseRect(&bounds);
    // The last pixel of the caller's array, row 1 and column 3, so the erase reached the end of
    // the memory.
    EXPECT_EQ(pixels[7], 0x7FFF);
    // The world is made no longer current before it is disposed, so no later drawing can go to it.
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);

    EXPECT_NE(NewGWorld(&world, 12, &bounds, nullptr, nullptr, 0), 0);
    // The bottom, 0, lies above the top, 5.
    Rect inverted{5, 0, 0, 4};
    EXPECT_NE(NewGWorld(&world, 16, &inverted, nullptr, nullptr, 0), 0);
}

}  // namespace

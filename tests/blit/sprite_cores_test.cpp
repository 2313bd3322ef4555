// The per-pixel rule and the sampling of the sprite cores, case by case.
#include <gtest/gtest.h>

#include <vector>

#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/blit/sprite_core_contract.h"
#include "sprite_test_maps.h"

namespace {

constexpr uint16_t T16 = 0x7FFF;

template <class Pixel>
struct RowBlit {
    std::vector<Pixel> src, dst, mask;  // an empty mask: none
    int32_t mode = 0;
    int32_t color = -1;
    const Pixel* lookup = nullptr;
    const Pixel* blend = nullptr;
    uint8_t flipH = 0;
};

// Draws a one-row sprite over a one-row destination of the same width.
template <class Pixel>
std::vector<Pixel> Draw(SpriteBlitFunction* blit, const RowBlit<Pixel>& b) {
    const int width = int(b.src.size());
    TestPixMap<Pixel> src(width, 1, 0), dst(width, 1, 0), mask(width, 1, 0);
    src.pixels = b.src;
    dst.pixels = b.dst;
    if (!b.mask.empty()) mask.pixels = b.mask;
    const Rect r{0, 0, 1, int16_t(width)};
    blit(src.handle(), dst.handle(), b.mask.empty() ? nullptr : mask.handle(), &r, &r, nullptr, b.mode,
         b.color, b.lookup, b.blend, b.flipH, 0, 0, nullptr);
    return dst.pixels;
}

// An 8-bit blend table whose entries show both of their indices.
std::vector<uint8_t> MixingBlendTable() {
    std::vector<uint8_t> blend(65536);
    for (int v = 0; v < 256; ++v)
        for (int d = 0; d < 256; ++d) blend[v * 256 + d] = uint8_t(v * 7 + d + 1);
    return blend;
}

}  // namespace

TEST(UnscaledCores, SixteenBitRules) {
    std::vector<uint16_t> lookup(0x8000);
    for (int i = 0; i < 0x8000; ++i) lookup[i] = uint16_t(i + 100);
    lookup[T16] = 5;  // an opaque entry for the transparent value
    lookup[7] = T16;
    struct Case {
        const char* what;
        RowBlit<uint16_t> blit;
        std::vector<uint16_t> expected;
    };
    const Case cases[] = {
        {"mode 0 mirrored", {{1, 2, 3}, {0, 0, 0}, {}, 0, -1, nullptr, nullptr, 1}, {3, 2, 1}},
        {"mode 1 skips only 0x7FFF", {{T16, 0xFFFF, 5}, {9, 9, 9}, {}, 1}, {9, 0xFFFF, 5}},
        {"mode 2", {{1, T16, 3}, {T16, 9, 9}, {}, 2}, {T16, 9, 3}},
        {"lookup, mode 1 tests the source", {{T16, 8}, {9, 9}, {}, 1, -1, lookup.data()}, {9, 108}},
        {"lookup, mode 3 tests the entry", {{7, 8}, {9, 9}, {}, 3, -1, lookup.data()}, {9, 108}},
        {"lookup, mode 0", {{T16, 7}, {9, 9}, {}, 0, -1, lookup.data()}, {5, T16}},
        {"colour, mode 1", {{T16, 3, T16, 4}, {9, 9, 9, 9}, {}, 1, 42}, {9, 42, 9, 42}},
        {"colour cut to 16 bits", {{1}, {9}, {}, 0, 0x12345}, {0x2345}},
        {"mask, mode 17", {{1, T16, 3}, {9, 9, 9}, {T16, 0, 0}, 17}, {9, 9, 3}},
        {"mask 0xFFFF is not transparent", {{1, 2}, {9, 9}, {0xFFFF, T16}, 0}, {9, 2}},
        {"lookup and mask, mode 19",
         {{7, 8, 8}, {T16, T16, 9}, {0, 0, T16}, 19, -1, lookup.data()},
         {T16, 108, 9}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Draw(&CopySprite16, c.blit), c.expected) << c.what;
        EXPECT_EQ(Draw(&TestSprite16, c.blit), c.expected) << c.what << " (generic)";
    }
}

TEST(UnscaledCores, EightBitRulesWithBlendTables) {
    const std::vector<uint8_t> blend = MixingBlendTable();
    std::vector<uint8_t> lookup(256);
    for (int i = 0; i < 256; ++i) lookup[i] = uint8_t(i + 1);
    lookup[9] = 0;
    auto b = [&](int v, int d) { return blend[v * 256 + d]; };
    struct Case {
        const char* what;
        RowBlit<uint8_t> blit;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"mode 2 keeps destination 0", {{5, 6, 0}, {0, 1, 1}, {}, 2}, {0, 6, 1}},
        {"blend, mode 1", {{0, 3}, {5, 6}, {}, 1, -1, nullptr, blend.data()}, {5, b(3, 6)}},
        {"blend, colour", {{0, 3}, {5, 6}, {}, 1, 200, nullptr, blend.data()}, {5, b(200, 6)}},
        // Lookup, blend and mask in mode 3 also test the destination...
        {"lookup, blend, mask, mode 3",
         {{1, 1, 9}, {0, 5, 5}, {0, 0, 0}, 3, -1, lookup.data(), blend.data()},
         {0, b(2, 5), 5}},
        // ... which the same call without a mask does not.
        {"lookup, blend, mode 3",
         {{1, 1, 9}, {0, 5, 5}, {}, 3, -1, lookup.data(), blend.data()},
         {b(2, 0), b(2, 5), 5}},
        {"lookup and mask, mode 3", {{1, 1}, {0, 5}, {0, 0}, 3, -1, lookup.data()}, {2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Draw(&CopySprite8, c.blit), c.expected) << c.what;
        InitScaleTable();
        EXPECT_EQ(Draw(&ScaleSprite8, c.blit), c.expected) << c.what << " (scaled)";
    }
}

TEST(UnscaledCores, ModesWithoutTheirOptionDrawNothing) {
    // Cores without a mask draw nothing for modes 16-19; cores without a
    // lookup table nothing for mode 3 (the dispatchers fold it away, so the
    // cores are called directly).
    TestPixMap<uint16_t> src(2, 1, 0), dst(2, 1, 0);
    src.pixels = {1, 2};
    SpriteCoreArgs<uint16_t> a{};
    a.srcStart = src.pixels.data();
    a.dstStart = dst.pixels.data();
    a.dstEnd = a.dstStart + 2;
    a.dstRowPixels = 2;
    a.visibleWidth = 2;
    a.colStep = 1;
    a.rowStep = -2;
    a.colorIndex = -1;
    for (const SpriteJumpTable<uint16_t>* table : {&CopySprite16Jump, &ScaleSprite16Jump}) {
        for (int32_t mode : {3, 16, 17, 18, 19}) {
            a.mode = mode;
            (*table)[0].core(a);
            EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{0, 0})) << mode;
        }
    }
    // A core called with dstStart at dstEnd draws nothing.
    a.mode = 0;
    a.dstEnd = a.dstStart;
    CopySprite16Jump[0].core(a);
    TestSprite16Jump[0].core(a);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{0, 0}));
}

namespace {

// Scales a numbered source (pixel = 10 x line + column + 1) of srcW x srcH
// onto a destination of dstW x dstH, clipped to `clip` (nil: none), and
// returns the destination rows.
std::vector<std::vector<uint8_t>> ScaleNumbered(int srcW, int srcH, int dstW, int dstH, int8_t turns = 0,
                                                const Rect* clip = nullptr) {
    TestPixMap<uint8_t> src(srcW, srcH, 0), dst(dstW, dstH, 0);
    for (int y = 0; y < srcH; ++y)
        for (int x = 0; x < srcW; ++x) src.at(x, y) = uint8_t(10 * y + x + 1);
    const Rect srcRect{0, 0, int16_t(srcH), int16_t(srcW)};
    const Rect dstRect{0, 0, int16_t(dstH), int16_t(dstW)};
    InitScaleTable();
    ScaleSprite(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, clip, 0, -1, nullptr, nullptr, 0, 0,
                turns, nullptr);
    std::vector<std::vector<uint8_t>> rows;
    for (int y = 0; y < dstH; ++y) rows.push_back(RowOf(dst, y));
    return rows;
}

using Rows = std::vector<std::vector<uint8_t>>;

}  // namespace

TEST(ScaledCores, NearestSampling) {
    EXPECT_EQ(ScaleNumbered(2, 1, 4, 1), (Rows{{1, 1, 2, 2}}));
    EXPECT_EQ(ScaleNumbered(3, 1, 7, 1), (Rows{{1, 1, 2, 2, 2, 3, 3}}));
    EXPECT_EQ(ScaleNumbered(4, 1, 2, 1), (Rows{{1, 4}}));
    EXPECT_EQ(ScaleNumbered(5, 1, 2, 1), (Rows{{1, 4}}));
    // 9 lines onto 3 rows: the first row shows line 0, not line 1.
    EXPECT_EQ(ScaleNumbered(1, 9, 1, 3), (Rows{{1}, {41}, {71}}));
    // Magnified along the rows and minified across them in one blit.
    EXPECT_EQ(ScaleNumbered(2, 6, 4, 2), (Rows{{1, 1, 2, 2}, {41, 41, 42, 42}}));
    // Turned once: each line step moves one source column to the right, and
    // minifying across the rows skips columns (6 columns onto 3 rows).
    EXPECT_EQ(ScaleNumbered(6, 2, 2, 3, 1), (Rows{{11, 1}, {14, 4}, {16, 6}}));
}

TEST(ScaledCores, MagnifiedAndClippedOnTheLeftSamplesOneColumnEarly) {
    const Rect clip{0, 1, 1, 10};
    EXPECT_EQ(ScaleNumbered(9, 1, 10, 1, 0, &clip), (Rows{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}));
    EXPECT_EQ(ScaleNumbered(9, 1, 10, 1), (Rows{{1, 2, 3, 4, 5, 5, 6, 7, 8, 9}}));
}

TEST(ScaledCores, LookupBlendAndMaskInModeNineteen) {
    // Slot 11 (lookup, blend, mask) also tests the destination; slot 9
    // (lookup, mask) draws over transparent destination pixels too.
    const std::vector<uint8_t> blend = MixingBlendTable();
    std::vector<uint8_t> lookup(256);
    for (int i = 0; i < 256; ++i) lookup[i] = uint8_t(i + 1);
    lookup[9] = 0;
    TestPixMap<uint8_t> src(2, 1, 0), dst(4, 1, 0), mask(4, 1, 0);
    src.pixels = {1, 9};
    mask.pixels = {1, 1, 1, 0};
    const Rect srcRect{0, 0, 1, 2}, dstRect{0, 0, 1, 4};
    InitScaleTable();
    dst.pixels = {0, 5, 5, 5};
    ScaleSprite8(src.handle(), dst.handle(), mask.handle(), &srcRect, &dstRect, nullptr, 19, -1,
                 lookup.data(), blend.data(), 0, 0, 0, nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint8_t>{0, blend[2 * 256 + 5], 5, 5}));
    dst.pixels = {0, 5, 5, 5};
    ScaleSprite8(src.handle(), dst.handle(), mask.handle(), &srcRect, &dstRect, nullptr, 19, -1,
                 lookup.data(), nullptr, 0, 0, 0, nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint8_t>{2, 2, 5, 5}));
}

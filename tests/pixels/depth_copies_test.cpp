#include "engine/pixels/depth_copies.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/pixels/line_skipping.h"
#include "support/depth_pixmap.h"

namespace {

TEST(DepthCopies, ThirtyTwoToSixteenKeepsTheTopFiveBits) {
    EXPECT_EQ(Convert32To16(0xFF123456u), 0x08CA);
    EXPECT_EQ(Convert32To16(0xFFFFFFFFu), 0x7FFF);
}

TEST(DepthCopies, SixteenToThirtyTwoIsOpaqueWithExpandedChannels) {
    DepthPixMap src(16, 5, 1), dst(32, 5, 1);
    const uint16_t in[] = {0x7FFF, 0x7C00, 0x0010, 0x8000, 0x0000};
    const uint32_t out[] = {0xFFFFFFFFu, 0xFFFF0000u, 0xFF000084u, 0xFF000000u, 0xFF000000u};
    for (int i = 0; i < 5; i++) src.Set<uint16_t>(i, 0, in[i]);
    Rect r{0, 0, 1, 5};
    CopyRect16To32(src.handle(), dst.handle(), &r, &r, &r, nullptr);
    for (int i = 0; i < 5; i++) EXPECT_EQ(dst.Get<uint32_t>(i, 0), out[i]) << i;
}

TEST(DepthCopies, EightBitCopiesGoThroughTheColourTable) {
    ColorTable table{};
    table.ctSize = 1;
    table.ctTable[0].rgb = {0, 0, 0};
    table.ctTable[1].rgb = {0x1234, 0x5678, 0xFFFF};
    ColorTable* tablePtr = &table;
    DepthPixMap src(8, 7, 1), dst16(16, 7, 1), dst32(32, 7, 1);
    for (int i = 0; i < 7; i++) src.Set<uint8_t>(i, 0, uint8_t(i % 2));
    Rect r{0, 0, 1, 7};  // seven pixels: not a multiple of four
    CopyRect8To16(src.handle(), dst16.handle(), &r, &r, &r, &tablePtr, nullptr);
    CopyRect8To32(src.handle(), dst32.handle(), &r, &r, &r, &tablePtr, nullptr);
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(dst16.Get<uint16_t>(i, 0), i % 2 ? (0x02 << 10 | 0x0A << 5 | 0x1F) : 0) << i;
        EXPECT_EQ(dst32.Get<uint32_t>(i, 0), i % 2 ? 0x1256FFu : 0u) << i;
    }

    // Through a gamma table the pixels are marked: bit 15, opaque alpha.
    GammaTable gamma{};
    for (int i = 0; i < 256; i++) gamma.red[i] = gamma.green[i] = gamma.blue[i] = 1.0f;
    CopyRect8To16(src.handle(), dst16.handle(), &r, &r, &r, &tablePtr, &gamma);
    CopyRect8To32(src.handle(), dst32.handle(), &r, &r, &r, &tablePtr, &gamma);
    EXPECT_EQ(dst16.Get<uint16_t>(0, 0), 0xFFFF);
    EXPECT_EQ(dst32.Get<uint32_t>(0, 0), 0xFFFFFFFFu);
}

TEST(DepthCopies, ClippingSizesAndOffsetBounds) {
    // Destination bounds that do not start at zero; the destination rectangle
    // sticks out of them on the left by 3 pixels.
    DepthPixMap src(16, 8, 2), dst(32, Rect{10, 20, 12, 28});
    for (int i = 0; i < 8; i++) src.Set<uint16_t>(i, 0, uint16_t(i + 1));
    Rect srcRect{0, 0, 1, 8}, dstRect{10, 17, 11, 25}, clip{-100, -100, 100, 100};
    CopyRect16To32(src.handle(), dst.handle(), &srcRect, &dstRect, &clip, nullptr);
    EXPECT_EQ(dst.Get<uint32_t>(20, 10), 0xFF000000u | (4u << 3 | 4u >> 2));  // source column 3
    EXPECT_EQ(dst.Get<uint32_t>(24, 10), 0xFF000000u | (8u << 3 | 8u >> 2));

    DepthPixMap untouched(32, Rect{10, 20, 12, 28});
    Rect wider{10, 17, 11, 26}, away{0, 0, 5, 5};
    CopyRect16To32(src.handle(), untouched.handle(), &srcRect, &wider, &clip, nullptr);
    CopyRect16To32(src.handle(), untouched.handle(), &srcRect, &dstRect, &away, nullptr);
    CopyRect16To32(src.handle(), untouched.handle(), &srcRect, &dstRect, nullptr, nullptr);
    for (int h = 20; h < 28; h++) EXPECT_EQ(untouched.Get<uint32_t>(h, 10), 0u);
}

TEST(DepthCopies, ASourceRectangleOutsideItsBoundsCopiesOnlyWhatIsThere) {
    DepthPixMap src(16, 4, 1), dst(32, 4, 1);
    for (int i = 0; i < 4; i++) src.Set<uint16_t>(i, 0, uint16_t(0x7FFF));
    Rect srcRect{0, -2, 1, 2}, dstRect{0, 0, 1, 4};
    CopyRect16To32(src.handle(), dst.handle(), &srcRect, &dstRect, &dstRect, nullptr);
    const uint32_t expected[] = {0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu};
    for (int i = 0; i < 4; i++) EXPECT_EQ(dst.Get<uint32_t>(i, 0), expected[i]) << i;
}

// Which destination rows of a six-row 32-to-16 copy receive which source row
// (source row r holds the value r + 1; 0 = not written), the source
// rectangle starting at `srcTop` and the destination at `dstTop`.
std::vector<int> RowsCopied(uint8_t allowed, uint8_t mode, uint8_t interlace, int16_t srcTop, int16_t dstTop) {
    DepthPixMap src(32, 1, 8), dst(16, 1, 8);
    for (int v = 0; v < 8; v++) src.Set<uint32_t>(0, v, uint32_t(v + 1) << 3);  // blue = v + 1 after conversion
    APPL.lineSkipping = allowed;
    lineSKIPPING = mode;
    lineINTERLACE = interlace;
    Rect srcRect{srcTop, 0, int16_t(srcTop + 6), 1}, dstRect{dstTop, 0, int16_t(dstTop + 6), 1};
    Rect clip{0, 0, 8, 1};
    CopyRect32To16(src.handle(), dst.handle(), &srcRect, &dstRect, &clip, nullptr);
    APPL.lineSkipping = 0;
    lineSKIPPING = 0;
    lineINTERLACE = 0;
    std::vector<int> rows;
    for (int v = dstTop; v < dstTop + 6; v++) rows.push_back(dst.Get<uint16_t>(0, v));
    return rows;
}

TEST(DepthCopies, LineSkippingPatterns) {
    struct Case {
        uint8_t allowed, mode, interlace;
        int16_t srcTop, dstTop;
        std::vector<int> rows;  // source row + 1 written into each destination row
    } cases[] = {
        {0, 1, 0, 0, 0, {1, 2, 3, 4, 5, 6}},  // not allowed by the application: every row
        {1, 0, 0, 0, 0, {1, 2, 3, 4, 5, 6}},  // allowed but off
        {1, 1, 0, 0, 0, {1, 1, 3, 3, 5, 5}},  // even source rows, each doubled
        {1, 1, 0, 1, 1, {0, 3, 3, 5, 5, 7}},  // an odd first source row starts one lower
        {1, 2, 0, 0, 0, {1, 0, 3, 0, 5, 0}},  // every other row of parity 0
        {1, 3, 1, 0, 0, {0, 2, 0, 4, 0, 6}},  // of parity 1
        {1, 2, 1, 1, 0, {0, 2, 0, 4, 0, 6}},  // each map starts on its own row of that parity
        {1, 4, 0, 0, 0, {1, 2, 3, 4, 5, 6}},  // other modes copy every row
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsCopied(c.allowed, c.mode, c.interlace, c.srcTop, c.dstTop), c.rows)
            << int(c.allowed) << " mode " << int(c.mode) << " interlace " << int(c.interlace) << " from "
            << c.srcTop << "/" << c.dstTop;
}

}  // namespace

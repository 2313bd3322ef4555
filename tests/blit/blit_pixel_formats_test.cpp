#include "engine/blit/blit_pixel_formats.h"

#include <gtest/gtest.h>

TEST(RlMask, TableFollowsTheWrappingRule) {
    struct Case {
        int begin, end;
        uint32_t mask;
    };
    const Case cases[] = {{0, 31, 0xFFFFFFFF},  {27, 31, 0x0000001F}, {17, 21, 0x00007C00},
                          {22, 26, 0x000003E0}, {6, 10, 0x03E00000},  {5, 5, 0x04000000},
                          {31, 0, 0x80000001},  {1, 0, 0xFFFFFFFF}};
    for (const Case& c : cases) EXPECT_EQ(rlMask[c.begin][c.end], c.mask) << c.begin << "," << c.end;
}

TEST(RotateAndMask, Examples) {
    const uint32_t x = 0x12345678;
    EXPECT_EQ(__rlwinm(x, 0, 0, 31), x);
    EXPECT_EQ(__rlwinm(0x7C00 | 0x1F, 22, 27, 31), 31u);  // red field moved to bits 0-4
    EXPECT_EQ(__rlwinm(0x5400, 22, 27, 31), 0x15u);
    EXPECT_EQ(__rlwinm(x, 32, 0, 31), x);
    EXPECT_EQ(__rlwinm(x, 33, 0, 31), __rlwinm(x, 1, 0, 31));
    EXPECT_EQ(__rlwinm(0x80000000, 1, 0, 31), 1u);  // a true 32-bit rotation

    const uint32_t t = 0xAAAAAAAA, s = 0x12345678;
    EXPECT_EQ(__rlwimi(t, s, 0, 0, 31), s);
    EXPECT_EQ(__rlwimi(t, s, 0, 1, 0), s);  // the wrapped mask covers all 32 bits
    EXPECT_EQ(__rlwimi(t, s, 0, 27, 31), (t & ~0x1Fu) | (s & 0x1F));
    EXPECT_EQ(__rlwimi(0, 0x3E0, 16, 6, 10), 0x03E00000u);  // green copied up 16 bits
}

// The spreading idiom: green copied up 16 bits with __rlwimi(p, p, 16, 6, 10)
// and cleared below; folded back with __rlwimi(v, v, 16, 22, 26). Every
// colour survives the round trip.
TEST(SpreadingIdiom, RoundTripsEveryColourAndMatchesTheHelpers) {
    for (uint32_t p = 0; p < 0x8000; ++p) {
        const uint32_t spread = __rlwimi(p, p, 16, 6, 10) & 0xFFFFFC1F;
        ASSERT_EQ(spread & ~kSpreadChannels, 0u) << p;
        ASSERT_EQ(spread & 0x7C1F, p & 0x7C1F);
        ASSERT_EQ((spread >> 16) & 0x3E0, p & 0x3E0);
        ASSERT_EQ(spread, SpreadPixel16(p));
        ASSERT_EQ(FoldPixel16(spread), p);
    }
    // Each channel scaled by up to 32 and shifted down stays in its field.
    const uint32_t white = SpreadPixel16(0x7FFF);
    EXPECT_EQ(FoldPixel16(((white * 32) >> 5) & kSpreadChannels), 0x7FFF);
    EXPECT_EQ(FoldPixel16(((white * 16) >> 5) & kSpreadChannels), 0x3DEF);
}

TEST(RGBAColor16, LevelsAndQuickColour) {
    RGBAColor16 c;
    EXPECT_EQ(c.red, 32);
    EXPECT_EQ(c.alpha, 32);
    c.alpha = 7;
    c.SetBright(-1);
    EXPECT_EQ(c.red, 0xFF);
    EXPECT_EQ(c.green, 0xFF);
    EXPECT_EQ(c.blue, 0xFF);
    EXPECT_EQ(c.alpha, 7);

    QuickRGBA16 quick(0x120, 31, 31, 200);
    const RGBAColor16* held = quick;
    EXPECT_EQ(held->red, 0x20);
    EXPECT_EQ(held->green, 31);
    EXPECT_EQ(held->blue, 31);
    EXPECT_EQ(held->alpha, -56);
    RGBAColor16& ref = quick;
    EXPECT_EQ(&ref, held);
}

TEST(LookupIndex, SixteenBitPixelsStayInsideTheirTable) {
    EXPECT_EQ(LookupIndex(uint16_t(0xFFFF)), 0x7FFFu);
    EXPECT_EQ(LookupIndex(uint16_t(0x1234)), 0x1234u);
    EXPECT_EQ(LookupIndex(uint8_t(0xFF)), 0xFFu);
    EXPECT_EQ(LookupIndex(0xFFFFFFFFu), 0xFFFFFFFFu);
}

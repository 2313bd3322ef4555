/*
 * Checks the two 5-5-5 pixel operations, darkening by a factor of 32nds and blending two pixels by
 * a weight of 32nds, against plain arithmetic on each channel. Fixed examples pin known results,
 * then loops run through channel values at every factor or weight from 0 to 32. The tests pack
 * three different channels into one pixel, so a carry or borrow leaking into a neighbour shows up.
 */
#include "engine/blit/darken_blend.h"

#include <gtest/gtest.h>

namespace {
uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 31; }
uint16_t Pixel(uint32_t red, uint32_t green, uint32_t blue) {
    return uint16_t(red << 10 | green << 5 | blue);
}
}  // namespace

TEST(Pixel555, DarkenExamples) {
    struct Case {
        // For factor 40 a full channel becomes 31 * 40 / 32 = 38, which needs six bits; the lower
        // five leave 6, hence 0x18C6.
        uint16_t pixel;
        uint32_t factor;
        uint16_t expected;
    } cases[] = {
        {0x4210, 31, 0x3DEF}, {0x7FFF, 16, 0x3DEF}, {0x7FFF, 1, 0x0000},
        {0x1234, 32, 0x1234}, {0x1234, 0, 0x0000},  {0x7FFF, 40, 0x18C6},  // factors above 32 spill
    };
    for (const Case& c : cases)
        EXPECT_EQ(Darken555(c.pixel, c.factor), c.expected) << c.pixel << " " << c.factor;
}

TEST(Pixel555, DarkenScalesEveryChannelRoundingDown) {
    for (uint32_t factor = 0; factor <= 32; factor++)
        for (uint32_t c = 0; c < 32; c++) {
            uint16_t pixel = Pixel(c, 31 - c, c ^ 21);
            uint16_t dark = Darken555(pixel, factor);
            ASSERT_EQ(Channel(dark, 10), c * factor / 32);
            ASSERT_EQ(Channel(dark, 5), (31 - c) * factor / 32);
            ASSERT_EQ(Channel(dark, 0), (c ^ 21) * factor / 32);
            ASSERT_EQ(dark & 0x8000, 0);
        }
}

TEST(Pixel555, BlendExamples) {
    // Red rises by 15.5 rounded down to 15, and blue falls by 15.5 rounded down to -16, so both
    // end at 15.
    EXPECT_EQ(Blend555(0x7C00, 0x001F, 16), 0x3C0F);
    EXPECT_EQ(Blend555(0x0000, 0x7FFF, 1), 0x7BDE);
    EXPECT_EQ(Blend555(0x7FFF, 0x0000, 1), 0x0000);
    EXPECT_EQ(Blend555(0x1234, 0x7FFF, 32), 0x1234);
    EXPECT_EQ(Blend555(0x1234, 0x4321, 0), 0x4321);
}

// Every pair of channel values at every weight, each channel checked against
// d + floor(weight * (s - d) / 32).
TEST(Pixel555, BlendMatchesThePerChannelFormulaExhaustively) {
    auto expect = [](int s, int d, int weight) {
        int difference = weight * (s - d);
        // Integer division drops the fraction towards zero, so negative differences are rounded by
        // hand: -31 gives -(62 / 32) = -1, where plain division would give 0.
        int quotient = difference >= 0 ? difference / 32 : -((-difference + 31) / 32);
        return uint32_t(d + quotient);
    };
    for (int weight = 0; weight <= 32; weight++)
        for (int s = 0; s < 32; s++)
            for (int d = 0; d < 32; d++) {
                uint16_t source = Pixel(s, d, 31 - s);
                uint16_t destination = Pixel(d, s, 31 - d);
                uint16_t mixed = Blend555(source, destination, weight);
                ASSERT_EQ(Channel(mixed, 10), expect(s, d, weight)) << s << " " << d << " " << weight;
                ASSERT_EQ(Channel(mixed, 5), expect(d, s, weight));
                ASSERT_EQ(Channel(mixed, 0), expect(31 - s, 31 - d, weight));
                ASSERT_EQ(mixed & 0x8000, 0);
            }
}

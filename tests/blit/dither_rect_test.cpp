#include "engine/blit/dither_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_pixmap.h"

TEST(DitherRect, PassesTheErrorOnBeforeEachPixelIsJudged) {
    // Threshold 31 over white: 93 is not above 93, so the first pixel turns
    // black and gives 11 to its neighbours, which then turn white.
    TestPixMap<uint16_t> pair(2, 1, 0x7FFF);
    Rect r{0, 0, 1, 2};
    DitherRect(pair.handle(), &r, 31);
    EXPECT_EQ(pair.pixels, (std::vector<uint16_t>{0x0000, 0x7FFF}));

    // Threshold 0: any level above 0 is white; its error (1 - 93) / 8 = -11
    // keeps the next pixel, at 2, black.
    TestPixMap<uint16_t> dark(3, 1, 0);
    dark.pixels = {0x0001, 0x0002, 0x0001};
    Rect row{0, 0, 1, 3};
    DitherRect(dark.handle(), &row, 0);
    EXPECT_EQ(dark.pixels, (std::vector<uint16_t>{0x7FFF, 0x0000, 0x0000}));
}

TEST(DitherRect, KeepsTheErrorInsideTheRectangle) {
    TestPixMap<uint16_t> map(6, 6, 0x2108);  // channel sum 24
    Rect r{1, 1, 4, 4};
    DitherRect(map.handle(), &r, 10);
    for (int row = 0; row < 6; row++)
        for (int column = 0; column < 6; column++) {
            uint16_t pixel = map.at(column, row);
            bool inside = row >= 1 && row < 4 && column >= 1 && column < 4;
            if (inside)
                EXPECT_TRUE(pixel == 0 || pixel == 0x7FFF) << row << "," << column;
            else
                EXPECT_EQ(pixel, 0x2108) << row << "," << column;
        }
    // An odd width, and a rectangle reaching past the storage, stay inside it.
    Rect beyond{3, 1, 9, 10};
    DitherRect(map.handle(), &beyond, 10);
    EXPECT_EQ(map.at(0, 5), 0x2108);
    EXPECT_TRUE(map.at(5, 5) == 0 || map.at(5, 5) == 0x7FFF);
}

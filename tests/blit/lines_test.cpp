/*
 * Draws lines into small 16 x 16 maps and compares the painted pixels with the exact set expected.
 * Drawn reads a map back into a set and Span builds solid blocks to compare it with, so a missing
 * pixel and an extra one both fail. The later tests cover the mask, the clip, the map's edges and
 * copying between maps.
 */
#include "engine/blit/lines.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "test_pixmap.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Both ends are inclusive: Span(2, 12, 5, 5) is eleven pixels of one row.
Pixels Span(int x1, int x2, int y1, int y2) {
    Pixels pixels;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) pixels.insert({x, y});
    return pixels;
}

Pixels Drawn(TestPixMap<uint8_t>& map, uint8_t color) {
    Pixels pixels;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (map.at(x, y) == color) pixels.insert({x, y});
    return pixels;
}

}  // namespace

TEST(DrawLine, PlotsThePixelsOfTheWalk) {
    // Pen 0 and a line of no length paint nothing. A wide pen grows right and down: pen 3 over
    // columns 2 to 10 fills up to column 12 and row 4.
    struct Case {
        int16_t x1, y1, x2, y2;
        int8_t pen;
        Pixels expected;
    } cases[] = {
        {2, 5, 12, 5, 0, {}},
        {4, 4, 4, 4, 3, {}},
        {2, 5, 12, 5, 1, Span(2, 12, 5, 5)},
        {5, 2, 5, 12, 1, Span(5, 5, 2, 12)},
        {2,
         2,
         12,
         6,
         1,
         {{2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 5}, {9, 5}, {10, 5}, {11, 6}, {12, 6}}},
        {12,
         2,
         2,
         6,
         1,
         {{12, 2}, {11, 2}, {10, 2}, {9, 2}, {8, 3}, {7, 3}, {6, 4}, {5, 4}, {4, 4}, {3, 5}, {2, 5}}},
        {2,
         6,
         12,
         2,
         1,
         {{2, 6}, {3, 5}, {4, 5}, {5, 5}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {10, 3}, {11, 2}, {12, 2}}},
        {1, 1, 5, 5, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {2, 2, 10, 2, 3, Span(2, 12, 2, 4)},
        {10, 2, 2, 2, 3, Span(2, 12, 2, 4)},
    };
    for (const Case& c : cases) {
        TestPixMap<uint8_t> map(16, 16, 0);
        Rect clip{0, 0, 16, 16};
        // An 8-bit map keeps the low byte of 0x107, hence the search for 7.
        DrawLine(map.handle(), nullptr, c.x1, c.y1, c.x2, c.y2, &clip, 0x107, c.pen);
        EXPECT_EQ(Drawn(map, 7), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(DrawLine, MaskAndClipSkipPixelsButTheWalkGoesOn) {
    TestPixMap<uint8_t> map(16, 16, 0);
    TestPixMap<uint8_t> mask(16, 16, 0);
    mask.at(4, 5) = 1;
    // Rect order is top, left, bottom, right, the last two exclusive, so columns 3 to 9 pass.
    Rect clip{0, 3, 16, 10};
    DrawLine(map.handle(), mask.handle(), 0, 5, 14, 5, &clip, 7, 1);
    Pixels expected = Span(3, 9, 5, 5);
    expected.erase({4, 5});
    EXPECT_EQ(Drawn(map, 7), expected);
}

TEST(DrawLine, NeverWritesOutsideThePixelMap) {
    TestPixMap<uint8_t> map(16, 16, 0);
    // This clip is larger than the map, so the map's own bounds must limit the walk.
    Rect clip{-100, -100, 100, 100};
    DrawLine(map.handle(), nullptr, -20, -20, 40, 40, &clip, 7, 4);
    EXPECT_EQ(map.at(0, 0), 7);
    EXPECT_EQ(map.at(15, 15), 7);
}

TEST(CopyLine, CopiesTheSourcePixelAtTheSameCoordinates) {
    // Both maps start at (100, 50) in their own coordinates.
    TestPixMap<uint8_t> source(16, 16, 0, 0, 100, 50);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) source.at(x, y) = uint8_t(16 * y + x);
    TestPixMap<uint8_t> destination(16, 16, 0xFF, 0, 100, 50);
    Rect clip{50, 100, 66, 116};
    CopyLine(source.handle(), destination.handle(), nullptr, 102, 53, 106, 53, &clip, 2);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Pen 2 widens columns 102 to 106 by one and adds row 54; subtracting the origin gives
            // columns 2 to 7, rows 3 and 4.
            bool onLine = x >= 2 && x <= 7 && y >= 3 && y <= 4;
            ASSERT_EQ(destination.at(x, y), onLine ? source.at(x, y) : 0xFF) << x << "," << y;
        }
}

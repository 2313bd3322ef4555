/*
 * Checks the colour queries, single-pixel drawing and colour replacement on small maps whose
 * pixels are set by hand. The queries scan a rectangle and give a small code back, so each test
 * changes one pixel or one argument between calls and watches the code move. Rectangles count from
 * the first stored pixel, not from the map's bounds. Calls with a nil map must end in a fatal
 * error, whose text is compared in full.
 */
#include "engine/blit/pixel_colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixel_storage.h"
#include "engine/pixels/pixmap_registry.h"
#include "support/fatal_error.h"
#include "test_pixmap.h"

// The answer is 2 when every pixel matches, 1 when some do and 0 when none does.
TEST(RectHasColor, AnswersAllSomeOrNone) {
    TestPixMap<uint16_t> piece(16, 16, 0x7FFF);
    Rect whole{0, 0, 16, 16};
    EXPECT_EQ(RectHasColor(piece.handle(), &whole, 0x7FFF), 2);
    piece.at(3, 5) = 0x1234;
    EXPECT_EQ(RectHasColor(piece.handle(), &whole, 0x7FFF), 1);
    EXPECT_EQ(RectHasColor(piece.handle(), &whole, 0x0001), 0);

    // Left equals right, so there is no pixel to contradict the colour and the answer is "all",
    // even for a colour the map does not hold.
    Rect empty{4, 4, 4, 9};
    EXPECT_EQ(RectHasColor(piece.handle(), &empty, 0x0001), 2);
    // The whole 32-bit colour is compared, not its low 16 bits.
    Rect clean{8, 8, 16, 16};
    // Cut to 16 bits, 0x17FFF would be 0x7FFF and match the whole rectangle.
    EXPECT_EQ(RectHasColor16(piece.handle(), &clean, 0x17FFF), 0);
}

TEST(RectHasColor, ChoosesTheMemberByDepthAndCountsFromTheFirstPixel) {
    TestPixMap<uint8_t> bytes(8, 4, 0, 0, /*left*/ 100, /*top*/ 50);
    bytes.at(2, 1) = 9;
    // Top 1, left 2, bottom 2, right 3 is the single pixel at column 2, row 1. Read against the
    // bounds' origin of (100, 50) it would lie far outside.
    Rect one{1, 2, 2, 3};  // storage coordinates: the bounds' origin plays no part
    EXPECT_EQ(RectHasColor(bytes.handle(), &one, 9), 2);

    TestPixMap<uint32_t> words(4, 4, 0x00FFFFFF);
    Rect all{0, 0, 4, 4};
    EXPECT_EQ(RectHasColor(words.handle(), &all, 0x00FFFFFF), 2);
    // The top byte counts too: 0xFFFFFFFF is another colour than 0x00FFFFFF, so one pixel of
    // sixteen matches and the answer is 1.
    words.at(0, 0) = 0xFFFFFFFF;
    EXPECT_EQ(RectHasColor(words.handle(), &all, int32_t(0xFFFFFFFF)), 1);
}

TEST(RectHasColor, LeavesOutThePartOutsideTheStorage) {
    TestPixMap<uint16_t> piece(4, 4, 5);
    // Only the 4 x 4 stored pixels are judged; the rest of the rectangle neither matches nor
    // spoils the answer.
    Rect beyond{-3, -3, 40, 40};
    EXPECT_EQ(RectHasColor(piece.handle(), &beyond, 5), 2);
}

TEST(RectHasColor, NilPixMapIsFatalWithTheMembersSize) {
    Rect r{0, 0, 1, 1};
    // The digit ending each name is the pixel size in bytes. A nil handle has no depth to choose a
    // member by, and RectHasColor then reports the 16-bit name.
    struct Case {
        int8_t (*member)(PixMapHandle, const Rect*, int32_t);
        const char* text;
    } cases[] = {
        {RectHasColor8, "Error:  Tried to pass a nil pixmap to RectHasColorName1\n"},
        {RectHasColor16, "Error:  Tried to pass a nil pixmap to RectHasColorName2\n"},
        {RectHasColor32, "Error:  Tried to pass a nil pixmap to RectHasColorName4\n"},
        {RectHasColor, "Error:  Tried to pass a nil pixmap to RectHasColorName2\n"},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_TRUE(EndsInFatalError([&] { c.member(nullptr, &r, 0); }, &text));
        EXPECT_EQ(text, c.text);
    }
    // A valid handle that points to a nil map must be caught as well, not just a nil handle.
    PixMap* none = nullptr;
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { RectContainsColors32(&none, &r, 0, 1, nullptr, nullptr); }, &text));
    EXPECT_EQ(text, "Error:  Tried to pass a nil pixmap to RectContainsColorsName4\n");
}

TEST(RectHasColorAlpha16, CountsColourAndAlphaTogether) {
    InitPixMaps();
    PixMapHandle map = nullptr;
    Rect bounds{0, 0, 4, 8};
    // The bounds are 4 rows by 8 columns. This map comes with an alpha map, which the queries
    // below read alongside the colour.
    ASSERT_EQ(CreatePixMap2(16, &map, &bounds, 1, 0, 0), 0);
    PixelStorage<uint16_t> pixels(**map);
    PixelStorage<uint8_t> alphas(**GetPixMapAlpha(map));
    for (int v = 0; v < 4; v++)
        for (int h = 0; h < 8; h++) {
            pixels.At(h, v) = 0x1234;
            alphas.At(h, v) = 20;
        }
    Rect left{0, 0, 4, 4};
    EXPECT_EQ(RectHasColorAlpha16(map, &left, 0x1234, 20), 2);
    // One of the sixteen pixels now has the right colour but another alpha, so the answer drops
    // from 2 to 1.
    alphas.At(1, 1) = 32;
    EXPECT_EQ(RectHasColorAlpha16(map, &left, 0x1234, 20), 1) << "the colour alone is not enough";
    EXPECT_EQ(RectHasColorAlpha16(map, &left, 0x1234, 7), 0);
    Rect empty{2, 2, 2, 6};
    EXPECT_EQ(RectHasColorAlpha16(map, &empty, 0x0001, 0), 2);
    // The handle variable is used again below, so the first map has to be released before that.
    DestroyPixMap(&map);

    ASSERT_EQ(CreatePixMap(16, &map, &bounds, 1, 0, 0), 0);  // no alpha map: the colour decides
    // Alpha 99 is ignored here, and the new map's pixels are expected to be 0.
    EXPECT_EQ(RectHasColorAlpha16(map, &left, 0, 99), 2);
    DestroyPixMap(&map);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { RectHasColorAlpha16(nullptr, &left, 0, 0); }, &text));
    EXPECT_EQ(text, "Error:  Tried to pass a nil pixmap to RectHasColorAlpha2\n");
}

TEST(RectContainsColors, RangeAndNoTransparentFlag) {
    TestPixMap<uint8_t> bytes(4, 2, 40);
    bytes.at(1, 1) = 0;
    Rect all{0, 0, 2, 4};
    // Starting at 7 shows that the call really writes the flag. It becomes 0 because the map holds
    // one pixel of value 0, the see-through value at 8 bits.
    uint8_t noTransparent = 7;
    EXPECT_EQ(RectContainsColors(bytes.handle(), &all, 1, 31, &noTransparent, nullptr), 0);
    EXPECT_EQ(noTransparent, 0);
    // Both ends of the range are inclusive, so 40 to 40 finds the pixels of value 40.
    EXPECT_EQ(RectContainsColors(bytes.handle(), &all, 40, 40, &noTransparent, nullptr), 1);

    Rect empty{1, 1, 1, 1};
    // With no pixels nothing is in range, yet "no transparent pixel" holds.
    EXPECT_EQ(RectContainsColors(bytes.handle(), &empty, 0, 255, &noTransparent, nullptr), 0);
    EXPECT_EQ(noTransparent, 1);
}

TEST(RectContainsColors, OnlyTheSixteenBitMemberReadsAFlagTable) {
    // One entry for each 16-bit pixel value. An entry of 0x8000 makes its value a hit and 0x7FFF
    // does not.
    std::vector<uint16_t> flags(65536, 0x7FFF);
    flags[0x0421] = 0x8000;
    TestPixMap<uint16_t> piece(4, 4, 0x0001);
    Rect all{0, 0, 4, 4};
    uint8_t noTransparent = 0;
    // The range covers every value, but the table is given and decides alone: the entry for 0x0001
    // is no hit.
    EXPECT_EQ(RectContainsColors(piece.handle(), &all, 0, 0xFFFF, &noTransparent, flags.data()), 0);
    EXPECT_EQ(noTransparent, 1);
    piece.at(2, 3) = 0x0421;
    // The range 5 to 4 is empty, so this hit can come only from the table. The flag pointer may be
    // nil.
    EXPECT_EQ(RectContainsColors(piece.handle(), &all, 5, 4, nullptr, flags.data()), 1);

    TestPixMap<uint32_t> words(2, 2, 0x00FFFFFF);
    Rect square{0, 0, 2, 2};
    EXPECT_EQ(
        RectContainsColors(words.handle(), &square, 0x00FFFFFF, 0x00FFFFFF, &noTransparent, flags.data()), 1);
    EXPECT_EQ(noTransparent, 0);
}

TEST(DrawPixelRGB_16, WritesOrBlendsOnePixel) {
    // Alpha runs from 0, which keeps the old pixel, to 32, which replaces it. At 16 over black,
    // red 31 becomes 31 * 16 / 32 = 15, stored as 0x3C00.
    struct Case {
        uint16_t red, green, blue, alpha, before, after;
    } cases[] = {
        {31, 0, 0, 32, 0x1234, 0x7C00},
        {31, 0, 0, 16, 0x0000, 0x3C00},
        {5, 6, 7, 0, 0x1234, 0x1234},
        {0, 32, 0, 32, 0x0000, 0x0400},  // a channel above 31 runs into its neighbour
    };
    for (const Case& c : cases) {
        TestPixMap<uint16_t> map(4, 3, 0x0000);
        map.at(2, 1) = c.before;
        DrawPixelRGB_16(map.handle(), 2, 1, QuickRGBA16(c.red, c.green, c.blue, c.alpha));
        EXPECT_EQ(map.at(2, 1), c.after) << c.red << " " << c.alpha;
        EXPECT_EQ(map.at(1, 1), 0);
    }
    TestPixMap<uint16_t> small(2, 2, 0);
    DrawPixelRGB_16(small.handle(), 2, 0, QuickRGBA16(31, 31, 31, 32));  // outside the storage
    DrawPixelRGB_16(small.handle(), 0, -1, QuickRGBA16(31, 31, 31, 32));
    EXPECT_EQ(small.pixels, std::vector<uint16_t>(4, 0));
}

TEST(ReplaceColor, ChangesExactlyTheRectangle) {
    TestPixMap<uint16_t> frame(640, 4, 0x0011);
    // Rows 1 and 2, columns 10 and 11: four pixels change.
    Rect r{1, 10, 3, 12};
    ReplaceColor_16(frame.handle(), &r, 0x0011, 0x0022);
    for (int row = 0; row < 4; row++)
        for (int column = 0; column < 640; column++) {
            bool inside = row >= 1 && row < 3 && column >= 10 && column < 12;
            ASSERT_EQ(frame.at(column, row), inside ? 0x0022 : 0x0011) << row << "," << column;
        }

    // Nil: the bounds rectangle (1, 1, 4, 4), read from the first pixel, so
    // the storage's first row and column stay.
    TestPixMap<uint8_t> bytes(3, 3, 4, 0, 1, 1);
    bytes.at(1, 1) = 5;
    ReplaceColor(bytes.handle(), nullptr, 4, 6);
    EXPECT_EQ(bytes.at(0, 0), 4);
    EXPECT_EQ(bytes.at(2, 0), 4);
    EXPECT_EQ(bytes.at(1, 1), 5);
    EXPECT_EQ(bytes.at(2, 1), 6);
    EXPECT_EQ(bytes.at(2, 2), 6);
}

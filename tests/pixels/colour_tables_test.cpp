/*
 * Checks the 16-bit colour conversions, the lookup tables that map one pixel value to another, and
 * the copying of colour tables. APPL.buildDepth decides which kind of table the next call builds,
 * so a test sets it before NewLookupTable and reads the entries at the matching width. A table
 * that maps each index to itself is the reference: new, reset and loaded tables are compared with
 * it, and computed ones are judged by how far they move from it.
 */
#include "engine/pixels/colour_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/memory.h"
#include "engine/pixels/png_images.h"
#include "platform/toolkit/color_conversions.h"
#include "support/fatal_error.h"
#include "support/scratch_folder.h"

namespace {

// The depth is global, so TearDown sets it back to 0, after disposing of the table. Some tests
// finish with table_ still null, so DisposeLookupTable is also called on a pointer that holds
// null.
class ColourTablesTest : public testing::Test {
protected:
    void SetUp() override { APPL.buildDepth = 16; }
    void TearDown() override {
        DisposeLookupTable(&table_);
        APPL.buildDepth = 0;
    }
    // Reads two bytes per entry, which fits only a table built at depth 16; the 8-bit test casts
    // to bytes instead.
    uint16_t Entry(uint32_t i) const { return static_cast<const uint16_t*>(table_)[i]; }
    void* table_ = nullptr;
};

TEST(ColourConversions, FiveBitChannelsAndHSV) {
    RGBColor rgb;
    IndexToRGB_16(0x7FFF, &rgb);
    EXPECT_EQ(rgb.red, 65535);
    EXPECT_EQ(rgb.blue, 65535);
    // 0x4210 has 16 in each five-bit channel. Expected is 33825 (0x8421, the five bits repeated to
    // fill sixteen); truncating 16 * 65535 / 31 would give 33824.
    IndexToRGB_16(0x4210, &rgb);
    EXPECT_EQ(rgb.green, 33825);
    RGBColor byReference;
    IndexToRGB_16(0x4210, byReference);
    EXPECT_EQ(byReference.green, 33825);

    struct Case {
        RGBColor in;
        HSVColor out;
    };
    // Hue is a fraction of 65536, so blue at 240 degrees is 43690. Grey and black have no hue, and
    // both hue and saturation must come out as 0; for black that also means no division by a zero
    // maximum.
    const Case cases[] = {
        {{65535, 0, 0}, {0, 65535, 65535}},
        {{0, 0, 65535}, {43690, 65535, 65535}},
        {{65535, 0, 65535}, {54614, 65535, 65535}},  // -10922 wrapped
        {{30000, 30000, 30000}, {0, 0, 30000}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        HSVColor hsv;
        RGBToHSV(&c.in, &hsv);
        EXPECT_EQ(hsv.hue, c.out.hue) << c.in.red << "," << c.in.green << "," << c.in.blue;
        EXPECT_EQ(hsv.saturation, c.out.saturation);
        EXPECT_EQ(hsv.value, c.out.value);
    }
    HSVColor red{0, 65535, 65535};
    HSVToRGB(&red, &rgb);
    EXPECT_EQ(rgb.red, 65535);
    EXPECT_EQ(rgb.green, 0);
    EXPECT_EQ(rgb.blue, 0);
}

TEST_F(ColourTablesTest, NewTablesAreIdentityAtEitherDepth) {
    NewLookupTable(&table_);
    ASSERT_NE(table_, nullptr);
    for (uint32_t i = 0; i < 32768; i++) ASSERT_EQ(Entry(i), i);

    APPL.buildDepth = 8;
    NewLookupTable(&table_);  // replaces the 16-bit one
    for (uint32_t i = 0; i < 256; i++) ASSERT_EQ(static_cast<uint8_t*>(table_)[i], i);

    // No table exists for this depth, so the pointer must end up null and not keep the 8-bit table
    // from the step before.
    APPL.buildDepth = 24;
    NewLookupTable(&table_);
    EXPECT_EQ(table_, nullptr);
}

// The game holds its tables by their entries' type; the calls take the
// address of such a pointer as they take a void*'s.
TEST_F(ColourTablesTest, TablesHeldByTheirEntryTypeTakeTheSameCalls) {
    uint16_t* table = nullptr;
    NewLookupTable(&table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[0x1234], 0x1234);
    table[5] = 9;
    ResetLookupTable(&table);
    EXPECT_EQ(table[5], 5);
    // A failed load must leave the caller's table in place, so the pointer is compared as well as
    // the result.
    uint16_t* const kept = table;
    EXPECT_EQ(LoadLookupTable_PNG(&table, "/nonexistent/table.png"), -1);
    EXPECT_EQ(table, kept);
    DisposeLookupTable(&table);
    EXPECT_EQ(table, nullptr);

    APPL.buildDepth = 8;
    uint8_t* indexes = nullptr;
    NewLookupTable(&indexes);
    ASSERT_NE(indexes, nullptr);
    EXPECT_EQ(indexes[200], 200);
    // Out of memory the old table is gone and the typed pointer says so.
    JX_FailAllocationAfter(0);
    EXPECT_TRUE(EndsInFatalError([&] { NewLookupTable(&indexes); }));
    // Switches the forced failure off again, so that later allocations work normally.
    JX_FailAllocationAfter(-1);
    EXPECT_EQ(indexes, nullptr);
}

TEST_F(ColourTablesTest, IdentityPictureLoadsAsTheIdentityTable) {
    std::vector<uint8_t> rgba(256 * 128 * 4);
    // Pixel i is painted in colour i, five bits a channel moved to the top of each byte. For i =
    // 0x1234 the channels are 4, 17 and 20, stored as 32, 136 and 160; the top five bits of each
    // give i back.
    for (uint32_t i = 0; i < 32768; i++) {
        rgba[i * 4] = uint8_t(((i >> 10) & 31) << 3);
        rgba[i * 4 + 1] = uint8_t(((i >> 5) & 31) << 3);
        rgba[i * 4 + 2] = uint8_t((i & 31) << 3);
        rgba[i * 4 + 3] = 255;
    }
    const std::string path = ScratchPath("identity-lookup-test.png");
    // The two calls report success differently: SavePNG with 1, LoadLookupTable_PNG with 0.
    ASSERT_EQ(SavePNG(path.c_str(), rgba.data(), 256, 128, 0, nullptr, 0), 1);
    ASSERT_EQ(LoadLookupTable_PNG(&table_, path.c_str()), 0);
    for (uint32_t i = 0; i < 32768; i++) ASSERT_EQ(Entry(i), i);
    std::filesystem::remove(path);

    void* untouched = table_;
    EXPECT_EQ(LoadLookupTable_PNG(&table_, "/nonexistent/table.png"), -1);
    EXPECT_EQ(table_, untouched);
}

TEST_F(ColourTablesTest, ComputedTablesKeepBlackAndTransparent) {
    NewLookupTable(&table_);
    MakeHueTable3(table_, 43690, 25000, 65535, 100);
    EXPECT_EQ(Entry(0), 0);
    EXPECT_EQ(Entry(0x7FFF), 0x7FFF);
    RGBColor rgb;
    IndexToRGB_16(Entry(0x7C00), &rgb);  // pure red becomes a pale blue
    EXPECT_GT(rgb.blue, rgb.red);

    // Percent 0 keeps hue, saturation and value: only conversion rounding
    // can move a colour, and never by more than one step a channel.
    MakeHueTable3(table_, 43690, 25000, 65535, 0);
    // The table still held the tinted colours of the first call, so a result close to i shows that
    // entries are computed from their index and not from their old contents. The step of 97 shares
    // no factor with 32, so the samples vary in all three channels.
    for (uint32_t i = 1; i < 0x7FFF; i += 97) {
        uint16_t e = Entry(i);
        for (int shift : {0, 5, 10}) EXPECT_LE(std::abs(int((e >> shift) & 31) - int((i >> shift) & 31)), 1) << i;
    }
}

TEST(ColourTables, CopyCTableCopiesTheSmallerSizeAndNilIsFatal) {
    // ctSize is the index of the last entry, so setting it to 15 makes the destination a table of
    // 16 colours. The copy must stop there, keep that size and still take over the seed.
    CTabHandle big = GetCTable(8);
    CTabHandle small = GetCTable(8);
    (*small)->ctSize = 15;
    (*big)->ctTable[3].rgb = {1, 2, 3};
    CopyCTable(big, small);
    EXPECT_EQ((*small)->ctSize, 15);
    EXPECT_EQ((*small)->ctTable[3].rgb.green, 2);
    EXPECT_EQ((*small)->ctSeed, (*big)->ctSeed);

    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { CopyCTable(nullptr, small); }, &text));
    EXPECT_EQ(text, "Error:  srceClut is nil.\nCopyCTable();\n");
    EXPECT_TRUE(EndsInFatalError([&] { CopyCTable(big, nullptr); }, &text));
    EXPECT_EQ(text, "Error:  destClut is nil.\nCopyCTable();\n");
    DisposeCTable(big);
    DisposeCTable(small);
}

TEST(ColourConversions, HSLRoundTripsPrimaryColours) {
    // White is included because it has no hue or saturation, and must still come back as white.
    for (RGBColor c : {RGBColor{65535, 0, 0}, RGBColor{0, 65535, 0}, RGBColor{0, 0, 65535}, RGBColor{65535, 65535, 65535}}) {
        HSLColor hsl;
        RGB2HSL(&c, &hsl);
        RGBColor back;
        HSL2RGB(&hsl, &back);
        // The hue is kept in 16 bits: a few units of rounding per channel.
        EXPECT_NEAR(back.red, c.red, 8);
        EXPECT_NEAR(back.green, c.green, 8);
        EXPECT_NEAR(back.blue, c.blue, 8);
    }
}

}  // namespace

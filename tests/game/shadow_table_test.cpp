// The shadow table: each shadow colour's 16-bit pixel marked with its
// number, every other colour itself.
#include "game/levels/shadow_table.h"

#include <gtest/gtest.h>

#include "engine/pixels/pixmap_registry.h"
#include "game/application_record.h"
#include "platform/toolkit/color_conversions.h"

namespace {

// Builds the table from a colour table with known shadow colours and looks entries up by their
// 15-bit pixel. A shadow's entry holds 0x8000 with the shadow's number, counted from 1, in the low
// bits; another colour's entry equals its own index. BuildShadowTable hands over a new array
// through the pointer, and the caller releases it with delete[].
class ShadowTable : public testing::Test {
protected:
    PixMapHandle scratch = nullptr;
    CTabHandle colours = nullptr;
    uint16_t* table = nullptr;

    void SetUp() override {
        SetupApplicationRecord();
        InitPixMaps();
        const Rect bounds{0, 0, 4, 64};
        ASSERT_EQ(CreatePixMap_Graphics(16, &scratch, &bounds, 1, 0, 0), 0);
        colours = GetCTable(8);
        // Shadow n: red n, green 2, blue 3 at 5 bits a channel.
        for (int n = 0; n < kShadowColourCount; n++)
            (*colours)->ctTable[n].rgb = RGBColor{uint16_t(n << 11), uint16_t(2 << 11), uint16_t(3 << 11)};
    }
    void TearDown() override {
        delete[] table;
        DisposeCTable(colours);
        DestroyPixMap_Graphics(&scratch);
    }
    // Matches the colours set above, whose channels sit in the top five bits of 16: n << 11 there
    // becomes n << 10 here. Pixel(1) is 1024 + 64 + 3 = 1091.
    static uint16_t Pixel(int n) { return uint16_t(n << 10 | 2 << 5 | 3); }
};

TEST_F(ShadowTable, ShadowColoursAreMarkedWithTheirNumberAndOthersAreThemselves) {
    BuildShadowTable(&table, scratch, colours);
    for (int n = 0; n < kShadowColourCount; n++) EXPECT_EQ(table[Pixel(n)], 0x8000 | (n + 1)) << n;
    EXPECT_EQ(table[Pixel(31)], Pixel(31));
    EXPECT_EQ(table[0x7FFF], 0x7FFF);
    EXPECT_EQ(table[0], 0);
}

TEST_F(ShadowTable, ALaterColourOfTheSamePixelWins) {
    (*colours)->ctTable[9].rgb = (*colours)->ctTable[4].rgb;
    BuildShadowTable(&table, scratch, colours);
    // Entries 4 and 9 now share one pixel; entry 9 is number 10, so the mark is 0x800A and not
    // entry 4's 0x8005.
    EXPECT_EQ(table[Pixel(4)], 0x8000 | 10);
    EXPECT_EQ(table[Pixel(9)], Pixel(9)) << "no shadow has that colour any more";
}

TEST_F(ShadowTable, WithoutColoursOrWithFewEveryOtherEntryIsItsOwnColour) {
    BuildShadowTable(&table, scratch, nullptr);
    for (int32_t i = 0; i < kShadowTableEntries; i++) ASSERT_EQ(table[i], i);
    // The next build replaces the pointer and TearDown frees only the last table, so the first is
    // released here.
    delete[] table;

    (*colours)->ctSize = 2;  // three colours: only those are shadows
    // ctSize holds the last index, not the count: entries 0 to 2 are used and entry 3 is left out.
    BuildShadowTable(&table, scratch, colours);
    EXPECT_EQ(table[Pixel(2)], 0x8000 | 3);
    EXPECT_EQ(table[Pixel(3)], Pixel(3));
}

}  // namespace

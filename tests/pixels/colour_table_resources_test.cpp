/*
 * Checks loading of colour tables by ID and of 16-bit lookup tables by name from a resource file
 * that the fixture builds in a temporary directory. The builders write big-endian bytes and the
 * tests read native values back, so byte order is covered too. Both loaders replace what the
 * caller's variable holds, and one variable is passed through several loads before it is disposed
 * of once.
 */
#include <gtest/gtest.h>

#include "engine/pixels/colour_tables.h"
#include "platform/big_endian.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "platform/toolkit/resource_fork_writer.h"
#include "support/temporary_home.h"

namespace {
// A colour table resource of `count` entries: entry i has value i and the
// grey 257 * i.
std::string ColourTableResource(int count, int claimed) {
    // The header takes 8 bytes: the seed at 0, two bytes left zero, and at 6 the number of entries
    // less one. Passing a claimed count that differs from count makes a header that disagrees with
    // its data.
    std::vector<uint8_t> bytes(8 + 8 * size_t(count));
    WriteBigEndian32(bytes.data(), 77);
    WriteBigEndian16(bytes.data() + 6, uint16_t(claimed - 1));
    for (int i = 0; i < count; i++)
        for (int field = 0; field < 4; field++)
            WriteBigEndian16(bytes.data() + 8 + 8 * i + 2 * field, uint16_t(field == 0 ? i : 257 * i));
    return std::string(bytes.begin(), bytes.end());
}

std::string LookupResource(uint32_t entries) {
    std::vector<uint8_t> bytes(2 * entries);
    // Values run downwards so that none equals its own index, which tells loaded entries from the
    // ones filled in as identity.
    for (uint32_t i = 0; i < entries; i++) WriteBigEndian16(bytes.data() + 2 * i, uint16_t(0x7FFF - i));
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

class ColourTableResources : public TemporaryHome {
protected:
    int16_t file = 0;
    void SetUp() override {
        // The base fixture has to run first, because root is used for the file path; teardown goes
        // the other way and closes the file before the base cleans up.
        TemporaryHome::SetUp();
        WriteBytes(root + "/app.rsrc", BuildResourceFork({
                                           {FourCC("clut"), 128, std::nullopt, ColourTableResource(16, 16)},
                                           {FourCC("clut"), 129, std::nullopt, ColourTableResource(16, 17)},
                                           {FourCC("tabl"), 1, "Inverse", LookupResource(32768)},
                                           {FourCC("tabl"), 2, "Short", LookupResource(10)},
                                       }));
        ASSERT_EQ(PlatformOpenResourceFile(root + "/app.rsrc", &file), noErr);
    }
    void TearDown() override {
        PlatformCloseResourceFile(file);
        TemporaryHome::TearDown();
    }
};

TEST_F(ColourTableResources, ColourTablesLoadByID) {
    CTabHandle table = GetCTable(8);
    LoadCTable(&table, 128);
    ASSERT_NE(table, nullptr);
    // ctSize is the index of the last entry, so 16 entries give 15.
    EXPECT_EQ((*table)->ctSize, 15);
    EXPECT_EQ((*table)->ctSeed, 77);
    EXPECT_EQ((*table)->ctTable[15].value, 15);
    EXPECT_EQ((*table)->ctTable[15].rgb.green, 257 * 15);
    // A table claiming more entries than it holds is refused; the standard
    // table stands in for ID 8 only.
    LoadCTable(&table, 129);
    EXPECT_EQ(table, nullptr);
    // The file has no table 8, so the standard one with 256 entries is used.
    LoadCTable(&table, 8);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ((*table)->ctSize, 255);
    DisposeCTable(table);
}

TEST_F(ColourTableResources, LookupTablesLoadByName) {
    void* table = nullptr;
    // These are Pascal strings, whose first byte is the length. A name starting with a hex digit,
    // such as A to F, would be swallowed by the \x escape and need splitting.
    const unsigned char inverse[] = "\x07Inverse", shortTable[] = "\x05Short", missing[] = "\x04None";
    LoadLookupTable16(&table, inverse);
    ASSERT_NE(table, nullptr);
    auto* entries = static_cast<const uint16_t*>(table);
    EXPECT_EQ(entries[0], 0x7FFF);
    EXPECT_EQ(entries[32767], 0);
    // Entries past the end of a short resource map to themselves.
    LoadLookupTable16(&table, shortTable);
    // The pointer is fetched again because the load may have replaced the table.
    entries = static_cast<const uint16_t*>(table);
    EXPECT_EQ(entries[9], 0x7FFF - 9);
    EXPECT_EQ(entries[10], 10);
    EXPECT_EQ(entries[32767], 32767);
    std::string text;
    // A missing name ends in a fatal error, and the message must contain the name as plain text
    // without its length byte.
    EXPECT_TRUE(EndsInFatalError([&] { LoadLookupTable16(&table, missing); }, &text));
    EXPECT_NE(text.find("Error:  LoadLookupTable16()\nNone\n"), std::string::npos);
    DisposeLookupTable(&table);
}

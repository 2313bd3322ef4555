// Lookup-table pictures, the colour-table property list and the sine and
// cosine tables, read from a graphics package and Resources folder made for
// each test, and their fatal messages.
#include "game/core/colour_math_tables.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/png_images.h"
#include "game/application_record.h"
#include "game/core/globals.h"
#include "platform/big_endian.h"
#include "platform/toolkit/color_conversions.h"
#include "support/fatal_error.h"
#include "support/kept_data_files.h"
#include "support/temporary_home.h"

namespace {

// Exercises the table loaders against files that each test writes into a temporary application
// folder. SetUp builds a graphics package with a colour-table folder inside it, plus a Resources
// folder, and points the global graphicsFILE at the package. Tests then write a picture, property
// list or raw table there, call a loader, and check the returned memory or the fatal text. The
// sine and cosine values are the exception: they come from the build folder's sample data.
class ColourMathTables : public TemporaryHome {
protected:
    KeptDataFiles kept;
    std::string tables, resources;

    // The base SetUp has to come first, because the paths below are built from its application
    // folder.
    void SetUp() override {
        TemporaryHome::SetUp();
        SetupApplicationRecord();
        graphicsFILE.ref.path = app + "/RU3 Graphics.ru3data";
        tables = graphicsFILE.ref.path + "/Color Tables";
        resources = app + "/Resources";
        // The list runs from parent to child: the package folder must exist before the
        // colour-table folder inside it.
        for (const std::string& folder : {graphicsFILE.ref.path, tables, resources}) MakeFolder(folder);
    }

    // A 256 x 128 picture whose pixel i carries the 5-5-5 colour i, with
    // pixel `at` replaced by `colour` (RGBA).
    void WriteIdentityPicture(const std::string& name, int at = -1, const uint8_t* colour = nullptr) {
        std::vector<uint8_t> rgba(256 * 128 * 4);
        for (int i = 0; i < 256 * 128; i++) {
            // Bits 10 to 14 of the index are red, 5 to 9 green and 0 to 4 blue, so the 32768
            // pixels cover each 5-5-5 colour once.
            const uint8_t channels[3] = {uint8_t((i >> 10) & 31), uint8_t((i >> 5) & 31), uint8_t(i & 31)};
            // Widens 5 bits to 8 by repeating the top bits: 31 becomes 255 and 16 becomes 132.
            // Dropping the low three bits gives the 5-bit value back, so the loader can recover i
            // exactly.
            for (int c = 0; c < 3; c++) rgba[size_t(i) * 4 + size_t(c)] = uint8_t(channels[c] << 3 | channels[c] >> 2);
            rgba[size_t(i) * 4 + 3] = i == at ? 0 : 255;  // alpha is ignored
            // With the default of -1 no index matches, so the null colour is not read.
            if (i == at) std::copy(colour, colour + 3, rgba.begin() + i * 4);
        }
        ASSERT_TRUE(SavePNG((tables + "/" + name + ".png").c_str(), rgba.data(), 256, 128, 0, nullptr, 0));
    }

    // The body is a plain function pointer, so a lambda passed here cannot capture anything. An
    // empty result can mean that the body returned normally; ended tells the two apart.
    static std::string Fatal(void (*body)(), bool* ended = nullptr) {
        std::string text;
        const bool fatal = EndsInFatalError(body, &text);
        if (ended) *ended = fatal;
        return fatal ? text : "";
    }
};

TEST_F(ColourMathTables, LookupPictureGivesOneEntryPerPixelRowByRow) {
    const uint8_t red[3] = {255, 0, 0};
    // Column 5 of row 2 is entry 517. A loader that walked the picture by columns would put the
    // red elsewhere.
    WriteIdentityPicture("Fire Table", 2 * 256 + 5, red);
    uint16_t* table = nullptr;
    LoadColorTableRU3(&table, "Fire Table");
    ASSERT_NE(table, nullptr);
    // Full red is 31 << 10; the identity value here would have been 517.
    EXPECT_EQ(table[517], 0x7C00);
    for (int i = 0; i < 32768; i++) {
        if (i == 517) continue;
        ASSERT_EQ(table[i], i) << i;
    }

    // An existing table is filled in place.
    uint16_t* kept = table;
    WriteIdentityPicture("Stone Table");
    LoadColorTableRU3(&table, "Stone Table");
    EXPECT_EQ(table, kept);
    EXPECT_EQ(table[517], 517);
    // The dispose call takes the address of an untyped pointer, so the address is copied first.
    void* untyped = table;
    DisposeLookupTable(&untyped);
}

TEST_F(ColourMathTables, ColourTableReadsItsEntriesAndKeepsTheLow16Bits) {
    // ctSize is the last index, not the count: 1 means entries 0 and 1. The list also holds an
    // entry 2, to show that the size sets the limit.
    WriteFile(tables + "/Two.plist",
              "<dict><key>ctSeed</key><integer>77</integer><key>ctFlags</key><integer>-32768</integer>"
              "<key>ctSize</key><integer>1</integer><key>ctTable</key><dict>"
              "<key>rgb 0</key><dict><key>Red</key><integer>-1</integer><key>Green</key><integer>65535</integer>"
              "<key>Blue</key><integer>0</integer></dict><key>value 0</key><integer>3</integer>"
              "<key>value 1</key><integer>9</integer>"
              "<key>rgb 1</key><dict><key>Red</key><integer>1</integer><key>Green</key><integer>2</integer>"
              "<key>Blue</key><integer>4</integer></dict><key>rgb 2</key><dict><key>Red</key><integer>5</integer>"
              "</dict></dict></dict>");
    CTabHandle clut = nullptr;
    LoadCLUTVT3(&clut, "Two");
    ASSERT_NE(clut, nullptr);
    const ColorTable& read = **clut;
    EXPECT_EQ(read.ctSeed, 77);
    EXPECT_EQ(read.ctFlags, -32768);
    EXPECT_EQ(read.ctSize, 1);
    // The file's -1 and 65535 share the same low 16 bits, so both read as 65535.
    EXPECT_EQ(read.ctTable[0].rgb.red, 65535);
    EXPECT_EQ(read.ctTable[0].rgb.green, 65535);
    EXPECT_EQ(read.ctTable[0].value, 3);
    EXPECT_EQ(read.ctTable[1].rgb.blue, 4);
    EXPECT_EQ(read.ctTable[1].value, 9);
    EXPECT_EQ(read.ctTable[2].rgb.red, 0);  // past the size: not read
    DisposeCTable(clut);
}

TEST_F(ColourMathTables, WrittenColourTableReadsBackTheSame) {
    ColorTable written{};
    written.ctSeed = -5;
    written.ctSize = 255;
    // Values run down while indexes run up, so mixing the two would show. Red reaches 65535 at
    // entry 255, since 255 * 257 = 65535.
    for (int16_t i = 0; i < 256; i++) written.ctTable[i] = {int16_t(255 - i), {uint16_t(i * 257), 65535, 1}};
    ColorTable* pointer = &written;
    FileClass folder;
    folder.ref.path = tables;
    ASSERT_EQ(ExportCLUT(&pointer, "All", &folder), 0);
    // A channel of 65535 is written as a signed 16-bit number. No other field here is -1, as the
    // seed is -5.
    EXPECT_NE(ReadFile(tables + "/All.plist").find("<integer>-1</integer>"), std::string::npos);
    CTabHandle clut = nullptr;
    LoadCLUTVT3(&clut, "All");
    // Compares the whole structure, so fields left at zero must come back as zero too.
    EXPECT_EQ(std::memcmp(*clut, &written, sizeof written), 0);
    DisposeCTable(clut);
}

TEST_F(ColourMathTables, MathTablesReadBigEndianAndReplaceTheOldBlock) {
    std::string bytes(1440, '\0');
    for (int a = 0; a < 360; a++)
        WriteBigEndian32(reinterpret_cast<uint8_t*>(bytes.data()) + a * 4, uint32_t(a == 270 ? -256 : a * 1000));
    WriteFile(resources + "/SIN Table 360", bytes);
    int32_t* table = new int32_t[360]{};
    LoadMathTable(&table, "SIN Table 360");
    EXPECT_EQ(table[1], 1000);
    EXPECT_EQ(table[359], 359000);
    EXPECT_EQ(table[270], -256);
    delete[] table;
}

TEST_F(ColourMathTables, SampleDataSinesAndCosinesAreScaledBy256) {
    PlatformUserFolders folders = PlatformGetUserFolders();
    folders.executableFolder = BuildFolder();
    PlatformSetUserFolders(folders);
    LoadMathTable(&cos360, "COS Table 360");
    LoadMathTable(&sin360, "SIN Table 360");
    EXPECT_EQ(cos360[0], 256);
    EXPECT_EQ(cos360[180], -256);
    EXPECT_EQ(sin360[90], 256);
    EXPECT_EQ(sin360[270], -256);
    EXPECT_EQ(sin360[30], 128);
}

// Each missing or damaged table ends the program with its own message.
TEST_F(ColourMathTables, MissingOrDamagedTablesAreFatalWithTheirMessages) {
    struct Case {
        const char* expected;
        void (*body)();
    };
    const Case missing[] = {
        {"Color table is missing:\nFire Table", [] { uint16_t* t = nullptr; LoadColorTableRU3(&t, "Fire Table"); }},
        {"Couldn't find the CLUT:\nShadows CLUT", [] { CTabHandle c = nullptr; LoadCLUTVT3(&c, "Shadows CLUT"); }},
        {"The CLUT is damaged:\nHuge", [] { CTabHandle c = nullptr; LoadCLUTVT3(&c, "Huge"); }},
        {"The CLUT is damaged:\nNegative", [] { CTabHandle c = nullptr; LoadCLUTVT3(&c, "Negative"); }},
        {"Math table is missing:\nCOS Table 360", [] { int32_t* t = nullptr; LoadMathTable(&t, "COS Table 360"); }},
        {"Math table is missing:\nSIN Table 360", [] { int32_t* t = nullptr; LoadMathTable(&t, "SIN Table 360"); }},
    };
    WriteFile(tables + "/Huge.plist", "<dict><key>ctSize</key><integer>256</integer></dict>");
    WriteFile(tables + "/Negative.plist", "<dict><key>ctSize</key><integer>-1</integer></dict>");
    WriteFile(resources + "/SIN Table 360", std::string(1439, '\1'));  // one byte short
    for (const Case& c : missing) {
        bool ended = false;
        const std::string text = Fatal(c.body, &ended);
        EXPECT_TRUE(ended) << c.expected;
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }

    std::filesystem::remove_all(tables);
    bool ended = false;
    const std::string text = Fatal([] { CTabHandle c = nullptr; LoadCLUTVT3(&c, "Shadows CLUT"); }, &ended);
    EXPECT_TRUE(ended);
    EXPECT_NE(text.find("Couldn't find the CLUT folder."), std::string::npos) << text;
}

}  // namespace

/*
 * Generates the colour lookup pictures, the shadow palette and the sine and cosine tables in the
 * data folder, then proves them by loading them through the game's own loaders. Writing has to
 * come before checking, as the check reads the files from disk. Both steps compute the lookup and
 * palette values with the same functions, so a mismatch points to saving or loading. Failures are
 * appended as lines to the caller's string and the work goes on, so one run can report several.
 */
#include "colour_math_tables.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/memory.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/png_images.h"
#include "game/core/colour_math_tables.h"
#include "game/core/globals.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/user_folders.h"

namespace {

// A lookup picture: identity when saturation is 0, else every colour pulled
// to the hue.
struct LookupPicture {
    // Has no extension: the writer adds ".png", while the loader is given the bare name.
    const char* name;
    uint16_t hue;
    // This alone selects identity. A hue of 0 with full saturation, as in "Laser Table", is still
    // a tint.
    int32_t saturation;
};

constexpr LookupPicture kLookupPictures[] = {
    {"Fire Table", 4000, 60000},     {"Shield Table", 40000, 40000},    {"Armor Table", 50000, 40000},
    {"Laser Table", 0, 65535},       {"Stone Table", 0, 0},             {"Teleport Table", 32000, 50000},
    {"Dirt Table", 5000, 40000},     {"Snakes Table", 20000, 50000},    {"BK Guards Table", 0, 0},
    {"Orb Table", 10000, 65535},     {"Bomb Mutant Table", 25000, 30000},
};

// 256 times 128 is 32768, one entry for every colour of 5 bits a channel.
constexpr int32_t kLookupWidth = 256, kLookupHeight = 128;
constexpr int32_t kShadowColours = kSampleShadowColours;

// The package name is spelled again in DataFolderInUse; the two must agree or the check looks in
// another folder.
std::string ColourTablesFolder(const std::string& dataFolder) {
    return dataFolder + "/RU3 Graphics.ru3data/Color Tables";
}
std::string ResourcesFolder(const std::string& dataFolder) { return dataFolder + "/Resources"; }

std::vector<uint16_t> LookupEntries(const LookupPicture& picture) {
    void* table = nullptr;
    NewLookupTable(&table);
    if (picture.saturation != 0) MakeHueTable3(table, picture.hue, picture.saturation, 65535, 100);
    const auto* entries = static_cast<const uint16_t*>(table);
    // The entries are copied out first because the table is released before the function returns.
    std::vector<uint16_t> copy(entries, entries + kLookupWidth * kLookupHeight);
    DisposeLookupTable(&table);
    return copy;
}

// Repeats the top bits in the low ones so that the full range is reached: 31 becomes 255, 16
// becomes 132 and 0 stays 0. Dropping the low three bits gives the 5-bit value back exactly.
uint8_t Expand5(uint16_t channel) { return uint8_t((channel << 3) | (channel >> 2)); }

bool WriteLookupPicture(const std::string& path, const std::vector<uint16_t>& entries) {
    std::vector<uint8_t> rgba(entries.size() * 4);
    for (size_t i = 0; i < entries.size(); i++) {
        // An entry holds red in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. Entry i becomes
        // pixel i, so the order of the pixels is the index of the table.
        rgba[i * 4] = Expand5((entries[i] >> 10) & 31);
        rgba[i * 4 + 1] = Expand5((entries[i] >> 5) & 31);
        rgba[i * 4 + 2] = Expand5(entries[i] & 31);
        rgba[i * 4 + 3] = 255;
    }
    return SavePNG(path.c_str(), rgba.data(), kLookupWidth, kLookupHeight, 0, nullptr, 0);
}

}  // namespace

// 31 dark, slightly green-blue colours, distinct at 5 bits a channel, none
// black; the sample art uses them only in its shadow pieces.
ColorTable SampleShadowColours() {
    ColorTable colours{};
    // By the QuickDraw convention this is the last index, not the count.
    colours.ctSize = kShadowColours - 1;
    for (int16_t i = 0; i < kShadowColours; i++) {
        const uint16_t level = uint16_t(i + 1);
        // 2114 is one 5-bit step on the 16-bit scale, and 31 steps give 65534, which still fits.
        // Level 1 gives 0, 2114, 2114 and level 31 gives 14798, 33824, 65534. Blue rises with
        // every level, which keeps the colours distinct.
        colours.ctTable[i] = {i, {uint16_t((level / 4) * 2114), uint16_t(((level + 1) / 2) * 2114),
                                  uint16_t(level * 2114)}};
    }
    return colours;
}

// Packs the high byte of each channel as 0xRRGGBB, so index 0 gives 0x000808. The index is not
// checked and must lie from 0 to 30.
uint32_t SampleShadowRGB(int index) {
    const RGBColor rgb = SampleShadowColours().ctTable[index].rgb;
    return uint32_t(rgb.red >> 8) << 16 | uint32_t(rgb.green >> 8) << 8 | uint32_t(rgb.blue >> 8);
}

namespace {

// The index is the angle in degrees and the values are scaled by 256. Rounding matters: the sine
// of 30 degrees may come out just under a half, and truncation would then store 127 instead of
// 128.
std::vector<int32_t> MathTable(double (*function)(double)) {
    std::vector<int32_t> table(kMathTableEntries);
    for (int32_t a = 0; a < kMathTableEntries; a++)
        table[size_t(a)] = int32_t(std::lround(256.0 * function(a * M_PI / 180.0)));
    return table;
}

// The program's loaders look in the executable's folder and the graphics
// package; point both at the data folder while checking.
struct DataFolderInUse {
    // Initialised before the constructor's body runs, so it holds the folders as they were before
    // the change.
    PlatformUserFolders saved = PlatformGetUserFolders();
    explicit DataFolderInUse(const std::string& dataFolder) {
        PlatformUserFolders folders = saved;
        folders.executableFolder = dataFolder;
        PlatformSetUserFolders(folders);
        graphicsFILE.ref.path = dataFolder + "/RU3 Graphics.ru3data";
    }
    ~DataFolderInUse() { PlatformSetUserFolders(saved); }
};

}  // namespace

void WriteColourMathTables(const std::string& dataFolder, std::string* problems) {
    // With an error code the folder calls do not throw; a folder that could not be made shows up
    // through the writes that follow.
    std::error_code failure;
    std::filesystem::create_directories(ColourTablesFolder(dataFolder), failure);
    std::filesystem::create_directories(ResourcesFolder(dataFolder), failure);
    for (const LookupPicture& picture : kLookupPictures)
        if (!WriteLookupPicture(ColourTablesFolder(dataFolder) + "/" + picture.name + ".png", LookupEntries(picture)))
            *problems += std::string("\"") + picture.name + ".png\" was not written\n";

    ColorTable shadows = SampleShadowColours();
    // ExportCLUT takes a handle, a pointer to a pointer, so the local table needs this extra
    // variable.
    ColorTable* shadowsPointer = &shadows;
    FileClass folder;
    folder.ref.path = ColourTablesFolder(dataFolder);
    if (ExportCLUT(&shadowsPointer, "Shadows CLUT", &folder) != 0) *problems += "\"Shadows CLUT.plist\" was not written\n";

    folder.ref.path = ResourcesFolder(dataFolder);
    // The temporary vector lives until its export call has returned. If the cosines fail the sines
    // are not tried, and one message covers both.
    if (ExportMathTable(MathTable(std::cos).data(), "COS Table 360", &folder) != 0 ||
        ExportMathTable(MathTable(std::sin).data(), "SIN Table 360", &folder) != 0)
        *problems += "the sine and cosine tables were not written\n";
}

void CheckColourMathTables(const std::string& dataFolder, std::string* problems) {
    // Has to stand before the first load, since it points the loaders at the data folder.
    DataFolderInUse inUse(dataFolder);
    for (const LookupPicture& picture : kLookupPictures) {
        uint16_t* table = nullptr;
        LoadColorTableRU3(&table, picture.name);
        const std::vector<uint16_t> expected = LookupEntries(picture);
        // Compares as many entries as are expected, so the loaded table must hold at least 32768.
        if (!std::equal(expected.begin(), expected.end(), table))
            *problems += std::string("\"") + picture.name + "\" reads back as another table\n";
        void* untyped = table;
        DisposeLookupTable(&untyped);
    }

    CTabHandle shadows = nullptr;
    LoadCLUTVT3(&shadows, "Shadows CLUT");
    const ColorTable expected = SampleShadowColours();
    bool same = (*shadows)->ctSize == expected.ctSize;
    // Stops at the first difference, and reads no colours at all when the sizes already differ.
    for (int32_t i = 0; same && i < kShadowColours; i++) {
        const ColorSpec &read = (*shadows)->ctTable[i], &written = expected.ctTable[i];
        same = read.value == written.value && read.rgb.red == written.rgb.red &&
               read.rgb.green == written.rgb.green && read.rgb.blue == written.rgb.blue;
    }
    if (!same) *problems += "\"Shadows CLUT\" reads back with other colours\n";
    DisposeCTable(shadows);

    int32_t* cosines = nullptr;
    int32_t* sines = nullptr;
    LoadMathTable(&cosines, "COS Table 360");
    LoadMathTable(&sines, "SIN Table 360");
    // These samples catch swapped tables, a wrong scale and a lost sign: a sine table in the
    // cosines' place would start with 0.
    if (cosines[0] != 256 || sines[90] != 256 || sines[270] != -256)
        *problems += "the sine and cosine tables read back wrong\n";
    delete[] cosines;
    delete[] sines;
}

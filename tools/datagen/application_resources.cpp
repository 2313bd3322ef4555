#include "application_resources.h"

#include <filesystem>

#include "engine/gl/freetype_text.h"
#include "engine/pixels/colour_tables.h"
#include "expect.h"
#include "platform/big_endian.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/toolkit/resource_files.h"
#include "platform/toolkit/resource_fork_writer.h"

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

struct GameFont {
    const char* name;  // what the game asks for, saved with ".ttf"
    const char* face;  // the free face standing in for it
};

constexpr GameFont kFonts[] = {
    {"BlackwoodZorozu", "DejaVuSerif-Bold.ttf"},        {"Corsiva", "DejaVuSerif-Italic.ttf"},
    {"Gill Sans Bold", "DejaVuSans-Bold.ttf"},          {"BlackChancery", "DejaVuSerif.ttf"},
    {"BlackChancery-Italic", "DejaVuSerif-Italic.ttf"},
};

// The main table (128) is the standard 8-bit table with sixteen grays at
// the game's gray indexes (0, 32, ... 224 light to mid, 31, 63, ... 255 mid
// to black), which the clock hands and threads are drawn in; the table the
// brightness tables are built from (133) is the standard one.
constexpr int16_t kMainColourTable = 128, kBrightnessColourTable = 133;
constexpr int16_t kColourTables[] = {kMainColourTable, kBrightnessColourTable};

std::string FontsFolder(const std::string& dataFolder) { return dataFolder + "/Resources/Fonts"; }
std::string ResourceFile(const std::string& dataFolder) {
    return dataFolder + "/Resources/Duravu to Vantrel.rsrc";
}

// A 'clut' resource: seed, flags, the number of entries less one, then each
// entry's value and red, green and blue, all big-endian.
std::string ColourTableResource(const ColorTable& table) {
    std::string bytes(8 + 8 * size_t(table.ctSize + 1), '\0');
    auto* out = reinterpret_cast<uint8_t*>(bytes.data());
    WriteBigEndian32(out, uint32_t(table.ctSeed));
    WriteBigEndian16(out + 4, uint16_t(table.ctFlags));
    WriteBigEndian16(out + 6, uint16_t(table.ctSize));
    for (int i = 0; i <= table.ctSize; i++) {
        uint8_t* entry = out + 8 + 8 * i;
        WriteBigEndian16(entry, uint16_t(table.ctTable[i].value));
        WriteBigEndian16(entry + 2, table.ctTable[i].rgb.red);
        WriteBigEndian16(entry + 4, table.ctTable[i].rgb.green);
        WriteBigEndian16(entry + 6, table.ctTable[i].rgb.blue);
    }
    return bytes;
}

// The table written under that id.
CTabHandle SampleColourTable(int16_t id) {
    CTabHandle table = GetCTable(8);
    if (id != kMainColourTable) return table;
    for (int i = 0; i < 16; i++) {
        const int index = (i % 8) * 32 + (i > 7 ? 31 : 0);
        const auto level = uint16_t(0xFFFF - i * 0x1111);
        (*table)->ctTable[index].rgb = RGBColor{level, level, level};
    }
    return table;
}

}  // namespace

void WriteApplicationResources(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    std::filesystem::create_directories(FontsFolder(dataFolder), failure);
    for (const GameFont& font : kFonts) {
        std::filesystem::copy_file(std::string(kDejaVu) + font.face,
                                   FontsFolder(dataFolder) + "/" + font.name + ".ttf",
                                   std::filesystem::copy_options::overwrite_existing, failure);
        if (failure) *problems += std::string("could not copy the face of \"") + font.name + "\"\n";
    }

    std::vector<ResourceToWrite> resources;
    for (int16_t id : kColourTables) {
        CTabHandle table = SampleColourTable(id);
        resources.push_back({FourCC("clut"), id, std::nullopt, ColourTableResource(**table)});
        DisposeCTable(table);
    }
    if (!WriteBytes(ResourceFile(dataFolder), BuildResourceFork(resources)))
        *problems += "could not write \"" + ResourceFile(dataFolder) + "\"\n";
}

void CheckApplicationResources(const std::string& dataFolder, std::string* problems) {
    for (const GameFont& font : kFonts)
        if (!LoadFont((FontsFolder(dataFolder) + "/" + font.name + ".ttf").c_str()))
            *problems += std::string("the font \"") + font.name + "\" does not open\n";

    int16_t file = 0;
    if (PlatformOpenResourceFile(ResourceFile(dataFolder), &file) != 0) {
        *problems += '"' + ResourceFile(dataFolder) + "\" does not open\n";
        return;
    }
    for (int16_t id : kColourTables) {
        CTabHandle expected = SampleColourTable(id);
        CTabHandle read = nullptr;
        LoadCTable(&read, id);
        const std::string where = "'clut' " + std::to_string(id);
        Expect(problems, where, " size", read ? int((*read)->ctSize) : -1, int((*expected)->ctSize));
        for (int i = 0; read && i <= (*read)->ctSize; i++)
            Expect(problems, where + " entry " + std::to_string(i), " red", (*read)->ctTable[i].rgb.red,
                   (*expected)->ctTable[i].rgb.red);
        DisposeCTable(read);
        DisposeCTable(expected);
    }
    PlatformCloseResourceFile(file);
}

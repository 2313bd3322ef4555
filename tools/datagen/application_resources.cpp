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

// Both tables are the standard 8-bit table.
constexpr int16_t kColourTables[] = {128, 133};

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

    CTabHandle standard = GetCTable(8);
    std::vector<ResourceToWrite> resources;
    for (int16_t id : kColourTables)
        resources.push_back({FourCC("clut"), id, std::nullopt, ColourTableResource(**standard)});
    DisposeCTable(standard);
    if (!WriteBytes(ResourceFile(dataFolder), BuildResourceFork(resources)))
        *problems += "could not write \"" + ResourceFile(dataFolder) + "\"\n";
}

void CheckApplicationResources(const std::string& dataFolder, std::string* problems) {
    for (const GameFont& font : kFonts)
        if (!LoadFont((FontsFolder(dataFolder) + "/" + font.name + ".ttf").c_str()))
            *problems += std::string("the font \"") + font.name + "\" does not open\n";

    int16_t file = 0;
    if (PlatformOpenResourceFile(ResourceFile(dataFolder), &file) != 0) {
        *problems += "\"" + ResourceFile(dataFolder) + "\" does not open\n";
        return;
    }
    CTabHandle standard = GetCTable(8);
    for (int16_t id : kColourTables) {
        CTabHandle read = nullptr;
        LoadCTable(&read, id);
        const std::string where = "'clut' " + std::to_string(id);
        Expect(problems, where, " size", read ? int((*read)->ctSize) : -1, int((*standard)->ctSize));
        for (int i = 0; read && i <= (*read)->ctSize; i++)
            Expect(problems, where + " entry " + std::to_string(i), " red", (*read)->ctTable[i].rgb.red,
                   (*standard)->ctTable[i].rgb.red);
        DisposeCTable(read);
    }
    DisposeCTable(standard);
    PlatformCloseResourceFile(file);
}

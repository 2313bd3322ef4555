/*
 * Loads colour tables from PNG images, CLUTs from property lists and math tables from raw
 * big-endian 32-bit integers, and writes the last two back out. The loaders hand their table over
 * through the caller's pointer and report failure with ErrorDialog, while the exporters show
 * nothing and return a nonzero result. EntryKey names the entries for both reading and writing, so
 * an exported CLUT has the layout ReadCLUTTree expects.
 */
#include "game/core/colour_math_tables.h"

#include <cstdio>
#include <string>

#include "engine/core/errors.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/pixels/colour_tables.h"
#include "game/core/globals.h"
#include "platform/big_endian.h"
#include "platform/result_codes.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/file_forks.h"

int32_t* cos360 = nullptr;
int32_t* sin360 = nullptr;

namespace {

constexpr size_t kMathTableBytes = size_t(kMathTableEntries) * 4;

// The keys of entry i inside "ctTable": the word, one space, i in decimal.
std::string EntryKey(const char* word, int32_t i) { return std::string(word) + " " + std::to_string(i); }

}  // namespace

void LoadColorTableRU3(uint16_t** table, const char* name) {
    const std::string path = PathOfFSRef(&graphicsFILE.ref) + "/Color Tables/" + name + ".png";
    // The PNG loader takes a void pointer's address, so the table goes through a local of that
    // type and is stored back before the result is checked.
    void* entries = *table;
    const int16_t result = LoadLookupTable_PNG(&entries, path.c_str());
    *table = static_cast<uint16_t*>(entries);
    if (result != 0) ErrorDialog("Color table is missing:", name, 0, 1);
}

bool ReadCLUTTree(PlistTag* root, ColorTable* clut) {
    int16_t size = 0;
    root->GetShort("ctSize", &size, 0);
    // ctSize is the last index, not the count: 255 means 256 entries. The check comes before clut
    // is touched and bounds the loop below.
    if (size < 0 || size > 255) return false;
    root->GetNumber("ctSeed", &clut->ctSeed, 0);
    root->GetShort("ctFlags", &clut->ctFlags, 0);
    clut->ctSize = size;
    PlistTag* entries = root->FindDictionary("ctTable", 0);
    // A missing ctTable is not treated as damage; the entries simply stay as the caller prepared
    // them.
    if (!entries) return true;
    for (int32_t i = 0; i <= size; i++) {
        ColorSpec& entry = clut->ctTable[i];
        // An entry without its rgb dictionary keeps its colour, but its value is still read.
        if (PlistTag* rgb = entries->FindDictionary(EntryKey("rgb", i).c_str(), 0)) {
            // 16-bit channels keep the low 16 bits: -1 reads as 65535.
            int16_t channel[3] = {};
            rgb->GetShort("Red", &channel[0], 0);
            rgb->GetShort("Green", &channel[1], 0);
            rgb->GetShort("Blue", &channel[2], 0);
            entry.rgb = {uint16_t(channel[0]), uint16_t(channel[1]), uint16_t(channel[2])};
        }
        entries->GetShort(EntryKey("value", i).c_str(), &entry.value, 0);
    }
    return true;
}

void LoadCLUTVT3(CTabHandle* clut, const char* name) {
    FileClass folder, file;
    if (FindFile(&folder, "Color Tables", &graphicsFILE) != noErr)
        ErrorDialog("Couldn't find the CLUT folder.", "", 0, 1);
    if (FindFile(&file, (std::string(name) + ".plist").c_str(), &folder) != noErr)
        ErrorDialog("Couldn't find the CLUT:", name, 0, 1);

    PlistTag root;
    FILE* stream = PlatformOpenRegularStream(file.ref.path);
    const bool parsed = stream && root.LoadFile(stream) == 0;
    if (stream) std::fclose(stream);
    // Starts zeroed, so colours absent from the file come out as 0.
    auto* table = new ColorTable{};
    const bool read = parsed && ReadCLUTTree(&root, table);
    // ReadCLUTTree has copied the numbers out by now, so the tree can go whether or not it
    // succeeded.
    root.DeleteChildren();
    // On failure *clut keeps its former value.
    if (!read) {
        delete table;
        ErrorDialog("The CLUT is damaged:", name, 0, 1);
        return;
    }
    *clut = new ColorTable*(table);
}

void LoadMathTable(int32_t** table, const char* name) {
    const std::string path = GetResourcesPath() + PathStr() + name;
    uint8_t bytes[kMathTableBytes];
    FILE* stream = PlatformOpenRegularStream(path);
    // A file that is too short counts as missing; bytes beyond the table's size are ignored.
    const bool read = stream && std::fread(bytes, 1, sizeof bytes, stream) == sizeof bytes;
    if (stream) std::fclose(stream);
    if (!read) {
        ErrorDialog("Math table is missing:", name, 0, 1);
        return;
    }
    // The old table is freed only after a complete read, so a failed load leaves it usable. On a
    // first load the pointer is null and delete[] does nothing.
    delete[] *table;
    *table = new int32_t[kMathTableEntries];
    // Assembling each number from its bytes makes the result independent of the machine's byte
    // order: 00 00 01 00 gives 256.
    for (int32_t i = 0; i < kMathTableEntries; i++) (*table)[i] = int32_t(ReadBigEndian32(bytes + i * 4));
}

int16_t ExportCLUT(CTabHandle clut, const char* name, FileClass* folder) {
    const ColorTable& colours = **clut;
    PlistTag root;
    root.NewLong("ctSeed", colours.ctSeed);
    root.NewShort("ctFlags", colours.ctFlags);
    root.NewShort("ctSize", colours.ctSize);
    PlistTag* entries = root.NewDictionary("ctTable");
    // The second test holds the loop to 256 entries even if ctSize is larger.
    for (int32_t i = 0; i <= colours.ctSize && i < 256; i++) {
        const ColorSpec& entry = colours.ctTable[i];
        PlistTag* rgb = entries->NewDictionary(EntryKey("rgb", i).c_str());
        // Channels above 32767 are written as negative numbers, 65535 as -1, and ReadCLUTTree's
        // cast to unsigned restores them.
        rgb->NewShort("Red", int16_t(entry.rgb.red));
        rgb->NewShort("Green", int16_t(entry.rgb.green));
        rgb->NewShort("Blue", int16_t(entry.rgb.blue));
        entries->NewShort(EntryKey("value", i).c_str(), entry.value);
    }
    FILE* stream = std::fopen((folder->ref.path + PathStr() + name + ".plist").c_str(), "wb");
    OSErr result = stream ? root.SaveFile(stream) : OSErr(-1);
    // Buffered data may reach the disk only on closing, so a failed close counts as a failed
    // export.
    if (stream && std::fclose(stream) != 0) result = -1;
    root.DeleteChildren();
    return result;
}

int16_t ExportMathTable(const int32_t* table, const char* name, FileClass* folder) {
    uint8_t bytes[kMathTableBytes];
    for (int32_t i = 0; i < kMathTableEntries; i++) WriteBigEndian32(bytes + i * 4, uint32_t(table[i]));
    const std::string path = folder->ref.path + PathStr() + name;
    FILE* stream = std::fopen(path.c_str(), "wb");
    if (!stream) return -1;
    const bool written = std::fwrite(bytes, 1, sizeof bytes, stream) == sizeof bytes;
    // The close comes first in the condition, so the stream is closed even after a short write.
    return std::fclose(stream) == 0 && written ? 0 : -1;
}

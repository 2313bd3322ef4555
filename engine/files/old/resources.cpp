/*
 * Loads resources into engine blocks and turns failed lookups into messages. A lookup fills a
 * PlatformResource that points at the data and its entry; LoadData copies the bytes, so the caller
 * owns the block and frees it with JX_DisposePtr. LoadData and LoadTable_Long read their options
 * from dataPARAMS, reset it at once and, on success, leave the file that answered in homeResFile.
 * LoadData_Name and LoadData_ID are front ends that settle which key LoadData searches by.
 */
#include "engine/files/old/resources.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/files/failure_words.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"
#include "engine/files/old/old_file_texts.h"
#include "engine/files/old/open_files_old.h"
#include "platform/big_endian.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"

DataParams dataPARAMS;

namespace {
constexpr int16_t kFirstID = 128;
constexpr char kMemoryError[] = "Sorry, a memory error has occured.";

// Appends a C string with the short-string rule: a piece that would take the
// string past 31 characters is not appended.
void AddText(const char* text, StringPtr line) {
    Str255 piece;
    CToPStr(text, piece);
    AddString(piece, line);
}

// The type's four characters, four spaces and the quoted name, or "#" and
// the ID: how a missing resource is named in a detail line.
void NameResource(OSType type, ConstStringPtr name, const int16_t* id, StringPtr line) {
    // `id` is read when `name` is nil, so one of the two must be given.
    GetStringFromCode(line, type);
    if (name) {
        AddText("    \"", line);
        // The line holds 9 characters here, so a name of up to 22 fits; one of 23 would make 32
        // and is left out, and the quotes then stand empty.
        AddString(name, line);
        AddText("\"", line);
    } else {
        AddText("    #", line);
        AddNumToString(*id, line);
    }
}

void ReportMissing(OSErr code, OSType type, ConstStringPtr name, const int16_t* id) {
    if (code == resNotFound) {
        Str31 detail;
        NameResource(type, name, id, detail);
        // ReportResError asks the platform for its last error again, so no other resource call may
        // come between the failed lookup and this one.
        ReportResError(detail);
    } else if (code == kUnknownResourceError) {
        Str31 typeText;
        GetStringFromCode(typeText, type);
        std::string what =
            '\'' + TextOf(typeText) + "' resource " + (name ? '"' + TextOf(name) + '"' : std::to_string(*id));
        ErrorDialog(("Unknown resource error.  Failed to load " + what + ".").c_str(), "LoadData()", 0, 1);
    } else {
        ErrorDialog(kMemoryError, "LoadData()", 0, 1);
    }
}

// A new zeroed engine block holding a copy of the bytes; fatal when memory
// runs out.
void* CopyToNewBlock(const uint8_t* data, uint32_t size, const char* caller) {
    void* block = JX_NewPtr(size);
    if (!block) {
        ErrorDialog(kMemoryError, caller, 0, 1);
        return nullptr;
    }
    // An empty resource may have no data pointer, and memcpy must not be given a null one even for
    // 0 bytes.
    if (size) std::memcpy(block, data, size);
    return block;
}
}  // namespace

// reportErrors goes back to 1, so a caller that wants a code instead of a fatal message has to
// clear it before each load, not once.
DataParams& DataParams::Reset() {
    searchAll = 0;
    reportErrors = 1;
    center = 0;
    h = 0;
    v = 0;
    return *this;
}

int16_t LoadData(void** block, OSType type, StringPtr name, int16_t* id, int32_t* size) {
    // Copied before the reset, which runs ahead of the early returns so that a failed call does
    // not pass its options on to the next one.
    const Boolean searchAll = dataPARAMS.searchAll, report = dataPARAMS.reportErrors;
    dataPARAMS.Reset();
    const bool byName = name && name[0] != 0;
    PlatformResource found{};
    OSErr code;
    if (byName) {
        code = PlatformGetNamedResource(type, TextOf(name), searchAll, &found);
    } else {
        // LoadData_Name passes no ID address, so an empty name given to it ends here with 0 and
        // *block untouched.
        if (!id) return 0;
        if (*id == 0) {
            if (report) ErrorDialog("No name or ID was specified for loading.", "LoadData()", 0, 1);
            return -1;
        }
        code = PlatformGetResource(type, *id, searchAll, &found);
    }
    if (code != noErr) {
        // The platform's last error replaces the lookup's own result. If it is 0 although the
        // lookup failed, kUnknownResourceError keeps the failure from being returned as success.
        code = PlatformResourceError();
        if (code == noErr) code = kUnknownResourceError;
        if (report) ReportMissing(code, type, byName ? name : nullptr, id);
        return code;
    }
    if (name && name[0] == 0) {
        // With searchAll the resource may lie in a file other than the current one; later lookups
        // then start from that file, while curFile_OLD stays the same.
        PlatformUseResourceFile(found.homeFile);
        name[0] = uint8_t(found.entry->name.size());
        std::memcpy(name + 1, found.entry->name.data(), found.entry->name.size());
    }
    if (id) {
        PlatformUseResourceFile(found.homeFile);
        *id = found.entry->id;
    }
    if (!block) {
        ErrorDialog("Tried to pass nil for thePtr to LoadData!", "", 0, 1);
        return paramErr;
    }
    // *block must be nil or an engine block, since it is freed here. A failed lookup returns
    // earlier and leaves the old block in place.
    JX_DisposePtr(*block);
    *block = CopyToNewBlock(found.data, found.entry->dataSize, "LoadData()");
    if (!*block) return memFullErr;
    if (size) *size = int32_t(found.entry->dataSize);
    dataPARAMS.homeResFile = found.homeFile;
    return noErr;
}

int16_t LoadData_Name(void** block, OSType type, ConstStringPtr name, int32_t* size) {
    // A copy, since LoadData may write into an empty name; a resource name
    // holds up to 255 characters.
    Str255 copied;
    CopyString255(name, copied);
    return LoadData(block, type, copied, nullptr, size);
}

int16_t LoadData_ID(void** block, OSType type, int16_t id, StringPtr name, int32_t* size) {
    // A name left in the buffer would make LoadData search by name instead of by ID.
    if (name) name[0] = 0;
    return LoadData(block, type, name, &id, size);
}

// With 128, 129 and 131 taken the result is 130. The bound keeps id++ from passing 32767, which is
// returned without a lookup.
int16_t NextID(OSType type) {
    PlatformResource found{};
    int16_t id = kFirstID;
    while (id < INT16_MAX && PlatformGetResource(type, id, false, &found) == noErr) id++;
    return id;
}

int16_t LoadTable_Long(int32_t** table, OSType type, ConstStringPtr name, int32_t* count) {
    const Boolean searchAll = dataPARAMS.searchAll;
    // reportErrors is reset without being read: a missing table is fatal whatever the caller set.
    dataPARAMS.Reset();
    PlatformResource found{};
    if (PlatformGetNamedResource(type, TextOf(name), searchAll, &found) != noErr) {
        ErrorDialog("LoadMathTable360()", TextOf(name).c_str(), 0, 1);
        return 0;
    }
    // A resource of 1443 bytes gives 360 entries, and the last 3 bytes are ignored.
    const uint32_t entries = found.entry->dataSize / 4;
    JX_DisposePtr(*table);
    *table = static_cast<int32_t*>(JX_NewPtr(entries * sizeof(int32_t)));
    if (!*table) {
        ErrorDialog(kMemoryError, "LoadTable_Long()", 0, 1);
        return 0;
    }
    // Converted one by one because the resource stores the high byte first: 00 00 01 00 becomes
    // 256 and FF FF FF FF becomes -1.
    for (uint32_t i = 0; i < entries; i++) (*table)[i] = int32_t(ReadBigEndian32(found.data + 4 * i));
    if (count) *count = int32_t(entries);
    dataPARAMS.homeResFile = found.homeFile;
    return 0;
}

void LoadVersionResource(NumVersion* version, int16_t id, StringPtr longVersion) {
    if (!version) return;
    void* block = nullptr;
    int32_t size = 0;
    // The load takes dataPARAMS as the caller left it: with reportErrors cleared beforehand, a
    // missing resource ends the call quietly; otherwise it is fatal.
    if (LoadData_ID(&block, FourCC("vers"), id, nullptr, &size) != noErr || !block) return;
    const auto* bytes = static_cast<const uint8_t*>(block);
    if (size >= 4) *version = NumVersion{bytes[0], bytes[1], bytes[2], bytes[3]};
    // The short version string at offset 6, then the long one.
    if (longVersion && size > 6 && 7 + bytes[6] < size) {
        const uint8_t* text = bytes + 7 + bytes[6];
        // The stored length is cut to the bytes that are there: with the length byte at offset 10
        // of a 20-byte resource, at most 9 characters are copied, even if it says 40.
        int32_t length = std::min<int32_t>(text[0], size - int32_t(text + 1 - bytes));
        longVersion[0] = uint8_t(length);
        std::memcpy(longVersion + 1, text + 1, size_t(length));
    }
    JX_DisposePtr(block);
}

void CheckDuplicateResources(OSType type) {
    const int32_t count = PlatformCountResources(type, false);
    PlatformResource first{}, second{};
    // Indexes start at 1, and j starts after i so that a pair is compared once: three resources
    // give (1,2), (1,3) and (2,3).
    for (int32_t i = 1; i <= count; i++) {
        PlatformGetIndexedResource(type, i, false, &first);
        for (int32_t j = i + 1; j <= count; j++) {
            PlatformGetIndexedResource(type, j, false, &second);
            // Both the name and the ID must differ for a pair to pass. Two resources without a
            // name have equal names, so they are reported.
            if (first.entry->name != second.entry->name && first.entry->id != second.entry->id) continue;
            Str31 typeText;
            GetStringFromCode(typeText, type);
            std::string message = "A duplicate resource has been encountered!'" + TextOf(typeText) + "'  \"" +
                                  second.entry->name + "\"  " + std::to_string(second.entry->id);
            ErrorDialog(message.c_str(), "", 0, 1);
            return;
        }
    }
}

void ReportResError(ConstStringPtr detail) {
    const OSErr error = PlatformResourceError();
    std::string message = '(' + std::to_string(error) + ")  ";
    if (error == resNotFound)
        message += "A necessary resource was not able to load, because it could not be found.";
    else if (error == memFullErr)
        message +=
            "Not enough memory available to load a necessary resource.  Please increase the application's "
            "\"Preferred size\" requirements, and try again.";
    else
        message += "An unknown resource error has occurred: " + std::to_string(error);
    // Zeroed first, so that a detail too long to be copied leaves an empty string and not
    // undefined bytes.
    Str31 copied{};
    CopyString(detail, copied);
    ErrorDialog(message.c_str(), TextOf(copied).c_str(), 0, 1);
}

void CheckDataError(OSErr error, ConstStringPtr what) {
    if (error == noErr) return;
    std::string detail = std::to_string(error) + "   ";
    // A code without words of its own is shown as the number alone.
    const std::string words = FailureWords(error);
    if (!words.empty()) detail += "(" + words + ")";
    AlertDialog(("The " + TextOf(what) + " failed to be saved to the disk.").c_str(), detail.c_str(), "OK");
}

void GetPictSize(OSType type, ConstStringPtr name, int16_t* width, int16_t* height) {
    // Earlier loads may have made another file current in the platform, so the current old file's
    // is selected again before the lookup.
    SwitchResourceFile(GetCurFile_OLD());
    PlatformResource found{};
    if (PlatformGetNamedResource(type, TextOf(name), false, &found) != noErr) {
        if (PlatformResourceError() == resNotFound) {
            Str31 detail;
            NameResource(type, name, nullptr, detail);
            ErrorDialog("The pict could not be loaded:", TextOf(detail).c_str(), 0, 1);
        } else {
            ErrorDialog(kMemoryError, "GetPictSize()", 0, 1);
        }
        // Leaves before the sizes are cleared, so *width and *height keep the caller's values when
        // the lookup fails.
        return;
    }
    // A picture begins with its size (2 bytes) and its frame: top, left,
    // bottom, right. One too short to hold a frame has no size.
    *width = *height = 0;
    // 10 is the 2 size bytes plus four 2-byte edges. A frame of top 10, left 20, bottom 110, right
    // 220 gives height 100 and width 200.
    if (found.entry->dataSize < 10) return;
    const uint8_t* frame = found.data + 2;
    *height = int16_t(ReadBigEndian16(frame + 4) - ReadBigEndian16(frame));
    *width = int16_t(ReadBigEndian16(frame + 6) - ReadBigEndian16(frame + 2));
}

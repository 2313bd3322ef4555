/*
 * Gives an item's type and creator codes by trying two sources in turn: the Finder info stored for
 * a file, then a small table keyed by name extension. The path lookup hands over to the name
 * lookup when the first source yields nothing, so both outputs are set on every path through it.
 */
#include "platform/file_types.h"

#include <sys/stat.h>

#include "platform/files.h"
#include "platform/result_codes.h"
#include "platform/apple_double.h"

namespace {
struct ExtensionCodes {
    const char* extension;  // compared without regard to letter case
    OSType type;
    OSType creator;
};

constexpr ExtensionCodes extensionTable[] = {
    {"plist", FourCC("TEXT"), 0},
    {"txt", FourCC("TEXT"), 0},
    // Level sets made by the level editor.
    {"ru3levels", FourCC("CUST"), FourCC("RU3E")},
};
}  // namespace

void PlatformTypeAndCreatorOfName(const std::string& name, OSType* type, OSType* creator) {
    *type = 0;
    *creator = 0;
    // Only the last dot counts: "a.b.txt" gives "txt", while "a." gives an empty extension that
    // matches no entry.
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return;
    std::string extension = name.substr(dot + 1);
    for (const ExtensionCodes& entry : extensionTable) {
        if (PlatformNamesMatchIgnoringCase(extension, entry.extension)) {
            *type = entry.type;
            *creator = entry.creator;
            return;
        }
    }
}

void PlatformTypeAndCreatorOfItem(const std::string& path, OSType* type, OSType* creator) {
    struct stat item {};
    const bool folder = stat(path.c_str(), &item) == 0 && S_ISDIR(item.st_mode);
    OSType finderType = 0, finderCreator = 0;
    // One nonzero code is enough, and the pair is then taken whole, never mixed with the table's.
    if (!folder && PlatformReadFinderTypeAndCreator(path, &finderType, &finderCreator) == noErr &&
        (finderType != 0 || finderCreator != 0)) {
        *type = finderType;
        *creator = finderCreator;
        return;
    }
    PlatformTypeAndCreatorOfName(PlatformLastName(path), type, creator);
}

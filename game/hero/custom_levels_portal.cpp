#include "game/hero/custom_levels_portal.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_class.h"
#include "engine/files/file_finding.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

namespace {
constexpr const char* kSetExtension = "ru3levels";
constexpr const char* kOptionsName = "Options.txt";
constexpr size_t kLongestName = 31;

// levelsFILE is left on the folder's item named `set` with the set
// extension, both compared exactly; false when there is none.
bool FindSet(const std::string& set) {
    FolderIterator items(&levelsFOLD);
    while (items.Next(&levelsFILE.ref) == 0) {
        const std::string& path = levelsFILE.ref.path;
        const std::string item = path.substr(path.rfind('/') + 1);
        const size_t dot = item.rfind('.');
        if (dot != std::string::npos && item.substr(dot + 1) == kSetExtension && item.substr(0, dot) == set)
            return true;
    }
    return false;
}

// Reads the set's options into filePREFS; a set without options keeps
// those read before. False, with filePREFS untouched, when the crypt key
// or the start level is too long to keep.
bool ReadOptions() {
    FileClass file;
    if (FindFile(&file, kOptionsName, &levelsFILE) != 0) return true;
    PlistTag root;
    bool fits = false;
    const OSErr opened = OpenFile(&file, 0);
    // An item that is no file was reported by its opener: as no options.
    if (opened != noErr && PlatformRefusalReported(file.ref.path)) return true;
    if (opened == noErr && root.LoadEncryptedFile(&file, optionsCryptKEY) == 0) {
        int8_t version = filePREFS.version;
        std::string cryptKey, startLevel;
        root.GetChar("Version", &version, 0);
        root.GetString("Crypt Key", &cryptKey, 0);
        root.GetString("Start Level", &startLevel, 0);
        fits = cryptKey.size() <= kLongestName && startLevel.size() <= kLongestName;
        if (fits) {
            filePREFS.version = version;
            CToPStr(cryptKey.c_str(), filePREFS.cryptKey);
            CToPStr(startLevel.c_str(), filePREFS.startLevel);
        }
    }
    CloseFile(&file);
    root.DeleteChildren();
    return fits;
}
}  // namespace

void EnterCustomLevels() {
    CloseFile(&levelsFILE);
    Str255 setName;
    heroFILE.CustomLevelsName(heroFILE.customSlot, setName);
    std::string set(reinterpret_cast<const char*>(setName + 1), setName[0]);
    if (!FindSet(set)) {
        HeroStand();
        return;
    }
    if (!ReadOptions()) {
        ErrorDialog("The options of the custom level set can't be read:", set.c_str(), 0, 0);
        HeroStand();
        return;
    }
    char startLevel[256];
    PToCStr(filePREFS.startLevel, startLevel);
    heroFILE.Save(0);
    GoToLevel(startLevel, 1, set.c_str());
}

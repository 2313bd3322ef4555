/*
 * Leads from the tube to a custom level set: the slot's set name selects the folder, FindSet
 * leaves levelsFILE on the matching item, the options are read, and the hero is saved before
 * GoToLevel. A failed check skips the rest and only stands him up.
 */
#include "game/hero/custom_levels_portal.h"

#include <string>

#include "engine/files/file_class.h"
#include "engine/files/file_finding.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/custom_set_options.h"
#include "game/levels/level_entry.h"

namespace {
constexpr const char* kSetExtension = "ru3levels";

// levelsFILE is left on the folder's item named `set` with the set
// extension, both compared exactly; false when there is none.
bool FindSet(const std::string& set) {
    FolderIterator items(&levelsFOLD);
    while (items.Next(&levelsFILE.ref) == 0) {
        const std::string& path = levelsFILE.ref.path;
        const std::string item = path.substr(path.rfind('/') + 1);
        // The last dot splits the name, so "A.b.ru3levels" matches the set "A.b".
        const size_t dot = item.rfind('.');
        if (dot != std::string::npos && item.substr(dot + 1) == kSetExtension && item.substr(0, dot) == set)
            return true;
    }
    return false;
}
}  // namespace

void EnterCustomLevels() {
    CloseFile(&levelsFILE);
    Str255 setName;
    heroFILE.CustomLevelsName(heroFILE.customSlot, setName);
    // A Str255 holds its length in byte 0 and its text from byte 1.
    std::string set(reinterpret_cast<const char*>(setName + 1), setName[0]);
    if (!CustomLevelsFolderFor(set.c_str()) || !FindSet(set) || !ReadCustomSetOptions(set.c_str())) {
        HeroStand();
        return;
    }
    char startLevel[256];
    PToCStr(filePREFS.startLevel, startLevel);
    heroFILE.Save(0);
    GoToLevel(startLevel, 1, set.c_str());
}

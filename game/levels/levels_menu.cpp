#include "game/levels/levels_menu.h"

#include <set>
#include <string>
#include <vector>

#include "engine/app/menus.h"
#include "engine/files/file_class.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/screens/ru3_list.h"

GotoVars gotoVars{};

namespace {
constexpr const char* kSetExtension = "ru3levels";
constexpr const char* kLevelExtension = "plist";

// The item's name without its extension when the extension (after the last
// ".") is exactly the one asked for.
bool NameWithExtension(const std::string& path, const char* extension, std::string* name) {
    const std::string item = path.substr(path.rfind('/') + 1);
    const size_t dot = item.rfind('.');
    if (dot == std::string::npos || item.compare(dot + 1, std::string::npos, extension) != 0) return false;
    *name = item.substr(0, dot);
    return true;
}

MenuRef NewLevelsMenu(MenuRef* slot, int16_t id) {
    if (*slot) DisposeMenu(*slot);
    static const uint8_t kNoTitle[1] = {0};
    *slot = NewMenu(id, kNoTitle);
    return *slot;
}

// A recording names its room only, and the room is found by that name in
// the first set of the folder's order that holds it (FindLevelFile), so a
// name that several sets hold is listed once: the sets are walked in that
// same order and the first set's room is the one its entry records and
// plays back. Names are compared exactly, as the look-up compares them.
void BuildCustomLevelsMenu(MenuRef menu) {
    Array<PStrClass> names(0, "(unnamed)");
    std::set<std::string> listed;
    FolderIterator sets(&levelsFOLD);
    std::string ignored;
    while (sets.Next(&levelsFILE.ref) == 0) {
        if (!NameWithExtension(levelsFILE.ref.path, kSetExtension, &ignored)) continue;
        FolderIterator levels(&levelsFILE);
        FSRef item;
        std::string level;
        while (levels.Next(&item) == 0)
            if (NameWithExtension(item.path, kLevelExtension, &level) && listed.insert(level).second)
                AddToList(names, level.c_str());
        CloseFile(&levelsFILE);
    }
    BuildMenuAlphabetic(menu, names);
}
}  // namespace

void AddToList(Array<PStrClass>& list, const char* name) {
    list.Resize(list.Size() + 1, 0);
    CToPStr(name, list[list.Size() - 1].text);
}

void BuildLevelsMenu(uint8_t which) {
    if (which == 0) heroFILE.GetLevelsList(NewLevelsMenu(&gotoVars.visitedMenu, kVisitedLevelsMenu));
    if (which == 1) BuildCustomLevelsMenu(NewLevelsMenu(&gotoVars.customMenu, kCustomLevelsMenu));
}

void BuildLevelsList(uint8_t which) {
    const MenuRef menu = which == 0 ? gotoVars.visitedMenu : which == 1 ? gotoVars.customMenu : nullptr;
    if (menu) {
        // A name the list cannot hold is left out: its entry would name no
        // level, and recording would start wherever the last one did.
        std::vector<std::string> names;
        for (int16_t n = 1; n <= CountMenuItems(menu); n++) {
            Str255 item;
            GetMenuItemText(menu, n, item);
            if (item[0] <= RU3List::kMaxEntryText) names.emplace_back(reinterpret_cast<const char*>(item + 1), item[0]);
        }
        levelsLIST.Init(uint16_t(names.size()));
        for (size_t n = 0; n < names.size(); n++) levelsLIST.SetEntryText(int16_t(n), names[n].c_str());
    }
    levelsLIST.RenderEntries();
    levelsLIST.enabled = 1;
}

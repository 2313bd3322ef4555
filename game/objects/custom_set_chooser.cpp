#include "game/objects/custom_set_chooser.h"

#include <string>
#include <vector>

#include "engine/files/file_class.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/screens/list_screen.h"
#include "game/screens/ru3_list.h"

namespace {
constexpr const char* kSetExtension = "ru3levels";
constexpr uint8_t kCustomSlots = 4;

// The custom level sets of the folder, in the order the folder gives them,
// each named by at most 31 characters.
// An item's extension follows its last "."; a name without one is its own
// extension and stays whole.
std::vector<std::string> CustomSetNames() {
    std::vector<std::string> names;
    FolderIterator items(&levelsFOLD);
    FSRef item;
    while (items.Next(&item) == 0) {
        std::string name = item.path.substr(item.path.rfind('/') + 1);
        if (name.empty() || name[0] == '.') continue;
        const size_t dot = name.rfind('.');
        const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
        if (extension != kSetExtension) continue;
        if (dot != std::string::npos) name.erase(dot);
        // A name the list cannot hold would name no set when chosen.
        if (name.size() > RU3List::kMaxEntryText) continue;
        names.push_back(name);
    }
    return names;
}
}  // namespace

void ChooseCustomLevels(uint8_t slot) {
    if (slot >= kCustomSlots) return;
    const std::vector<std::string> names = CustomSetNames();
    levelsLIST.Init(uint16_t(names.size()));
    for (size_t n = 0; n < names.size(); n++) levelsLIST.SetEntryText(int16_t(n), names[n].c_str());
    levelsLIST.SetupRects(9, 0, 5);
    levelsLIST.enabled = 1;
    char chosen[256];
    PToCStr(heroFILE.customLevels[slot], chosen);
    levelsLIST.SelectEntryString(chosen, 1);
    levelsLIST.SetTitle("Custom Levels");
    levelsLIST.RenderTitle();
    heroFILE.customSlot = int8_t(slot);
    listSCREEN.SetIDString("Choose Custom Levels");
    listSCREEN.Open(levelsLIST, "Interface/Levels");
}

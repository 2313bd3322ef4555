/*
 * Fills the shared level and replay lists, opens the list screens over them, and moves replay
 * files to the Trash. Both choosers run the same steps: build the entries, lay out and title the
 * list, name the screen, open it. Replays are listed without their extension, so the trashing
 * functions take that bare name and form the file names from it.
 */
#include "game/screens/replay_chooser.h"

#include <string>
#include <vector>

#include "engine/core/system_utils.h"
#include "engine/files/file_class.h"
#include "engine/files/file_finding.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/core/replay_files.h"
#include "game/herofile/heroes_folder.h"
#include "game/levels/levels_menu.h"
#include "game/screens/levels_screen.h"
#include "game/screens/list_screen.h"
#include "game/screens/ru3_list.h"
#include "platform/result_codes.h"

namespace {

constexpr const char* kReplayType = "ru3replay";
constexpr const char* kCompanionSuffix = " (DEBUG)";

// Lays the list out for its chooser and titles it.
void PrepareChooserList(RU3List& list, const char* title) {
    // Nine lines, of which the last three step right by 1, 3 and 4 pixels.
    list.SetupRects(9, 0, 5);
    list.enabled = 1;
    list.SetTitle(title);
    list.RenderTitle();
}

// The item of exactly that name in the replay folder moved to the Trash:
// true when moved; a failed move beeps, a missing item does nothing.
bool TrashReplayItem(ConstStringPtr fileName) {
    if (!FileNameExists(fileName, &replayFOLD)) return false;
    FileClass item;
    // MoveToTrash runs only once FindFile has filled the item; a failure of either one reaches the
    // beep.
    if (FindFile(&item, fileName, &replayFOLD) == noErr && MoveToTrash(&item) == noErr) return true;
    Beep();
    return false;
}

}  // namespace

void ChooseLevelScreen() {
    BuildLevelsMenu(0);
    BuildLevelsMenu(1);
    BuildLevelsList(0);
    PrepareChooserList(levelsLIST, "Levels");
    levelsSCREEN.SetIDString("Choose Level");
    levelsSCREEN.Open(levelsLIST, "Interface/Generic");
}

void ChooseReplay() {
    BuildReplayList();
    PrepareChooserList(replayLIST, "Replays");
    listSCREEN.SetIDString("Choose Replay");
    listSCREEN.Open(replayLIST, "Interface/Replay");
}

void BuildReplayList() {
    std::vector<std::string> names;
    FolderIterator items(&replayFOLD);
    FSRef item;
    while (items.Next(&item) == noErr) {
        Str255 macName;
        if (FSRefGetName(&item, macName) != noErr) continue;
        // A Str255 keeps its length in byte 0 and its text from byte 1 with no terminator, hence
        // the explicit length.
        const std::string name(reinterpret_cast<const char*>(macName + 1), macName[0]);
        const size_t dot = name.rfind('.');
        // The npos test must come first: npos + 1 wraps to 0, so a file named just "ru3replay"
        // would otherwise match.
        if (dot == std::string::npos || name.compare(dot + 1, std::string::npos, kReplayType) != 0) continue;
        // `dot` is also the length of the name without its extension, so 31 passes and 32 is left
        // out.
        if (name[0] == '.' || dot > RU3List::kMaxEntryText) continue;
        names.push_back(name.substr(0, dot));
    }
    replayLIST.Init(uint16_t(names.size()));
    for (size_t n = 0; n < names.size(); n++) replayLIST.SetEntryText(int16_t(n), names[n].c_str());
    replayLIST.RenderEntries();
    // Init has just disabled the list.
    replayLIST.enabled = 1;
}

bool TrashReplay(ConstStringPtr name) {
    Str255 fileName;
    ReplayFileName(name, fileName);
    return TrashReplayItem(fileName);
}

uint8_t DeleteReplay(ConstStringPtr name) {
    uint8_t moved = 0;
    if (TrashReplay(name)) {
        PlayTrashSound();
        moved = 1;
    }
    Str255 companion;
    CopyString255(name, companion);
    AddString255(PStr(kCompanionSuffix), companion);
    // Tried even when the replay was not moved; its outcome does not affect the result.
    TrashReplayItem(companion);
    return moved;
}

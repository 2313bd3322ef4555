/*
 * Runs one scroll for two jobs, picking a replay or picking a custom level set. The ID string
 * tells them apart and must be set before Open, because button pictures, visibility and focus
 * links follow from it. Process passes button presses to Choose or AskToDelete, and both find the
 * entry through ChosenText, which reads the list's current selection. Deleting spans several
 * passes: AskToDelete opens the alert and suspends this screen, and a later Process sees the alert
 * closed and takes the answer.
 */
#include "game/screens/list_screen.h"

#include <string>

#include "engine/app/replay.h"
#include "engine/gui/control_navigation.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/replay_files.h"
#include "game/core/replay_games.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/objects/item_roles.h"
#include "game/screens/alert_screen.h"
#include "game/screens/focus_navigation.h"
#include "game/screens/replay_chooser.h"
#include "game/screens/ru3_list.h"

ListScreen listSCREEN;

namespace {

constexpr int kSkills = 4;
constexpr int8_t kCustomSlots = 4;
constexpr int8_t kPressHighlight = 4;

// The hero's trophies for the custom-levels slot gone at every skill, and
// the room's trophy items placed for that slot taken away.
void RemoveSlotTrophies(int8_t slot) {
    for (int skill = 0; skill < kSkills; skill++) heroFILE.trophy[skill][slot] = 0;
    // The shared itemNum is the loop counter, so its earlier value is lost and it ends at -1. An
    // empty pool starts at -1 and skips the loop.
    for (itemNum = int8_t(ITEM.Size() - 1); itemNum >= 0; itemNum--) {
        ItemVT& item = ITEM[uint32_t(itemNum)];
        // A matching trophy is only switched off; it keeps its place in the pool, so the other
        // items' indexes don't shift.
        if (item.base.on && item.base.action == action::trophy && item::Counter(item) == slot) item.base.on = 0;
    }
}

}  // namespace

std::string ListScreen::ChosenText() const {
    return list->selected < 0 ? std::string() : list->GetEntryText(list->SortedEntry(list->selected));
}

void ListScreen::Open(RU3List& shown, const char* art) {
    OpenFrame(shown, art, 9, 0, 5);
    shown.DefaultControlNavigation();
    const bool replays = ChoosesReplays();
    const int16_t foot = int16_t(rect.bottom - 40);
    PlaceFlatButton(cancelButton, "Interface/Controls/Cancel", int16_t(rect.left + 40), foot);
    PlaceFlatButton(deleteButton, "Interface/Controls/Delete", int16_t(rect.left + 64), foot);
    PlaceFlatButton(recordButton, "Interface/Controls/Record", int16_t(rect.right - 60), foot);
    PlaceFlatButton(playButton, replays ? "Interface/Controls/Play" : "Interface/Controls/OK",
                    int16_t(rect.right - 36), foot);
    playButton.sound = &barrierSND[1];
    // Both variants place all four buttons; for level sets Delete and Record are merely hidden.
    deleteButton.visible = recordButton.visible = replays;
    LinkFocus();
    // The selected row is counted from the list's top: row 12 with top at 10 gives 2. No selection
    // gives 0.
    FinishOpening(shown.selected < 0 ? 0 : int16_t(shown.selected - shown.top), &recordButton);
}

void ListScreen::LinkFocus() {
    // Clearing first keeps links made for the replay variant from leading to hidden buttons in the
    // other one.
    for (ControlGL* button : {&cancelButton, &playButton, &deleteButton, &recordButton}) button->navigation.clear();
    ControlGL* downArrow = &list->arrows[1];
    if (ChoosesReplays()) {
        LinkSideBySide(&cancelButton, &deleteButton);
        LinkSideBySide(&deleteButton, &recordButton);
        LinkSideBySide(&recordButton, &playButton);
        deleteButton.navigation["Up"] = recordButton.navigation["Up"] = downArrow;
    } else {
        LinkSideBySide(&cancelButton, &playButton);
    }
    list->navigation["Left"] = &cancelButton;
    list->navigation["Right"] = &playButton;
    cancelButton.navigation["Up"] = playButton.navigation["Up"] = downArrow;
}

void ListScreen::Process() {
    for (FlatButton* button : {&cancelButton, &playButton, &deleteButton, &recordButton}) button->Animate();
    // This must precede the suspension check: AskToDelete suspended the screen, and only
    // TakeDeleteAnswer resumes it here. The ID test leaves other alerts' answers alone.
    if (alertSCREEN.justClosed && alertSCREEN.GetIDString() == "Delete Replay") TakeDeleteAnswer();
    if (IsSuspended()) return;

    UserInput input{};
    GetUserInput(&input);
    ProcessJoystickNavigation();
    if (cancelButton.HandleInput(&input, kPressHighlight, 0)) {
        Close();
        return;
    }
    if (deleteButton.HandleInput(&input, kPressHighlight, 0)) AskToDelete();
    if (recordButton.HandleInput(&input, kPressHighlight, 0)) {
        ChooseLevelScreen();
        Close();
        return;
    }
    if (playButton.HandleInput(&input, kPressHighlight, 0)) {
        // Closing comes first so that playback doesn't start under an open scroll. Choose still
        // reads the selection afterwards.
        Close();
        Choose();
        return;
    }
    HandleList(&input);
    FollowSelection();
    // A double click only presses the button; HandleInput reports it on a later pass, so it takes
    // the same path as a click.
    if (list->clickKind == 2) {
        playButton.Press(1);
        list->clickKind = 0;
    }
    if (AskedToLeave(input, &cancelButton, &playButton)) Close();
}

void ListScreen::TakeDeleteAnswer() {
    Resume();
    SnapMouseToControl(&deleteButton);
    if (alertSCREEN.GetResultString() == "Delete") {
        const std::string chosen = ChosenText();
        // The name is fetched before the rebuild, which replaces the rows. The list is rebuilt
        // only if the replay was really moved.
        if (!chosen.empty() && TrashReplay(PStr(chosen.c_str()))) {
            BuildReplayList();
            PlayTrashSound();
        }
    }
    // Cleared for either answer, or the next pass would take the same one again.
    alertSCREEN.justClosed = 0;
}

void ListScreen::AskToDelete() {
    const std::string chosen = ChosenText();
    alertSCREEN.SetIDString("Delete Replay");
    alertSCREEN.Open(("Are you sure you want to delete the replay \"" + chosen + "\"?").c_str(), 0, "Delete");
    Suspend(1);
}

void ListScreen::Choose() {
    const std::string chosen = ChosenText();
    if (idString == "Choose Custom Levels") {
        const int8_t slot = heroFILE.customSlot;
        // Slots run from 0 to 3; any other slot, or no choice, changes nothing.
        if (slot < 0 || slot >= kCustomSlots || chosen.empty()) return;
        heroFILE.SetCustomLevelsName(slot, PStr(chosen.c_str()));
        // Names aren't compared, so choosing the slot's present set again clears its trophies too.
        RemoveSlotTrophies(slot);
    } else if (ChoosesReplays() && !chosen.empty()) {
        // The replay's name is kept without the extension, which is added only to open the file.
        CopyString(PStr(chosen.c_str()), mainREPLAY.name);
        if (OpenReplayFile((chosen + kReplayExtension).c_str())) PlayReplay();
    }
}

void ListScreen::FollowSelection() {
    const bool chosen = list->selected >= 0;
    deleteButton.enabled = playButton.enabled = chosen;
    list->arrows[1].navigation["Down"] = chosen ? static_cast<ControlGL*>(&playButton) : &cancelButton;
    list->navigation["Right"] = chosen ? static_cast<ControlGL*>(&playButton) : &recordButton;
}

void ListScreen::Draw() {
    DrawFrame();
    for (FlatButton* button : {&cancelButton, &deleteButton, &recordButton, &playButton}) button->Draw();
    DrawList();
}

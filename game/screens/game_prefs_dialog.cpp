/*
 * Runs nine check boxes from one table: each row pairs a control's command code with a member
 * pointer into Preferences, so one index finds both the box and its flag. The boxes are filled
 * before the dialog runs and read before the window is disposed, because the answers live in its
 * controls. The cursor and the pause screen are then put right after OK and Cancel alike.
 */
#include "game/screens/game_prefs_dialog.h"

#include <iterator>

#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/pixels/port_stack.h"
#include "game/core/game_state.h"
#include "game/core/menus.h"
#include "game/core/pause.h"
#include "game/screens/preferences.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/windows.h"

namespace {
// The sheet's check boxes by command, and the flag each one shows.
struct FlagBox {
    uint32_t command;
    uint8_t Preferences::*flag;
};
constexpr FlagBox kBoxes[] = {
    {FourCC("30fp"), &Preferences::enhancedFPS},   {FourCC("skip"), &Preferences::skipFrames},
    {FourCC("sfps"), &Preferences::showFPS},       {FourCC("repl"), &Preferences::showReplayInfo},
    {FourCC("smot"), &Preferences::smoothScaling}, {FourCC("shad"), &Preferences::spriteShadows},
    {FourCC("sobj"), &Preferences::skyObjects},    {FourCC("intr"), &Preferences::showIntros},
    {FourCC("upda"), &Preferences::checkUpdates},
};
constexpr int8_t kConfirmed = 32, kDismissed = 33;
}  // namespace

int8_t PrefsDialog(WindowRef window) {
    const uint8_t cursorWasShown = cursorVIS;
    WindowRef dialog = GetNibWindow(mainNIB, "Game Prefs");
    // Without the window the caller gets the same answer as for Cancel.
    if (!dialog) return kDismissed;
    ControlRef boxes[std::size(kBoxes)];
    for (size_t i = 0; i < std::size(kBoxes); i++) {
        boxes[i] = GetControlByCommand(dialog, kBoxes[i].command);
        PlatformSetControlValue(boxes[i], PREFS.*kBoxes[i].flag);
    }

    PushPort();
    SetPort_(dialog, nullptr);
    const uint32_t command = RunStandardDialog(dialog, window, window ? 1 : 0);
    // Any other command leaves the flags alone; a nonzero box value is stored as 1.
    if (command == kOKCommand)
        for (size_t i = 0; i < std::size(kBoxes); i++) PREFS.*kBoxes[i].flag = boxes[i]->value ? 1 : 0;
    PopPort();
    if (window) PlatformHideSheet(dialog);
    PlatformDisposeWindow(dialog);

    // If the cursor was hidden before the dialog and is shown after it, it is hidden again.
    if (!cursorWasShown && cursorVIS) SetCursorVisible(0);
    if (gamePLAY && gamePAUSE) RefreshPauseScreen();
    return command == kOKCommand ? kConfirmed : kDismissed;
}

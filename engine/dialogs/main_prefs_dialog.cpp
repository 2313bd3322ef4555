// The engine preferences window and the online settings window.
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/dialogs/control_handlers.h"
#include "engine/dialogs/control_lookup.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/pixels/port_stack.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/app/startup.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "engine/pixels/main_window.h"
#include "engine/app/audio_prefs.h"
#include "platform/toolkit/modal_loop.h"
#include "platform/result_codes.h"
#include "platform/system.h"

namespace {

// These codes tie the nib's controls to the code: GetControlByCommand finds a control by its code,
// and MainPrefsHandler decides by the same code what a hit does.
constexpr uint32_t kQuitCommand = FourCC("quit");
constexpr uint32_t kFullScreenCommand = FourCC("full");
constexpr uint32_t kGraphicsCommand = FourCC("graf");
constexpr uint32_t kInputsCommand = FourCC("inpu");
constexpr uint32_t kRumbleCommand = FourCC("rumb");
constexpr uint32_t kAudioCommand = FourCC("audi");
constexpr uint32_t kOnlineCommand = FourCC("onln");
constexpr uint32_t kGameCommand = FourCC("game");
constexpr uint32_t kKeysCommand = FourCC("keys");
constexpr int16_t kButtonStep = 64;  // a bevel button and the gap after it

bool MenuBarShown() {
    return eventDispatchSeams.menuBarVisible && eventDispatchSeams.menuBarVisible();
}

// Handles the window's events while the modal loop runs. `data` points to the command variable of
// MainPrefsDialog, which is written only by the buttons that close the window; the others open
// their own dialog and leave this one running.
bool MainPrefsHandler(DialogEvent& event, void* data) {
    uint32_t* command = static_cast<uint32_t*>(data);
    // This test must stay ahead of the next one, which treats everything but a control hit as a
    // key press.
    if (event.kind == DialogEventKind::BoundsChanged) return false;
    if (event.kind != DialogEventKind::ControlHit) return PressButtonForKey(event.window, event.character);
    const uint32_t hit = event.control->command;
    switch (hit) {
        case kOKCommand:
        case kCancelCommand:
        case kQuitCommand:
            *command = hit;
            PlatformQuitModalLoop(event.window);
            return true;
        case kGameCommand:
            if (APPL.gamePrefs) APPL.PrefsDialog(event.window);
            return true;
        case kKeysCommand:
            if (APPL.keysPrefs) APPL.KeyboardDialog();
            return true;
        case kAudioCommand:
            AudioPrefsDialog(event.window);
            return true;
        case kOnlineCommand:
            return true;
        default:
            return false;
    }
}

// The buttons the application record asks for, right of the Audio button:
// the window grows by one button and its gap for each, and the buttons of
// its bottom row move along.
void AddOptionalButtons(WindowRef window) {
    // The table order is the order from left to right. A button whose flag is clear is skipped
    // without leaving a gap.
    struct Optional {
        uint8_t wanted;
        const char* title;
        uint32_t command;
        IconRef icon;
    } optional[] = {
        {APPL.onlinePrefs, "Online", kOnlineCommand, nullptr},
        {APPL.gamePrefs, "Game", kGameCommand, APPL.appIcon},
        {APPL.keysPrefs, "Keys", kKeysCommand, nullptr},
    };
    // Each new button is placed from the one before it, starting at Audio. With Online and Keys
    // wanted but not Game, they land 64 and 128 pixels right of Audio, and growth ends at 128.
    ControlRef previous = GetControlByCommand(window, kAudioCommand);
    int16_t growth = 0;
    for (const Optional& o : optional) {
        if (!o.wanted) continue;
        growth = int16_t(growth + kButtonStep);
        Rect r = previous->rect;
        r.left = int16_t(r.left + kButtonStep);
        r.right = int16_t(r.right + kButtonStep);
        ControlRef button = NewDialogControl(window, &r, kBevelButtonKind, PStr(o.title), 0, 0, 0);
        button->command = o.command;
        SetControlIconRef(button, o.icon);
        previous = button;
    }
    // Without optional buttons the window keeps its size and place.
    if (growth == 0) return;
    // The bottom row moves by the total growth, the same amount the window gains in width, so its
    // distance from the right edge is unchanged.
    for (uint32_t command : {kOKCommand, kCancelCommand, kQuitCommand})
        OffsetControl(GetControlByCommand(window, command), growth, 0);
    const Rect bounds = PlatformGetWindowBounds(window);
    PlatformSetWindowBounds(window, DlogPosition(int16_t(bounds.right - bounds.left + growth),
                                                 int16_t(bounds.bottom - bounds.top), 0));
}

}  // namespace

// Runs the preferences window and applies its outcome. The controls are filled from mainPREFS, the
// loop runs, and the values are stored on OK alone; screen mode, menu bar and cursor are settled
// after the window is gone.
uint32_t MainPrefsDialog(int16_t) {
    audioPREFS.Init();
    if (!JXEngineNIB) LoadJXEngineNib();
    PushPort();
    // Cleared first, so that the test at the end sees only what happened during this run.
    urlDialogHIT = 0;
    const bool menuBarWasShown = MenuBarShown();
    const uint8_t cursorWasShown = cursorVIS;
    // Kept for comparison after the run, so the screen mode is switched only when the setting has
    // really changed.
    const uint8_t fullScreenBefore = mainPREFS.fullScreen;
    if (eventDispatchSeams.showMenuBar) eventDispatchSeams.showMenuBar();
    PlatformSetArrowCursor();
    if (!cursorVIS) {
        PlatformShowCursor(true);
        cursorVIS = 1;
    }

    WindowRef window = GetNibWindow(JXEngineNIB, "Main Prefs");
    uint32_t command = kOKCommand;
    // The handler keeps a pointer to the local `command`, so the window must be disposed of before
    // this function returns.
    DialogHandlerRef handler =
        PlatformInstallWindowHandler(window,
                                     DialogEventBit(DialogEventKind::ControlHit) | kKeyEventBits |
                                         DialogEventBit(DialogEventKind::BoundsChanged),
                                     MainPrefsHandler, &command);
    if (!handler) {
        AlertDialog("InstallWindowEventHandler() failed.", int32_t(paramErr), "OK");
        PlatformDisposeWindow(window);
        PopPort();
        return 0;
    }

    Str31 title{};
    CopyString(APPL.name, title);
    AddString(PStr(" Preferences"), title);
    PlatformSetWindowTitle(window, title);
    PlatformSetControlVisible(GetControlByCommand(window, kQuitCommand), false);
    ControlRef fullScreen = GetControlByCommand(window, kFullScreenCommand);
    ControlRef graphics = GetControlByCommand(window, kGraphicsCommand);
    // The two choices are found by their position in the group, so their order in the nib matters:
    // sharp first, smooth second.
    ControlRef sharp = graphics->children[0];
    ControlRef smooth = graphics->children[1];
    for (uint32_t disabled : {kInputsCommand, kRumbleCommand})
        PlatformSetControlEnabled(GetControlByCommand(window, disabled), false);
    AddOptionalButtons(window);

    PlatformSetControlValue(fullScreen, mainPREFS.fullScreen);
    // The mode serves as the value of the smooth button: mode 0 sets sharp to 1 and smooth to 0,
    // mode 1 sets smooth to 1. On OK the smooth value alone is read back as the mode.
    if (mainPREFS.graphics2DMode == 0) PlatformSetControlValue(sharp, 1);
    PlatformSetControlValue(smooth, mainPREFS.graphics2DMode);
    SetPort_(window, nullptr);
    RunModalDialog(window, nullptr, 0);

    // The controls are read while the window still exists. Cancel and Quit leave mainPREFS
    // untouched.
    if (command == kOKCommand) {
        mainPREFS.fullScreen = uint8_t(fullScreen->value);
        mainPREFS.graphics2DMode = int8_t(smooth->value);
    }
    // The window was made the current port above, so the earlier port is restored before the
    // window goes away.
    PopPort();
    PlatformDisposeWindow(window);
    // Drops clicks and keys still queued from the dialog, so that they do not reach what runs
    // next.
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    APPL.UpdateLocalMenus();
    PlatformSetArrowCursor();

    // Without a main window the new setting is only stored.
    if (mainPREFS.fullScreen != fullScreenBefore && mainWIND) FullScreenMode(mainPREFS.fullScreen);
    // IsFullScreen is asked after the switch above. Someone who has just left full screen keeps
    // the menu bar, even if it was hidden on entry.
    if (!menuBarWasShown && IsFullScreen() && eventDispatchSeams.hideMenuBar) eventDispatchSeams.hideMenuBar();
    if (!cursorWasShown && cursorVIS) {
        PlatformShowCursor(false);
        cursorVIS = 0;
    }
    // This comes last, when the settings are stored and the window, port and cursor have been
    // dealt with.
    if (command == kQuitCommand || urlDialogHIT) Shutdown(0);
    return command;
}

uint8_t OnlinePrefsDialog(WindowRef parent) {
    if (!JXEngineNIB) LoadJXEngineNib();
    WindowRef window = GetNibWindow(JXEngineNIB, "Online Settings");
    ControlRef tabs = GetControlByCommand(window, FourCC("tabs"));
    InstallTabsControlHandler(tabs);
    // The value marks the first tab as selected, and the call to SwitchTabControl brings up the
    // matching page; both are needed for them to agree at the start.
    PlatformSetControlValue(tabs, 1);
    SwitchTabControl(window, tabs, 1);
    // The handler gets a pointer to `port`, which must last as long as the window. The range
    // leaves out the system ports below 1024 and ends at the highest 16-bit number.
    NumberParams port;
    port.minimum = 1024;
    port.maximum = 65535;
    InstallNumberFieldHandler(GetControlByCommand(window, FourCC("port")), &port);
    for (const char* hidden : {"camr", "micr", "stng", "spek", "voic", "cvol", "volm", "crat", "rate", "cpch", "ptch",
                               "logn", "upnp", "npmp"})
        PlatformSetControlVisible(GetControlByCommand(window, GetCodeFromString(PStr(hidden))), false);

    // With a parent the window runs as its sheet, otherwise on its own.
    const uint32_t result = RunStandardDialog(window, parent, parent ? 1 : 0);
    // The focus is taken away first, so that it does not stay on a field of a window about to be
    // disposed of.
    PlatformSetKeyboardFocus(window, nullptr);
    PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    return uint8_t(result & 0xFF);
}

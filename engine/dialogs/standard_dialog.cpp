/*
 * Runs a window as a modal dialog and turns what the user does into a command code.
 * RunStandardDialog installs StandardDialogHandler with a DialogHandler record, and RunModalDialog
 * then shows the window and runs the loop. Key presses are posted as clicks on a button, so the
 * result is recorded in one place, at the control hit. RunModalDialog saves the port, cursor and
 * event state first and puts them back after the loop.
 */
#include "engine/dialogs/standard_dialog.h"

#include "engine/core/errors.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/app/event_pump.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/port_stack.h"
#include "engine/app/startup.h"
#include "platform/toolkit/modal_loop.h"
#include "platform/result_codes.h"
#include "platform/system.h"
#include "platform/toolkit/window_screen.h"

namespace {
constexpr uint8_t kEscape = 0x1B, kReturn = 0x0D, kEnter = 0x03;

// Bevel buttons follow the flag alone, even with an OK or cancel command. Other kinds, such as an
// icon, end the run only if they carry one of those two commands.
bool EndsRunOnHit(ControlRef control, const DialogHandler& handler) {
    switch (control->kind) {
        case kPushButtonKind:
        case kRoundButtonKind:
            return true;
        case kBevelButtonKind:
            return handler.bevelButtonsClose != 0;
        default:
            return control->command == kOKCommand || control->command == kCancelCommand;
    }
}
// The game's picture under the dialogs: its last frame presented again.
void RedrawGameScreen() { FlushToScreen(nullptr); }
}  // namespace

void PresentDialogs() {
    // Set here as well as in RunModalDialog, since the progress window is presented without a
    // modal run.
    PlatformSetScreenRedrawProc(RedrawGameScreen);
    PlatformPresentWindows();
}

// Also called by the destructor, so that the handler is removed before the record it points to is
// gone.
void DialogHandler::Dispose() {
    PlatformRemoveHandler(handlerProc);
    handlerProc = nullptr;
}

bool PressButtonForKey(WindowRef window, uint8_t character) {
    ControlRef button = nullptr;
    if (character == kEscape) {
        button = GetControlByCommand(window, kCancelCommand);
        // A window with only a default button can still be closed with Escape. Return and Enter
        // have no such fallback.
        if (!button) button = GetControlByCommand(window, kOKCommand);
    } else if (character == kReturn || character == kEnter) {
        button = GetControlByCommand(window, kOKCommand);
    }
    if (!button) return false;
    PostControlClickEvent(button, 1);
    return true;
}

bool StandardDialogHandler(DialogEvent& event, void* data) {
    DialogHandler* handler = static_cast<DialogHandler*>(data);
    switch (event.kind) {
        case DialogEventKind::KeyDown:
        case DialogEventKind::KeyRepeat:
            return PressButtonForKey(event.window, event.character);
        case DialogEventKind::ControlHit:
            // Recorded at every hit, also one that does not end the run, so the last hit decides
            // the result.
            handler->resultCommand = event.control->command;
            if (EndsRunOnHit(event.control, *handler)) PlatformQuitModalLoop(event.window);
            // Not handled: the controls' own behaviour still takes place.
            return false;
        default:
            return false;
    }
}

uint32_t RunStandardDialog(WindowRef window, WindowRef parent, uint8_t sheet) {
    // Both settings are read before the reset, so a dialog opened during this run does not inherit
    // them.
    if (!parent) parent = dlogPARAMS.parentWindow;
    DialogHandler handler;
    handler.bevelButtonsClose = dlogPARAMS.bevelButtonsClose;
    dlogPARAMS.Reset();

    handler.handlerProc = PlatformInstallWindowHandler(
        window, DialogEventBit(DialogEventKind::ControlHit) | kKeyEventBits, StandardDialogHandler, &handler);
    if (!handler.handlerProc) {
        AlertDialog("InstallWindowEventHandler() failed.", int32_t(paramErr), "OK");
        return kCancelCommand;
    }
    return RunModalDialog(window, parent, sheet) == noErr ? handler.resultCommand : kCancelCommand;
}

OSStatus RunModalDialog(WindowRef window, WindowRef parent, uint8_t sheet) {
    // Noted before anything changes it, as the cursor is hidden again afterwards only if it was
    // hidden here.
    const uint8_t cursorWasShown = cursorVIS;
    FixParamText(window);
    PushPort();
    SetPort_(window, nullptr);
    // Without this, a click or key still waiting from before could press a button at once.
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);

    if (parent && !sheet) CenterDialogInWindow(window, parent);
    // A sheet needs a parent; without one the window is shown as an ordinary dialog.
    if (parent && sheet) {
        PlatformShowSheet(window, parent);
    } else {
        PlatformBringToFront(window);
        PlatformShowWindow(window);
    }

    const uint8_t eventsWereEnabled = AllEventsEnabled();
    EnableAllEvents();
    PlatformSetArrowCursor();
    if (!cursorVIS) {
        PlatformShowCursor(true);
        cursorVIS = 1;
    }

    PlatformSetScreenRedrawProc(RedrawGameScreen);
    const OSStatus status = PlatformRunModalLoop(window);

    PlatformSetKeyboardFocus(window, nullptr);
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    if (!cursorWasShown && cursorVIS) {
        PlatformShowCursor(false);
        cursorVIS = 0;
    }
    if (!eventsWereEnabled) DisableAllEvents();
    PopPort();
    return status;
}

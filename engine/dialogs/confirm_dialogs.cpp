/*
 * Builds and runs modal questions with up to three buttons and returns the command that answered
 * them. Three of the four functions leave the event loop to RunStandardDialog; ConfirmDialog2 runs
 * its own, because it adds a key handler and a timer that can answer for the player. Those two
 * callbacks get their settings through file-wide variables and act by posting a button click, so a
 * timeout ends the dialog by the same path as the mouse. Layout comes from the shared geometry
 * helpers, called with the dialog's width and height.
 */
#include "engine/dialogs/confirm_dialogs.h"

#include <cstring>

#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/app/event_pump.h"
#include "engine/app/startup.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "platform/clock.h"
#include "platform/toolkit/modal_loop.h"
#include "platform/system.h"
#include "platform/toolkit/text.h"
#include "platform/timers.h"

// Set by ConfirmDialog2 before its window opens and read by its key handler and timer. There is
// one set only, so a second timed dialog opened inside the first would change the first one's
// behaviour.
int16_t confirmDelay = 0, confirmButton = 0, confirmTimeoutButton = 0;

namespace {

Rect Shifted(Rect r, int16_t dh) { return Rect{r.top, int16_t(r.left + dh), r.bottom, int16_t(r.right + dh)}; }

ControlRef Text(WindowRef window, Rect r, ConstStringPtr text) {
    return NewDialogControl(window, &r, kStaticTextKind, text, 0, 0, 0);
}

// A new dialog of the size, placed as usual and moved `raise` pixels up.
WindowRef NewPlacedDialog(int16_t w, int16_t h, int16_t raise, uint8_t sheet) {
    Rect bounds = DlogPosition(w, h, 0);
    bounds.top = int16_t(bounds.top - raise);
    bounds.bottom = int16_t(bounds.bottom - raise);
    return NewStandardDialog(&bounds, kEmptyStr, sheet);
}

// The timed confirmation's window: its two buttons and when it started.
struct TimedConfirm {
    WindowRef window;
    uint32_t start;
};

// Number 1 means OK and every other number means Cancel.
void PressNumberedButton(WindowRef window, int16_t number) {
    PostControlClickEvent(GetControlByCommand(window, number == 1 ? kOKCommand : kCancelCommand), 1);
}

bool TimedConfirmKeys(DialogEvent& event, void*) {
    const uint8_t c = event.character;
    // Return, Enter and Escape all press confirmButton, so Escape answers OK when that is 1. Other
    // keys are reported as not handled.
    if (c != 0x0D && c != 0x03 && c != 0x1B) return false;
    PressNumberedButton(event.window, confirmButton);
    return true;
}

void TimedConfirmTimer(void* data) {
    const TimedConfirm* confirm = static_cast<const TimedConfirm*>(data);
    // Unsigned subtraction stays right when the tick counter wraps. The comparison is strict: with
    // a start of 1000 and a delay of 600 the button is pressed from tick 1601 on.
    if (PlatformTickCount() - confirm->start > uint32_t(confirmDelay))
        PressNumberedButton(confirm->window, confirmTimeoutButton);
}

}  // namespace

// Mode 1 shows OK, Cancel and a third button; mode 2 shows OK and the third button, which takes
// Cancel's place; other modes show OK and Cancel.
uint32_t ConfirmDialog(const char* message, int8_t mode) {
    // A copy, so the layout and the closing steps use the caller's options even if dlogPARAMS
    // changes while the dialog runs.
    const DialogParams options = dlogPARAMS;
    const int16_t w = int16_t(360 + options.extraWidth), h = int16_t(120 + options.extraHeight);
    const int16_t shift = options.extraButtonWidth;
    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, options.asSheet);
    if (options.parentWindow) CenterDialogInWindow(window, options.parentWindow);

    Rect okRect = ButtonPosition_Dlog(w, h, 0);
    // Only the left edge moves, which widens OK by the shift; the button in the next place is
    // moved left by the same amount to keep its distance.
    okRect.left = int16_t(okRect.left - shift);
    SetDefaultControl(NewPushButton(window, okRect, options.okString), 1);
    if (mode != 2) SetCancelControl(NewPushButton(window, Shifted(ButtonPosition_Dlog(w, h, 1), int16_t(-shift)),
                                           options.cancelString), 1);
    if (mode == 1 || mode == 2) {
        const Rect r = mode == 1 ? ButtonPosition_Dlog(w, h, 3) : Shifted(ButtonPosition_Dlog(w, h, 1), int16_t(-shift));
        const bool titled = options.dontString[0] != 0;
        ControlRef third = NewPushButton(window, r, titled ? ConstStringPtr(options.dontString) : PStr("No"));
        // Only a button titled by the caller gets the "don't" command; the plain "No" keeps what
        // NewPushButton gave it.
        if (titled) third->command = kDontCommand;
    }
    NewAlertIcon(window, IconPosition(w, h), options.iconCode, options.iconID);
    Text(window, TextPosition(w, h), PStr(message));

    const uint32_t result = RunStandardDialog(window, options.parentWindow, options.asSheet);
    if (options.asSheet) PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    // The options count for one dialog only; without this the next one would inherit its titles,
    // sizes and parent.
    dlogPARAMS.Reset();
    return result;
}

uint32_t ConfirmDontDialog(ConstStringPtr message, ConstStringPtr okTitle, int16_t iconID, uint8_t showCancel,
                           uint8_t showDont) {
    // Parent and sheet flag are taken out before the reset; the other options are dropped and do
    // not affect this dialog.
    WindowRef parent = dlogPARAMS.parentWindow;
    const uint8_t asSheet = dlogPARAMS.asSheet;
    dlogPARAMS.Reset();
    const uint8_t cursorWasShown = cursorVIS;
    const int16_t w = 352, h = 104;
    WindowRef window = NewPlacedDialog(w, h, 32, asSheet);

    SetDefaultControl(NewPushButton(window, ButtonPosition_Dlog(w, h, 0), okTitle), 1);
    ControlRef cancel = NewPushButton(window, ButtonPosition_Dlog(w, h, 1), PStr("Cancel"));
    if (showCancel) SetCancelControl(cancel, 1);
    else PlatformSetControlVisible(cancel, false);
    // An okTitle of "Save" gives "Don't Save". A Str31 holds 31 characters and the prefix takes
    // six, which leaves 25 for okTitle.
    Str31 dontTitle{};
    CopyString(PStr("Don't "), dontTitle);
    AddString(okTitle, dontTitle);
    // With Cancel shown, the button sits in place 3 and grows 24 pixels to the right; otherwise it
    // takes Cancel's empty place and grows to the left, away from OK.
    Rect dontRect = ButtonPosition_Dlog(w, h, showCancel ? 3 : 1);
    if (showCancel) dontRect.right = int16_t(dontRect.right + 24);
    else dontRect.left = int16_t(dontRect.left - 24);
    ControlRef dont = NewPushButton(window, dontRect, dontTitle);
    if (showDont) dont->command = kDontCommand;
    else PlatformSetControlVisible(dont, false);
    Rect iconRect = IconPosition(w, h);
    NewDialogControl(window, &iconRect, kIconNoTrackKind, kEmptyStr, iconID, 0, 0);
    Text(window, TextPosition(w, h), message);

    const uint32_t result = RunStandardDialog(window, parent, asSheet);
    if (asSheet) PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    RestoreDialogCursor(cursorWasShown);
    return result;
}

// The delay is in ticks. The two button numbers follow PressNumberedButton: confirm is pressed by
// the keys, timeout by the timer.
uint32_t ConfirmDialog2(ConstStringPtr message, int16_t delay, int16_t confirm, int16_t timeout) {
    confirmDelay = delay;
    confirmButton = confirm;
    confirmTimeoutButton = timeout;
    const int32_t length = message ? message[0] : 0;
    // Long messages enlarge the dialog, and both formulas meet the fixed size at 128 characters: 2
    // * 128 + 96 = 352 wide and 120 high. A message of 200 characters gets 496 by 156.
    const int16_t w = length >= 128 ? int16_t(2 * length + 96) : int16_t(352);
    const int16_t h = length >= 128 ? int16_t((length - 128) / 2 + 120) : int16_t(120);
    const uint8_t cursorWasShown = cursorVIS;
    WindowRef window = NewPlacedDialog(w, h, 32, 0);
    SetDefaultControl(NewPushButton(window, ButtonPosition_Dlog(w, h, 0), PStr("OK")), 1);
    SetCancelControl(NewPushButton(window, ButtonPosition_Dlog(w, h, 1), PStr("Cancel")), 1);
    Rect iconRect = IconPosition(w, h);
    NewDialogControl(window, &iconRect, kIconKind, kEmptyStr, 2, 0, 0);
    Text(window, TextPosition(w, h), message);

    // This and timed below live on the stack while the window handler and the timer hold their
    // addresses, so the modal loop has to finish inside this function.
    DialogHandler handler;
    handler.handlerProc = PlatformInstallWindowHandler(window, DialogEventBit(DialogEventKind::ControlHit),
                                                       StandardDialogHandler, &handler);
    PlatformInstallWindowHandler(window, kKeyEventBits, TimedConfirmKeys, nullptr);
    TimedConfirm timed{window, PlatformTickCount()};
    const PlatformTimerId timer = PlatformInstallTimer(TimedConfirmTimer, &timed, 1000 / 60);

    ShowDialogCursor();
    PlatformBringToFront(window);
    PlatformShowWindow(window);
    // Drops clicks and keys queued before the window appeared, which could otherwise answer a
    // question nobody has read. The flush after the loop keeps leftovers from reaching whatever
    // comes next.
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    const OSStatus status = PlatformRunModalLoop(window);
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    // Removed before the window is disposed of, because the callback looks up a button in that
    // window.
    PlatformRemoveTimer(timer);
    PlatformDisposeWindow(window);
    RestoreDialogCursor(cursorWasShown);
    // Anything but a clear OK counts as Cancel, a failed modal loop included.
    return status == 0 && handler.resultCommand == kOKCommand ? kOKCommand : kCancelCommand;
}

// Makes neither button the default or cancel control; the two commands are assigned directly, so
// the second button answers as Cancel whatever its title says.
uint32_t ConfirmDialog3(ConstStringPtr message, ConstStringPtr title) {
    const int16_t w = 400, h = 160;
    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, 0);
    NewPushButton(window, ButtonPosition_Dlog(w, h, 0), PStr("OK"))->command = kOKCommand;
    Rect second = ButtonPosition_Dlog(w, h, 1);
    // The right edge stays and the left one follows the title: a title 100 pixels wide makes a
    // button of 116.
    second.left = int16_t(second.right - (StringWidth(title) + 16));
    NewPushButton(window, second, title)->command = kCancelCommand;
    Rect iconRect = IconPosition(w, h);
    NewDialogControl(window, &iconRect, kIconKind, kEmptyStr, 2, 0, 0);
    Text(window, TextPosition(w, h), message);
    const uint32_t result = RunStandardDialog(window, nullptr, 0);
    PlatformDisposeWindow(window);
    return result;
}

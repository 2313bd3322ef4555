/*
 * Asks for a line of text or a password in a modal window and gives back the command that ended
 * the run. The text prompt leaves its run to RunTextFieldDialog. The password dialogs run their
 * own loop, with a handler that records its answer in a PasswordVars on the dialog function's
 * stack, so the loop has to finish before that function returns. InputDialog and NewPasswordDialog
 * take their options from the shared dlogPARAMS and reset it when done, so a caller sets the
 * options anew before each call.
 */
#include "engine/dialogs/input_dialog.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/dialogs/confirm_dialogs.h"
#include "engine/dialogs/control_handlers.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/app/startup.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "engine/core/system_utils.h"
#include "platform/toolkit/modal_loop.h"
#include "platform/result_codes.h"
#include "platform/system.h"

namespace {

// The first two codes find controls in the nib windows. The third is given to the "None" button,
// so that NewPasswordHandler can tell it from "Set".
constexpr uint32_t kPasswordCommand = FourCC("pass");
constexpr uint32_t kTextCommand = FourCC("text");
constexpr uint32_t kClearCommand = FourCC("clea");

// Compares a field's current text with a Pascal string. The zeroed buffer is already a valid empty
// string, and that is what gets compared if GetPasswordText returns without filling it.
bool SameText(ControlRef a, ConstStringPtr b) {
    Str255 text{};
    GetPasswordText(a, text);
    return EqualStr(text, b, true, true);
}

// "Password Wrong" as a sheet of the dialog until it is dismissed, with
// another text and 16 pixels more height when one is given.
void ShowPasswordWrong(WindowRef dialog, const char* text) {
    // The beep comes before the window is looked up, so a wrong entry is still heard when the
    // sheet cannot be found.
    Beep();
    if (!JXEngineNIB) LoadJXEngineNib();
    WindowRef sheet = GetNibWindow(JXEngineNIB, "Password Wrong");
    if (!sheet) return;
    if (text) {
        SetControlText(GetControlByCommand(sheet, kTextCommand), text);
        Rect bounds = PlatformGetWindowBounds(sheet);
        // The longer text needs another line, so the bottom edge drops by 16 and the push buttons
        // follow by the same amount, keeping their distance from that edge. Other controls stay
        // where they are.
        bounds.bottom = int16_t(bounds.bottom + 16);
        PlatformSetWindowBounds(sheet, bounds);
        for (ControlRef c : PlatformRootControl(sheet)->children)
            if (c->kind == kPushButtonKind) OffsetControl(c, 0, 16);
    }
    // This runs a second modal loop inside the dialog's own handler. The handler goes on to
    // reselect the field only after the sheet has been dismissed.
    RunStandardDialog(sheet, dialog, 1);
    PlatformHideSheet(sheet);
    PlatformDisposeWindow(sheet);
}

// What both password dialogs do alike: keys as the standard handler does
// them, and Cancel ending the dialog. True when the event was one of those,
// with the handler's answer in *handled.
bool KeyOrCancel(DialogEvent& event, PasswordVars* vars, bool* handled) {
    *handled = true;
    // Whatever is not a control hit is taken as a key here, so a window handler that calls this
    // should be installed for control hits and key events alone.
    if (event.kind != DialogEventKind::ControlHit) {
        *handled = PressButtonForKey(event.window, event.character);
        return true;
    }
    if (event.control->command != kCancelCommand) return false;
    // The result is stored before the loop is told to quit, because the dialog function reads it
    // once the loop has returned.
    vars->resultCommand = kCancelCommand;
    PlatformQuitModalLoop(event.window);
    return true;
}

// Checks the entry each time OK is hit. A match quits the loop, while a mismatch shows the sheet
// and leaves the dialog open for another try until the attempts run out.
bool PasswordHandler(DialogEvent& event, void* data) {
    PasswordVars* vars = static_cast<PasswordVars*>(data);
    WindowRef window = event.window;
    bool handled = true;
    if (KeyOrCancel(event, vars, &handled)) return handled;
    const uint32_t command = event.control->command;
    if (command == kOKCommand) {
        // Stored ahead of the check, so a match needs nothing more. After a mismatch the value
        // stays until a later OK, Cancel or the last failed attempt sets it again.
        vars->resultCommand = command;
        if (SameText(vars->field1, vars->password)) {
            PlatformQuitModalLoop(window);
            return true;
        }
        ShowPasswordWrong(window, nullptr);
        // 32767 is the largest 16-bit end position and stands for the end of the text, so the next
        // key typed replaces the whole wrong entry.
        SelectControlText(vars->field1, 0, 32767);
        PlatformSetKeyboardFocus(window, vars->field1);
        // The count starts at 3 and drops before the test: two wrong entries leave 1 and the
        // dialog open, the third gives 0 and turns the stored OK into Cancel.
        if (--vars->attemptsLeft == 0) {
            vars->resultCommand = kCancelCommand;
            PlatformQuitModalLoop(window);
        }
    }
    return true;
}

// Accepts a new password when both fields agree, or an empty one through "None". Unlike
// PasswordHandler it counts no attempts, so a mismatch can be corrected as often as needed.
bool NewPasswordHandler(DialogEvent& event, void* data) {
    PasswordVars* vars = static_cast<PasswordVars*>(data);
    WindowRef window = event.window;
    bool handled = true;
    if (KeyOrCancel(event, vars, &handled)) return handled;
    const uint32_t command = event.control->command;
    if (command == kOKCommand) {
        Str255 second{};
        GetPasswordText(vars->field2, second);
        if (SameText(vars->field1, second)) {
            vars->resultCommand = command;
            PlatformQuitModalLoop(window);
            return true;
        }
        ShowPasswordWrong(window, "The passwords do not match.  Please check your typing and try again.");
        SelectControlText(vars->field1, 0, 32767);
        PlatformSetKeyboardFocus(window, vars->field1);
    } else if (command == kClearCommand) {
        Str255 message{};
        CopyString255(vars->clearMessage, message);
        // Only a confirmed question clears anything. Any other answer leaves both fields as they
        // were and the dialog running.
        if (ConfirmDialog(Str(message), 0) == kOKCommand) {
            // Clearing the field is what removes the password: NewPasswordDialog copies the first
            // field out after the loop, so the caller gets an empty string together with an OK
            // result.
            SetControlText(vars->field1, "");
            SetControlText(vars->field2, "");
            vars->resultCommand = kOKCommand;
            PlatformQuitModalLoop(window);
        }
    }
    return true;
}

// "Set" only while both fields hold text.
bool BothFieldsEnabler(DialogEvent&, void* data) {
    const PasswordVars* vars = static_cast<const PasswordVars*>(data);
    PlatformSetControlEnabled(vars->okButton, !vars->field1->text.empty() && !vars->field2->text.empty());
    // False lets the event travel on, since this handler only watches the fields and does not
    // consume the key.
    return false;
}

}  // namespace

uint32_t InputDialog(ConstStringPtr prompt, StringPtr text) {
    // A local copy, so that the number option can switch on limitChars below without changing the
    // shared record.
    DialogParams options = dlogPARAMS;
    const int16_t w = int16_t(300 + options.extraWidth);
    // Extra height can only enlarge the window: 40 gives 160, while -50 still gives 120.
    const int16_t h = int16_t(std::max(120, 120 + options.extraHeight));
    // The handlers installed below get pointers to limit and number, so both must outlive the run.
    // They do, because RunTextFieldDialog disposes of the window before it returns.
    CharLimitParams limit(31);
    NumberParams number;
    if (options.numberField) {
        options.limitChars = 1;
        number.minimum = options.numberMin;
        number.maximum = options.numberMax;
    }
    const uint8_t cursorWasShown = cursorVIS;
    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, 0);

    ControlRef ok = NewPushButton(window, ButtonPosition_Dlog(w, h, 0), options.okString);
    SetDefaultControl(ok, 1);
    ControlRef cancel = NewPushButton(window, ButtonPosition_Dlog(w, h, 1), options.cancelString);
    SetCancelControl(cancel, 1);
    // The button is created in either case; without showCancel it is both disabled and hidden.
    if (!options.showCancel) {
        PlatformSetControlEnabled(cancel, false);
        PlatformSetControlVisible(cancel, false);
    }
    NewAlertIcon(window, IconPosition(w, h), kNoIconCode, 1);
    Rect promptRect = TextPosition(w, h);
    promptRect.bottom = int16_t(h - 95);
    NewDialogControl(window, &promptRect, kStaticTextKind, prompt, 0, 0, 0);
    Rect fieldRect{42, 75, 58, int16_t(w - 23)};
    ControlRef field = NewDialogControl(window, &fieldRect, kEditTextKind, text ? ConstStringPtr(text) : ConstStringPtr(kEmptyStr), 0, 0, 0);
    field->command = kInputCommand;

    if (options.limitChars) InstallCharLimitHandler(field, &limit);
    if (options.numberField) InstallNumberFieldHandler(field, &number);
    if (options.lettersOnly) InstallLettersOnlyHandler(field);
    const uint32_t result = RunTextFieldDialog(window, ok, field, text, cursorWasShown);
    dlogPARAMS.Reset();
    return result;
}

uint32_t RunTextFieldDialog(WindowRef window, ControlRef ok, ControlRef field, StringPtr text, uint8_t cursorWasShown) {
    ButtonEnabler enabler;
    InstallButtonEnabler(&enabler, ok, field);
    ShowDialogCursor();
    PlatformBringToFront(window);
    PlatformShowWindow(window);
    SelectControlText(field, 0, 32767);
    PlatformSetKeyboardFocus(window, field);
    // The enabler follows later changes of the field, so the state for an empty start is set by
    // hand.
    if (field->text.empty()) PlatformSetControlEnabled(ok, false);

    const uint32_t result = RunStandardDialog(window, nullptr, 0);
    // The text has to be read before the window is disposed of, as the field belongs to it.
    if (text) GetControlText(field, text);
    PlatformDisposeWindow(window);
    RestoreDialogCursor(cursorWasShown);
    return result;
}

uint32_t PasswordDialog(ConstStringPtr prompt, ConstStringPtr password) {
    if (!JXEngineNIB) LoadJXEngineNib();
    WindowRef window = GetNibWindow(JXEngineNIB, "Password");
    // A window that cannot be found counts as a cancelled dialog, so the caller never takes it for
    // a correct password.
    if (!window) return kCancelCommand;
    PasswordVars vars;
    vars.okButton = GetControlByCommand(window, kOKCommand);
    vars.field1 = GetControlByCommand(window, kPasswordCommand);
    CopyString(password, vars.password);
    SetControlText(GetControlByCommand(window, kTextCommand), prompt);
    ButtonEnabler enabler;
    InstallButtonEnabler(&enabler, vars.okButton, vars.field1);
    PlatformSetControlEnabled(vars.okButton, false);
    DialogHandler handler;
    handler.handlerProc = PlatformInstallWindowHandler(
        window, DialogEventBit(DialogEventKind::ControlHit) | kKeyEventBits, PasswordHandler, &vars);
    if (!handler.handlerProc) {
        AlertDialog("InstallWindowEventHandler() failed.", int32_t(paramErr), "OK");
        PlatformDisposeWindow(window);
        return 0;
    }
    PlatformBringToFront(window);
    PlatformShowWindow(window);
    PlatformSetKeyboardFocus(window, vars.field1);
    // A loop that fails to run overrides whatever the handler stored and counts as Cancel.
    if (RunModalDialog(window, nullptr, 0) != noErr) vars.resultCommand = kCancelCommand;
    PlatformDisposeWindow(window);
    return vars.resultCommand;
}

uint32_t NewPasswordDialog(ConstStringPtr prompt, StringPtr password, ConstStringPtr clearMessage) {
    const DialogParams options = dlogPARAMS;
    const int16_t w = int16_t(312 + options.extraWidth);
    // The height is at least 184. The fields are placed from the bottom edge, so extra height goes
    // to the prompt: at 184 the prompt ends at 64 and the fields start at 72 and 104; with 40 more
    // it ends at 104 and they start at 112 and 144.
    const int16_t h = int16_t(88 + std::max(96, 96 + options.extraHeight));
    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, PStr("Password"), 0);
    PasswordVars vars;
    CopyString255(clearMessage ? clearMessage : ConstStringPtr(kEmptyStr), vars.clearMessage);

    vars.okButton = NewPushButton(window, ButtonPosition_Dlog(w, h, 0), PStr("Set"));
    SetDefaultControl(vars.okButton, 1);
    // The second field starts empty even when a password is given, so "Set" must start disabled.
    PlatformSetControlEnabled(vars.okButton, false);
    ControlRef cancel = NewPushButton(window, ButtonPosition_Dlog(w, h, 1), PStr("Cancel"));
    SetCancelControl(cancel, 1);
    if (!options.showCancel) {
        PlatformSetControlEnabled(cancel, false);
        PlatformSetControlVisible(cancel, false);
    }
    NewAlertIcon(window, IconPosition(w, h), kNoIconCode, 1);
    Rect promptRect{10, 75, int16_t(h - 120), int16_t(w - 23)};
    NewDialogControl(window, &promptRect, kStaticTextKind, prompt, 0, 0, 0);
    Rect first{int16_t(h - 112), 75, int16_t(h - 96), int16_t(w - 23)};
    vars.field1 = NewDialogControl(window, &first, kPasswordTextKind, password ? ConstStringPtr(password) : ConstStringPtr(kEmptyStr), 0, 0, 0);
    Rect second{int16_t(h - 80), 75, int16_t(h - 64), int16_t(w - 23)};
    vars.field2 = NewDialogControl(window, &second, kPasswordTextKind, kEmptyStr, 0, 0, 0);
    // "None" borrows the top and bottom of the "Set" button to sit in the same row, but lies at
    // the left edge, 70 pixels wide.
    Rect noneRect = ButtonPosition_Dlog(w, h, 0);
    noneRect.left = 20;
    noneRect.right = 90;
    ControlRef none = NewPushButton(window, noneRect, PStr("None"));
    // The first byte is the Pascal length, so null and empty both mean that there is no password
    // to clear. The button then gets no command either.
    if (!password || password[0] == 0) PlatformSetControlEnabled(none, false);
    else none->command = kClearCommand;

    const uint32_t reached = DialogEventBit(DialogEventKind::KeyReachedField);
    PlatformInstallControlHandler(vars.field1, reached, BothFieldsEnabler, &vars);
    PlatformInstallControlHandler(vars.field2, reached, BothFieldsEnabler, &vars);
    DialogHandler handler;
    handler.handlerProc = PlatformInstallWindowHandler(
        window, DialogEventBit(DialogEventKind::ControlHit) | kKeyEventBits, NewPasswordHandler, &vars);

    PlatformBringToFront(window);
    PlatformShowWindow(window);
    SelectControlText(vars.field1, 0, 32767);
    PlatformSetKeyboardFocus(window, vars.field1);
    if (RunModalDialog(window, nullptr, 0) != noErr) vars.resultCommand = kCancelCommand;
    // Read while the field still exists. The buffer that supplied the starting text is overwritten
    // here.
    if (password) GetPasswordText(vars.field1, password);
    PlatformDisposeWindow(window);
    dlogPARAMS.Reset();
    return vars.resultCommand;
}

// With a null control the error is reported and `out` is left as it was, so callers should pass a
// buffer that already holds a valid string.
void GetPasswordText(ControlRef control, StringPtr out) {
    if (!control) {
        ErrorDialog("GetControlText() failed.", int16_t(paramErr), 0, 0);
        return;
    }
    GetControlText(control, out);
}

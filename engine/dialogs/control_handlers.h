// Small handlers that give edit fields and buttons their rules: whole or
// decimal numbers only, a character limit, letters only, read-only, a
// button enabled only while a field holds text, a procedure called on each
// change, and a procedure called when a button is clicked. Each installer
// returns 0, or paramErr when there is no control to install on. The
// parameter records belong to the caller and must outlive the control.
//
// The editing keys (Tab, Backspace, Escape, Return, Enter, left and right
// arrows) always reach a field; a key a handler refuses is consumed and
// does nothing.
#pragma once

#include <cstdint>

#include "platform/toolkit/control_events.h"
#include "platform/types.h"

// Options of a number field.
struct NumberParams {
    float minimum = 0;
    float maximum = 0;
    uint8_t allowEmpty = 0;   // an empty field is left alone
    uint8_t allowSpaces = 0;  // the decimal field also takes a space and 0x01
    int8_t decimals = 2;      // digits after the point in a decimal field
};

// Options of a character-limited field: the limit, and the field it guards
// (stored by the installer). The game shares this record with the engine's
// input dialog.
struct CharLimitParams {
    explicit CharLimitParams(int16_t limitChars = 0) : limit(limitChars) {}
    int16_t limit;
    ControlRef control = nullptr;
};

// The button an enabler enables, and the field that decides.
struct ButtonEnabler {
    ControlRef button = nullptr;
    ControlRef field = nullptr;
};

// A procedure called with the field and the data on each change of the
// field's text and when the field is left.
struct FieldMonitor {
    DialogHandlerRef handlerProc = nullptr;
    ControlRef field = nullptr;
    void* data = nullptr;
    void (*proc)(ControlRef field, void* data) = nullptr;
};

using ButtonHandlerProc = bool (*)(ControlRef button);

// Refuse every key but digits (and for decimals ".", "-" when the minimum
// is below 0, and with allowSpaces a space and 0x01); the field is
// constrained when it loses the focus.
OSStatus InstallNumberFieldHandler(ControlRef field, NumberParams* params);
OSStatus InstallRealNumberFieldHandler(ControlRef field, NumberParams* params);
// Refuse every key but the editing keys once the field holds `limit`
// characters; the field is cut to the limit when it loses the focus.
OSStatus InstallCharLimitHandler(ControlRef field, CharLimitParams* params);
// Letters, space and the editing keys only.
OSStatus InstallLettersOnlyHandler(ControlRef field);
// Cut and Paste and every key but Tab, Return, Enter and Escape are
// consumed; a click selects the whole text and gives the field the focus.
OSStatus InstallReadOnlyHandler(ControlRef field);
// On a click the procedure is called with the button; when it returns true
// the click goes on to the dialog's handlers, otherwise it stops there.
OSStatus InstallButtonHandler(ControlRef button, ButtonHandlerProc proc);
// After each key has reached the field, the button is enabled while the
// field holds at least one character.
OSStatus InstallButtonEnabler(ButtonEnabler* enabler, ControlRef button, ControlRef field);
// A nil record or procedure is a fatal error.
OSStatus InstallFieldMonitor(FieldMonitor* monitor, ControlRef field, void* data);

// The field's number within the bounds (cut to whole numbers), written back;
// an empty field is left alone when allowEmpty.
void ConstrainNumberField(ControlRef field, const NumberParams* params);
// The same for a decimal number, written with `decimals` digits after the
// point; an empty field takes the minimum unless allowEmpty.
void ConstrainRealNumberField(ControlRef field, const NumberParams* params);
// Cuts the field to `limit` characters.
void LimitCharsInField(ControlRef field, int16_t limit);

// The engine's one-line text prompt and its password dialogs.
#pragma once

#include <cstdint>

#include "platform/toolkit/controls.h"
#include "platform/types.h"

// Asks for a line of text: `text` is shown selected and receives the
// field's text whatever the answer ("ok  " or "not!"). OK is enabled only
// while the field holds text. Options read: the sizes (at least 120 high),
// limitChars (31 characters), numberField with numberMin and numberMax
// (a whole number, also limited to 31 characters), lettersOnly,
// showCancel and the two button titles.
uint32_t InputDialog(ConstStringPtr prompt, StringPtr text);

// The run of a dialog built with one text field: `ok` enabled only while
// the field holds text, the window shown with the field's whole text
// selected and given the focus, the standard modal run; then the field's
// text goes to `text` (when given), the window is disposed of and the
// cursor hidden again unless it was shown before. The run's command.
uint32_t RunTextFieldDialog(WindowRef window, ControlRef ok, ControlRef field, StringPtr text, uint8_t cursorWasShown);

// The window "Password": OK only while the field holds text; a wrong
// password beeps, says so in a sheet and takes one of three attempts, the
// last one ending with "not!". Returns the last command, 0 when its handler
// cannot be installed.
uint32_t PasswordDialog(ConstStringPtr prompt, ConstStringPtr password);

// Setting a password: two fields that must match ("Set" only while both
// hold text), Cancel unless showCancel is clear, and "None" (asking the
// clear-confirmation first) when a password is set, which empties it.
// `password` receives the first field's text whatever the answer.
uint32_t NewPasswordDialog(ConstStringPtr prompt, StringPtr password, ConstStringPtr clearMessage);

// The text of a password field (255 characters).
void GetPasswordText(ControlRef control, StringPtr out);

// The attempts and state of the two password dialogs.
struct PasswordVars {
    ControlRef field1 = nullptr;
    ControlRef field2 = nullptr;
    ControlRef okButton = nullptr;
    Str31 text1{};
    Str31 password{};
    Str31 text2{};
    uint8_t attemptsLeft = 3;
    uint32_t resultCommand = 0;
    Str255 clearMessage{};
};

// Making the engine's dialog windows and their controls, and the small
// operations on controls that every engine dialog uses: texts, the default
// and cancel buttons, lookup by command, simulated clicks, the "^0" to "^3"
// texts, icons.
#pragma once

#include <cstdint>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/drawing.h"
#include "platform/types.h"

// An invisible dialog window of the alert class (of the sheet class with the
// flag) with the given content rectangle (global) and title.
WindowRef NewStandardDialog(const Rect* rect, ConstStringPtr title, uint8_t sheet);

// A visible control in the window. Check boxes and radio buttons, and static
// texts 16 high and 0 wide, get the width of their title; buttons, check
// boxes, radio buttons, the check-box group box and the triangles run from
// 0 to 1; texts also hold the title as their text. The rectangle passed in
// receives any change of width.
ControlRef NewDialogControl(WindowRef window, Rect* rect, int16_t kind, ConstStringPtr title, int16_t value,
                            int16_t minimum, int16_t maximum);

// A push button running from 0 to 1, with the title.
ControlRef NewPushButton(WindowRef window, Rect r, ConstStringPtr title);

// The arrow cursor, shown while a dialog is up; afterwards the cursor is
// hidden again when it was hidden before (`wasShown`, cursorVIS as it was).
void ShowDialogCursor();
void RestoreDialogCursor(uint8_t wasShown);

// The control's text; a nil control is reported as a non-fatal error
// ("SetControlText() failed." / "GetControlText() failed." with the code).
// Get copies at most 255 characters.
void SetControlText(ControlRef control, ConstStringPtr text);
void SetControlText(ControlRef control, const char* text);
void GetControlText(ControlRef control, StringPtr out);

// Marks the button (per the flag) as the default or the cancel button and
// gives it the command "ok  " or "not!".
void SetDefaultControl(ControlRef button, uint8_t flag);
void SetCancelControl(ControlRef button, uint8_t flag);

// The first control of the window with the command, depth first; nil when
// none.
ControlRef GetControlByCommand(WindowRef window, uint32_t command);

// A click on the control as if by the user, with the control given the
// value first; nothing when the control is disabled, inactive or pressed.
void PostControlClickEvent(ControlRef control, int8_t value);

// The texts that replace "^0" to "^3" in the static texts of the next
// dialogs, and applying them to the static texts held directly by the
// window's root control.
void ParamText_(ConstStringPtr p0, ConstStringPtr p1, ConstStringPtr p2, ConstStringPtr p3);
void FixParamText(WindowRef window);

// Icons registered under the application's creator code and an icon code.
// RegisterIconCode takes the icon family of a resource ID from the current
// resource file; SetControlIconCode shows a registered icon (fatal
// "GetIconRef() failed." when none is registered under the code).
OSErr RegisterIconCode(uint32_t iconCode, int16_t resourceID);
void SetControlIconCode(ControlRef control, uint32_t iconCode);
void SetControlIconRef(ControlRef control, IconRef icon);

// The icon of the alert and confirm dialogs in the rectangle: the registered
// icon of the code unless it is "????", else the standard icon of the ID
// (the note icon for -1).
void NewAlertIcon(WindowRef window, Rect r, uint32_t iconCode, int16_t iconID);

// Moves the control right by dh and down by dv.
void OffsetControl(ControlRef control, int16_t dh, int16_t dv);
// Selects characters start to end of an edit field (0 and 32767: all).
void SelectControlText(ControlRef control, uint16_t start, uint16_t end);
// Makes the dialog's picture the current port (the device is not used).
void SetPort_(WindowRef dialog, GDHandle device);

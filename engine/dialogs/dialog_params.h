// The one-shot options of the next engine dialog, and the four-character
// commands that dialog buttons carry and modal runs return.
//
// Callers set fields of dlogPARAMS just before they open a dialog; the
// dialog reads what it uses and resets the record, so a setting never
// outlives the dialog it was made for.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Command codes.
constexpr uint32_t kOKCommand = FourCC("ok  ");      // the default button; Return and Enter
constexpr uint32_t kCancelCommand = FourCC("not!");  // the cancel button; Escape; a dialog that cannot run
constexpr uint32_t kDontCommand = FourCC("dont");    // the confirm dialog's titled third button
constexpr uint32_t kInputCommand = FourCC("inpu");   // the input dialog's text field

// "????": no registered icon.
constexpr uint32_t kNoIconCode = FourCC("????");

class DialogParams {
public:
    DialogParams() { Reset(); }

    // Every field back to its default.
    void Reset();
    // Copies the title into okString; a title of 32 characters or more is
    // refused and the old title stays.
    void SetOKString(const char* title);

    int16_t extraWidth;        // added to the dialog's base width
    int16_t extraHeight;       // added to its base height (may be negative)
    int16_t extraButtonWidth;  // the confirm dialog widens OK and moves its second button left
    int16_t iconID;            // 0 stop, 1 note, 2 caution; -1 the dialog's own default
    uint8_t limitChars;        // the input dialog's field takes at most 31 characters
    uint32_t iconCode;         // a registered icon in place of the standard one
    uint8_t showCancel;        // the input dialog and the password setter show Cancel
    Str31 okString;            // "OK"
    Str31 cancelString;        // "Cancel"
    Str31 dontString;          // the confirm dialog's third button ("No" when empty)
    uint8_t numberField;       // the input dialog's field takes a whole number
    int16_t numberMin;
    int16_t numberMax;
    uint8_t lettersOnly;  // the input dialog's field takes letters only
    WindowRef parentWindow;
    uint8_t asSheet;            // the alert and confirm dialogs open as a sheet of parentWindow
    uint8_t bevelButtonsClose;  // a click on a bevel button ends the modal run
};

extern DialogParams dlogPARAMS;

/*
 * Filters the events of edit fields and buttons, and brings a field's text back within its rules.
 * An installer registers a handler for chosen event kinds with a pointer to the caller's record,
 * which the handler reads afresh at each event. A handler returns true to consume the event and
 * false to let it go on. Number and length rules work in two stages: keys are filtered as they are
 * typed, and the whole text is corrected when the field loses the focus.
 */
#include "engine/dialogs/control_handlers.h"

#include <cmath>
#include <string>

#include "engine/core/errors.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/text/string_classes.h"
#include "engine/text/string_numbers.h"
#include "platform/result_codes.h"

namespace {

constexpr uint32_t kFieldKeyBits = kKeyEventBits | DialogEventBit(DialogEventKind::FocusLost);

// These keys pass even in a full or restricted field; without Backspace here, a field at its
// character limit could not be shortened from the keyboard.
bool EditingKey(uint8_t c) {
    return c == 0x09 || c == 0x08 || c == 0x1B || c == 0x0D || c == 0x03 || c == 0x1C || c == 0x1D;
}

bool IsKey(const DialogEvent& event) {
    return event.kind == DialogEventKind::KeyDown || event.kind == DialogEventKind::KeyRepeat;
}

// Turns the platform's handler reference into a status: a null reference becomes paramErr.
OSStatus InstallOn(ControlRef control, uint32_t bits, DialogEventHandler proc, void* data) {
    return PlatformInstallControlHandler(control, bits, proc, data) ? OSStatus(noErr) : OSStatus(paramErr);
}

bool NumberFieldHandler(DialogEvent& event, void* data) {
    const NumberParams* params = static_cast<const NumberParams*>(data);
    if (event.kind == DialogEventKind::FocusLost) {
        ConstrainNumberField(event.control, params);
        return false;
    }
    const uint8_t c = event.character;
    return !(EditingKey(c) || (c >= '0' && c <= '9'));
}

bool RealNumberFieldHandler(DialogEvent& event, void* data) {
    const NumberParams* params = static_cast<const NumberParams*>(data);
    if (event.kind == DialogEventKind::FocusLost) {
        ConstrainRealNumberField(event.control, params);
        return false;
    }
    const uint8_t c = event.character;
    // Each character is judged alone, not by its place, so "1.2.3" or "5-" can be typed;
    // ConstrainRealNumberField settles the text when the focus leaves.
    const bool accepted = EditingKey(c) || (c >= '0' && c <= '9') || c == '.' || (c == '-' && params->minimum < 0) ||
                          (params->allowSpaces && (c == ' ' || c == 0x01));
    return !accepted;
}

bool CharLimitHandler(DialogEvent& event, void* data) {
    const CharLimitParams* params = static_cast<const CharLimitParams*>(data);
    if (event.kind == DialogEventKind::FocusLost) {
        LimitCharsInField(event.control, params->limit);
        return false;
    }
    // The size is taken before the key is inserted: with a limit of 5, a key is accepted at 4
    // characters and refused at 5.
    return !EditingKey(event.character) && int32_t(event.control->text.size()) >= params->limit;
}

bool LettersOnlyHandler(DialogEvent& event, void*) {
    // FocusLost is among the installed events too; it is no key and must pass before its character
    // is looked at.
    if (!IsKey(event)) return false;
    const uint8_t c = event.character;
    return !(EditingKey(c) || c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

bool ReadOnlyHandler(DialogEvent& event, void*) {
    switch (event.kind) {
        case DialogEventKind::EditCommand:
            return event.editCommand == kEditCut || event.editCommand == kEditPaste;
        case DialogEventKind::ControlHit:
            PlatformSetKeyboardFocus(event.control->window, event.control);
            PlatformSetControlSelection(event.control, 0, 0xFFFF);
            return false;
        default: {
            const uint8_t c = event.character;
            // Narrower than EditingKey: Backspace would change the text, so it is consumed here,
            // and so are the arrow keys.
            return !(c == 0x09 || c == 0x0D || c == 0x03 || c == 0x1B);
        }
    }
}

bool ButtonHandler(DialogEvent& event, void* data) {
    ButtonHandlerProc proc = reinterpret_cast<ButtonHandlerProc>(data);
    // The two meanings are opposite: the procedure returns true to let the click go on, a handler
    // returns true to stop it.
    return !proc(event.control);
}

bool ButtonEnablerHandler(DialogEvent&, void* data) {
    const ButtonEnabler* enabler = static_cast<const ButtonEnabler*>(data);
    // Runs on KeyReachedField, when the text already includes the key's effect; on KeyDown it
    // would still be the old text.
    PlatformSetControlEnabled(enabler->button, !enabler->field->text.empty());
    return false;
}

bool FieldMonitorHandler(DialogEvent& event, void* data) {
    const FieldMonitor* monitor = static_cast<const FieldMonitor*>(data);
    // InstallFieldMonitor accepts a nil record, so the error shows at the first event and not at
    // installation.
    if (!monitor) {
        ErrorDialog("FieldMonitor pointer is nil.", "FieldMonitorHandler()", 0, 1);
        return false;
    }
    if (!monitor->proc) {
        ErrorDialog("CustomProc pointer is nil.", "FieldMonitorHandler()", 0, 1);
        return false;
    }
    monitor->proc(event.control, monitor->data);
    return false;
}

// The text is a Pascal string, with its length in byte 0 and its characters from byte 1. A field
// that already holds the same characters is not set again.
void WriteField(ControlRef field, ConstStringPtr text) {
    if (field->text != std::string(reinterpret_cast<const char*>(text + 1), text[0])) SetControlText(field, text);
}

}  // namespace

OSStatus InstallNumberFieldHandler(ControlRef field, NumberParams* params) {
    return InstallOn(field, kFieldKeyBits, NumberFieldHandler, params);
}

OSStatus InstallRealNumberFieldHandler(ControlRef field, NumberParams* params) {
    return InstallOn(field, kFieldKeyBits, RealNumberFieldHandler, params);
}

OSStatus InstallCharLimitHandler(ControlRef field, CharLimitParams* params) {
    if (params) params->control = field;
    return InstallOn(field, kFieldKeyBits, CharLimitHandler, params);
}

OSStatus InstallLettersOnlyHandler(ControlRef field) {
    return InstallOn(field, kFieldKeyBits, LettersOnlyHandler, nullptr);
}

OSStatus InstallReadOnlyHandler(ControlRef field) {
    return InstallOn(field,
                     kKeyEventBits | DialogEventBit(DialogEventKind::EditCommand) |
                         DialogEventBit(DialogEventKind::ControlHit),
                     ReadOnlyHandler, nullptr);
}

OSStatus InstallButtonHandler(ControlRef button, ButtonHandlerProc proc) {
    // ButtonHandler calls the procedure without a test, so a nil one must be turned away here.
    if (!proc) return paramErr;
    return InstallOn(button, DialogEventBit(DialogEventKind::ControlHit), ButtonHandler,
                     reinterpret_cast<void*>(proc));
}

// Installing does not touch the button, which keeps its present state until the first key reaches
// the field. The enabler is read at each such key and must stay valid.
OSStatus InstallButtonEnabler(ButtonEnabler* enabler, ControlRef button, ControlRef field) {
    if (!enabler || !button) return paramErr;
    enabler->button = button;
    enabler->field = field;
    return InstallOn(field, DialogEventBit(DialogEventKind::KeyReachedField), ButtonEnablerHandler, enabler);
}

// Fills in the field and the data but not proc, which the caller must set before the first change
// of text. handlerProc is null when the installation failed.
OSStatus InstallFieldMonitor(FieldMonitor* monitor, ControlRef field, void* data) {
    if (monitor) {
        monitor->field = field;
        monitor->data = data;
    }
    DialogHandlerRef handler = PlatformInstallControlHandler(
        field, DialogEventBit(DialogEventKind::TextChanged) | DialogEventBit(DialogEventKind::FocusLost),
        FieldMonitorHandler, monitor);
    if (monitor) monitor->handlerProc = handler;
    return handler ? OSStatus(noErr) : OSStatus(paramErr);
}

void ConstrainNumberField(ControlRef field, const NumberParams* params) {
    if (!field || !params) return;
    if (params->allowEmpty && field->text.empty()) return;
    int32_t number = NumStr(field->text.c_str());
    // The float bounds lose their fractions toward 0: 1.9 to 9.9 allows 1 to 9, and -1.5 becomes
    // -1.
    const int32_t minimum = int32_t(params->minimum), maximum = int32_t(params->maximum);
    if (number < minimum) number = minimum;
    if (number > maximum) number = maximum;
    Str255 text{};
    JX_NumToString(number, text);
    WriteField(field, text);
}

void ConstrainRealNumberField(ControlRef field, const NumberParams* params) {
    if (!field || !params) return;
    double number = 0;
    if (field->text.empty()) {
        if (params->allowEmpty) return;
        number = params->minimum;
    } else {
        number = DoubStr(field->text.c_str());
        // NaN compares false with both bounds and would slip through the two tests below, so it is
        // replaced by the minimum first.
        if (std::isnan(number)) number = params->minimum;
    }
    if (number < params->minimum) number = params->minimum;
    if (number > params->maximum) number = params->maximum;
    Str255 text{};
    DoubleToPString(number, params->decimals, text);
    WriteField(field, text);
}

void LimitCharsInField(ControlRef field, int16_t limit) {
    // A negative limit means no cutting, and a text of exactly the limit is left alone. With a
    // limit of 3, "abcde" becomes "abc".
    if (!field || limit < 0 || int32_t(field->text.size()) <= limit) return;
    SetControlText(field, field->text.substr(0, size_t(limit)).c_str());
}

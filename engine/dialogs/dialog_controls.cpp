/*
 * Builds dialog windows and controls on top of the platform calls and adds the engine's rules for
 * widths, ranges, texts and icons. NewDialogControl is the common path: push buttons and alert
 * icons are made through it, and it fills text controls through SetControlText. ParamText_ and
 * FixParamText share four stored strings, so the texts must be set before they are applied to a
 * window. The cursor functions share cursorVIS in the same way.
 */
#include "engine/dialogs/dialog_controls.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/app/startup.h"
#include "engine/text/c_strings.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/text/string_classes.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/icons.h"
#include "platform/result_codes.h"
#include "platform/system.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/window_drawing.h"

namespace {
// Kept from one dialog to the next until ParamText_ replaces all four together.
std::string paramTexts[4];

// Reads a Pascal string: the first byte is the length and the characters follow without a closing
// zero. Nil gives an empty string.
std::string TextOf(ConstStringPtr s) { return s ? std::string(reinterpret_cast<const char*>(s + 1), s[0]) : ""; }

bool TitleSizedKind(int16_t kind) {
    return kind == kCheckBoxKind || kind == kRadioButtonKind || kind == kAutoCheckBoxKind;
}

bool OnOffKind(int16_t kind) {
    switch (kind) {
        case kPushButtonKind:
        case kCheckBoxKind:
        case kRadioButtonKind:
        case kAutoCheckBoxKind:
        case kCheckBoxGroupBoxKind:
        case kDisclosureTriangleKind:
        case kDisclosureTriangleLeftKind:
            return true;
        default:
            return false;
    }
}

constexpr OSErr kResourceNotFoundErr = -192;
}  // namespace

WindowRef NewStandardDialog(const Rect* rect, ConstStringPtr title, uint8_t sheet) {
    const Rect bounds = rect ? *rect : Rect{};
    return PlatformNewWindow(sheet ? kSheetAlertWindowClass : kMovableAlertWindowClass, bounds, title);
}

ControlRef NewDialogControl(WindowRef window, Rect* rect, int16_t kind, ConstStringPtr title, int16_t value,
                            int16_t minimum, int16_t maximum) {
    Rect r = rect ? *rect : Rect{};
    // A static text asks for its title's width by being exactly 16 high and 0 wide; with other
    // sizes the caller's rectangle stands.
    const bool titleSized =
        TitleSizedKind(kind) || (kind == kStaticTextKind && r.bottom - r.top == 16 && r.right == r.left);
    if (titleSized) {
        // The title is measured with the default text settings, and the push and pop keep the
        // caller's settings unchanged.
        PushTextParams();
        DefaultTextParams();
        // Static texts get 12 extra pixels and the button kinds 28, so a title 50 wide gives 62 or
        // 78.
        r.right = int16_t(r.left + StringWidth(title) + 12 + (kind == kStaticTextKind ? 0 : 16));
        PopTextParams();
    }
    // The caller's limits are ignored for these kinds.
    if (OnOffKind(kind)) {
        minimum = 0;
        maximum = 1;
    }
    // Written back before the control is made, so the caller sees the new width even when creation
    // fails.
    if (rect) *rect = r;
    ControlRef control = PlatformNewControl(window, nullptr, kind, r, title, value, minimum, maximum);
    if (!control) return nullptr;
    if (PlatformIsEditText(kind) || kind == kStaticTextKind) SetControlText(control, title);
    if (kind == kPopupButtonKind) PlatformSetControlValue(control, value);
    // An icon control shows the standard icon its value names.
    if (kind == kIconKind || kind == kIconNoTrackKind) control->standardIcon = value;
    return control;
}

void SetControlText(ControlRef control, ConstStringPtr text) {
    if (!control) {
        ErrorDialog("SetControlText() failed.", int16_t(paramErr), 0, 0);
        return;
    }
    PlatformSetControlText(control, TextOf(text));
}

void SetControlText(ControlRef control, const char* text) {
    if (!control) {
        ErrorDialog("SetControlText() failed.", int16_t(paramErr), 0, 0);
        return;
    }
    // Cut to 255 characters, the longest text a Pascal string can hold.
    PlatformSetControlText(control, text ? std::string(text).substr(0, 255) : std::string());
}

void GetControlText(ControlRef control, StringPtr out) {
    if (!control) {
        ErrorDialog("GetControlText() failed.", int16_t(paramErr), 0, 0);
        return;
    }
    if (!out) return;
    // The buffer must have room for the length byte and up to 255 characters. A text of 300
    // characters is cut, and the length byte says 255.
    const size_t length = std::min<size_t>(control->text.size(), 255);
    out[0] = uint8_t(length);
    std::copy_n(control->text.data(), length, reinterpret_cast<char*>(out + 1));
}

void SetDefaultControl(ControlRef button, uint8_t flag) {
    if (!button) return;
    button->isDefault = flag != 0;
    // The command is set even when the flag is 0, so clearing the mark does not take "ok  " away
    // from the button.
    button->command = kOKCommand;
    PlatformInvalidateWindow(button->window);
}

void SetCancelControl(ControlRef button, uint8_t flag) {
    if (!button) return;
    button->isCancel = flag != 0;
    button->command = kCancelCommand;
    PlatformInvalidateWindow(button->window);
}

ControlRef GetControlByCommand(WindowRef window, uint32_t command) {
    return PlatformFindControlByCommand(PlatformRootControl(window), command);
}

void PostControlClickEvent(ControlRef control, int8_t value) {
    if (!PlatformControlIsNormal(control)) return;
    // The value goes in before the hit is sent, so a handler that reads the control already finds
    // the new one.
    PlatformSetControlValue(control, value);
    PlatformSendControlHit(control, 1);
}

void ParamText_(ConstStringPtr p0, ConstStringPtr p1, ConstStringPtr p2, ConstStringPtr p3) {
    // The texts are copied, so the caller's strings need not outlive the call; a nil argument
    // empties its slot.
    paramTexts[0] = TextOf(p0);
    paramTexts[1] = TextOf(p1);
    paramTexts[2] = TextOf(p2);
    paramTexts[3] = TextOf(p3);
}

void FixParamText(WindowRef window) {
    ControlRef root = PlatformRootControl(window);
    if (!root) return;
    for (ControlRef control : root->children) {
        if (control->kind != kStaticTextKind) continue;
        // Works on a copy, so the control's text changes only through PlatformSetControlText.
        std::string text = control->text;
        ParamText_Str(&text, paramTexts[0].c_str(), paramTexts[1].c_str(), paramTexts[2].c_str(),
                      paramTexts[3].c_str());
        PlatformSetControlText(control, text);
    }
}

OSErr RegisterIconCode(uint32_t, int16_t) {
    // Icon families come from resource files, which this program does not
    // ship: there is none to register.
    return kResourceNotFoundErr;
}

void SetControlIconCode(ControlRef control, uint32_t iconCode) {
    IconRef icon = nullptr;
    const OSErr result = PlatformGetIconRef(APPL.creatorCode, iconCode, &icon);
    if (result != noErr) {
        ErrorDialog("GetIconRef() failed.", result, 0, 1);
        return;
    }
    SetControlIconRef(control, icon);
    // SetControlIconRef retains the icon for the control, so the reference obtained here is given
    // back.
    PlatformReleaseIcon(icon);
}

void SetControlIconRef(ControlRef control, IconRef icon) {
    if (!control) return;
    // Retaining comes before releasing because both may be the same icon: if the control held its
    // last reference, releasing first could destroy it.
    PlatformRetainIcon(icon);
    PlatformReleaseIcon(control->icon);
    control->icon = icon;
    PlatformInvalidateWindow(control->window);
}

void OffsetControl(ControlRef control, int16_t dh, int16_t dv) {
    if (!control) return;
    const Rect r = control->rect;
    // All four edges move, so the size stays the same.
    PlatformSetControlRect(control, Rect{int16_t(r.top + dv), int16_t(r.left + dh), int16_t(r.bottom + dv),
                                         int16_t(r.right + dh)});
}

void SelectControlText(ControlRef control, uint16_t start, uint16_t end) {
    PlatformSetControlSelection(control, start, end);
}

void SetPort_(WindowRef dialog, GDHandle) {
    // Without a picture for the window the current port stays as it is.
    if (GWorld* picture = PlatformDrawWindowPicture(dialog)) SetGWorld(picture, nullptr);
}

void NewAlertIcon(WindowRef window, Rect r, uint32_t iconCode, int16_t iconID) {
    if (iconCode != kNoIconCode) {
        ControlRef icon = NewDialogControl(window, &r, kRegisteredIconNoTrackKind, kEmptyStr, 0, 0, 0);
        SetControlIconCode(icon, iconCode);
        return;
    }
    // The ID travels as the control's value, which NewDialogControl stores as standardIcon for
    // this kind.
    NewDialogControl(window, &r, kIconKind, kEmptyStr, iconID == -1 ? int16_t(1) : iconID, 0, 0);
}

ControlRef NewPushButton(WindowRef window, Rect r, ConstStringPtr title) {
    return NewDialogControl(window, &r, kPushButtonKind, title, 0, 0, 1);
}

void ShowDialogCursor() {
    // This sets cursorVIS to 1, so a caller must save the old value first to hand it to
    // RestoreDialogCursor.
    PlatformSetArrowCursor();
    PlatformShowCursor(true);
    cursorVIS = 1;
}

void RestoreDialogCursor(uint8_t wasShown) {
    // Hides the cursor only if it was hidden before and is still marked as shown, so a second call
    // does nothing.
    if (!wasShown && cursorVIS) {
        PlatformShowCursor(false);
        cursorVIS = 0;
    }
}

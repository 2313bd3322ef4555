/*
 * Changes single properties of controls, by one of two routes. Font, colour and justification are
 * written straight into the control's style, and the window is then invalidated so that the change
 * is drawn; the layout of icons and text goes to the platform as tagged data. Methods without a
 * result report a nil control through ErrorDialog, while those with a status return it or do
 * nothing. SetControlFont alone takes its values from the shared ctrlPARAMS, which callers fill
 * just before the call.
 */
#include "engine/dialogs/control_properties.h"

#include <cstring>
#include <string>

#include "engine/core/errors.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/text/string_numbers.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/icons.h"
#include "platform/result_codes.h"

// One record serves all callers. Fill it and call SetControlFont at once: another SetControlFont
// in between would use up the values and reset them.
ControlParams ctrlPARAMS;

namespace {

constexpr OSErr kResourceNotFoundErr = -192;
constexpr OSErr kInvalidControlErr = -30584;

// A property set on a control: reported as failed for a nil control.
bool Require(ControlRef control, const char* failure) {
    if (control) return true;
    ErrorDialog(failure, int16_t(kInvalidControlErr), 0, 0);
    return false;
}

// Passes the value's address and size, so its type decides how many bytes the platform gets: an
// int16_t sends 2. The type must therefore fit the tag. The address is good only during the call.
template <class Value>
void SetData(ControlRef control, uint32_t tag, const Value& value, const char* failure) {
    if (Require(control, failure)) PlatformSetControlData(control, tag, &value, sizeof value);
}

// Returns false so that the loss of focus still reaches other handlers.
bool CollapseSelectionWhenLeft(DialogEvent& event, void*) {
    PlatformSetControlSelection(event.control, 0, 0);
    return false;
}

}  // namespace

// These defaults matter even to a caller that sets one field: SetControlFont applies size, style,
// justification and colour together, so setting only the size also makes the text plain and black.
void ControlParams::Reset() {
    flags = 255;
    font = 0;
    size = 12;
    style = 0;
    mode = 0;
    just = 0;
    foreColor = RGBColor{0, 0, 0};
    backColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
}

void SetControlFont(ControlRef control) {
    if (control) {
        // Worked out afresh, overwriting whatever the caller stored: 2 + 4 + 8 + 64 = 78, or 79
        // when a font is given.
        ctrlPARAMS.flags = int16_t(kFontFlagFace | kFontFlagSize | kFontFlagForeColor | kFontFlagJustification);
        // Font 0 leaves the control's present font in place; it does not put the system font back.
        if (ctrlPARAMS.font != 0) {
            ctrlPARAMS.flags = int16_t(ctrlPARAMS.flags | kFontFlagFont);
            control->style.font = ctrlPARAMS.font;
        }
        control->style.size = ctrlPARAMS.size;
        control->style.face = ctrlPARAMS.style;
        control->style.justification = ctrlPARAMS.just;
        control->style.foreColor = ctrlPARAMS.foreColor;
        PlatformInvalidateWindow(control->window);
    } else {
        // Called only for its error report, as the control is known to be nil here.
        Require(control, "SetControlFont() failed.");
    }
    // Done on both paths, so that values meant for a nil control do not leak into the next call.
    ctrlPARAMS.Reset();
}

void SetControlFontColor(ControlRef control, const RGBColor* color) {
    // A nil control is reported, but a nil colour is passed over without a word.
    if (!Require(control, "SetControlFontColor() failed.") || !color) return;
    control->style.foreColor = *color;
    PlatformInvalidateWindow(control->window);
}

void SetControlFontSize(ControlRef control, int16_t size) {
    if (!Require(control, "SetControlFontSize() failed.")) return;
    control->style.size = size;
    PlatformInvalidateWindow(control->window);
}

void SetControlFontJustification(ControlRef control, int16_t justification) {
    if (!Require(control, "SetControlFontJustification() failed.")) return;
    control->style.justification = justification;
    PlatformInvalidateWindow(control->window);
}

void SetControlFontFace(ControlRef control, int16_t style) {
    if (!Require(control, "SetControlFontFace() failed.")) return;
    control->style.face = style;
    PlatformInvalidateWindow(control->window);
}

void SetIconAlignment(ControlRef control, int16_t alignment) {
    SetData(control, FourCC("gali"), alignment, "SetIconAlignment() failed.");
}

void SetIconOffset(ControlRef control, int16_t h, int16_t v) {
    // Point holds the vertical part first, the reverse of the parameter order.
    const Point offset{v, h};
    SetData(control, FourCC("goff"), offset, "SetIconOffset() failed.");
}

void SetTextAlignment(ControlRef control, int16_t alignment) {
    SetData(control, FourCC("tali"), alignment, "SetTextAlignment() failed.");
}

void SetTextPlacement(ControlRef control, int16_t placement) {
    SetData(control, FourCC("tplc"), placement, "SetTextPlacement() failed.");
}

void SetTextOffset(ControlRef control, int16_t offset) { SetData(control, FourCC("toff"), offset, "SetTextOffset() failed."); }

// This and the three methods below look at neither argument: each call reports the resource as not
// found.
void SetControlCIcon(ControlRef, int16_t) { ErrorDialog("SetControlCIcon() failed.", kResourceNotFoundErr, 0, 0); }

void SetControlIconSuite(ControlRef, int16_t) {
    ErrorDialog("SetControlIconSuite() failed.", kResourceNotFoundErr, 0, 0);
}

void SetBevelButton_ics8(ControlRef, int16_t) {
    ErrorDialog("SetBevelButton_ics8() failed.", kResourceNotFoundErr, 0, 0);
}

void SetBevelButton_icns(ControlRef, int16_t) { ErrorDialog("GetIconSuite() failed.", kResourceNotFoundErr, 0, 0); }

OSStatus SetBevelButtonPict(ControlRef control, IconRef picture) {
    if (!control) return -1;
    // Retained before the old icon is released: if both are the same icon, releasing first could
    // free it while it is still needed. The control keeps its own reference, apart from the
    // caller's.
    PlatformRetainIcon(picture);
    PlatformReleaseIcon(control->icon);
    control->icon = picture;
    PlatformInvalidateWindow(control->window);
    return noErr;
}

// Has no success path; the status only tells a missing resource from a nil control.
OSStatus SetBevelButtonPictID(ControlRef control, int16_t) {
    return control ? OSStatus(kResourceNotFoundErr) : OSStatus(kInvalidControlErr);
}

OSStatus SetControlPict(ControlRef control, IconRef picture) {
    if (!control) return -1;
    const OSStatus status = SetBevelButtonPict(control, picture);
    // The visibility test keeps a hidden control hidden, since the toggle below ends by showing
    // it.
    if (status == noErr && !picture && PlatformControlIsVisible(control)) {
        // Hidden and shown again: drawn empty.
        PlatformSetControlVisible(control, false);
        PlatformSetControlVisible(control, true);
    }
    return status;
}

OSStatus SetWellDropTarget(ControlRef well, uint8_t flag) {
    if (!well) return kInvalidControlErr;
    PlatformSetControlData(well, FourCC("drag"), &flag, sizeof flag);
    return noErr;
}

OSStatus GetListBoxListHandle(ControlRef listBox, void** list) {
    // Tested first because the lookup writes through list.
    if (!listBox || !list) return paramErr;
    return PlatformGetControlData(listBox, FourCC("lhan"), list, sizeof *list) < 0 ? OSStatus(kInvalidControlErr)
                                                                                 : OSStatus(noErr);
}

// Only the first 255 characters count. A nil control gives 0, which cannot be told from a text of
// "0".
int32_t GetControlTextAsNumber(ControlRef control) { return control ? NumStr(control->text.substr(0, 255).c_str()) : 0; }

OSStatus SetTextViewText(ControlRef view, const char* text, int32_t length, uint8_t) {
    ImportCarbonFramework();
    // A nil view or one that is not an edit text also returns noErr, so the status does not prove
    // that the text was set.
    if (!view || !PlatformIsEditText(view->kind)) return noErr;
    // With "Hello", a length of 3 sets "Hel" and -1 sets all five characters. A nil text counts as
    // 0 whatever the length, so nothing is read past the empty string used in its place.
    const size_t count = !text ? 0 : length < 0 ? std::strlen(text) : size_t(length);
    PlatformSetControlText(view, std::string(text ? text : "", count));
    return noErr;
}

OSStatus SetTextViewText(ControlRef view, ConstStringPtr text) {
    // The length byte is passed on because a Pascal string need not end in 0, and measuring it
    // could run past its end.
    return SetTextViewText(view, text ? reinterpret_cast<const char*>(text + 1) : "", text ? text[0] : 0, 1);
}

OSStatus SetTextViewFontJustification(ControlRef view, int16_t justification, uint8_t) {
    ImportCarbonFramework();
    if (!view) return noErr;
    view->style.justification = justification;
    PlatformInvalidateWindow(view->window);
    return noErr;
}

// Despite the name, no colour or style is touched: the only effect is a handler for the loss of
// focus.
void MakeTextViewTransparent(ControlRef view) {
    PlatformInstallControlHandler(view, DialogEventBit(DialogEventKind::FocusLost), CollapseSelectionWhenLeft,
                                  nullptr);
}

void MakeTextViewOpaque(ControlRef) {}

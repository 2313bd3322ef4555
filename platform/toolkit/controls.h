// Controls of the dialog toolkit: buttons, check boxes, radio buttons and
// their groups, static and edit texts, icons, tabs with their panes,
// sliders, pop-up buttons (platform/toolkit/popup_buttons.h), progress
// bars, group boxes and containers. Controls form a tree under their
// window's root control; each carries a kind, a rectangle in its window's
// content coordinates, a title, a value with its range, a four-character
// command, an identity (signature and number) and tagged data. The toolkit
// draws them (platform/toolkit/window_drawing.h) and routes clicks and keys
// to them (platform/toolkit/control_events.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/toolkit/windows.h"

// Control kinds, by the numbers the engine passes when it makes a control.
enum : int16_t {
    kBevelButtonKind = 32,
    kSliderKind = 48,
    kDisclosureTriangleKind = 64,
    kDisclosureTriangleLeftKind = 66,
    kProgressBarKind = 80,
    kTabsKind = 128,
    kGroupBoxKind = 160,
    kCheckBoxGroupBoxKind = 161,
    kUserPaneKind = 256,
    kEditTextKind = 272,
    kStaticTextKind = 288,
    kIconKind = 320,
    kIconNoTrackKind = 321,
    kRegisteredIconNoTrackKind = 325,
    kPushButtonKind = 368,
    kCheckBoxKind = 369,
    kRadioButtonKind = 370,
    kAutoCheckBoxKind = 371,
    kRoundButtonKind = 372,
    kPopupButtonKind = 400,
    kRadioGroupKind = 416,
    kPasswordTextKind = 274,
    kLinkKind = 1024,  // the toolkit's own: a link drawn as blue underlined text
};

// A control's identity as a layout assigns it.
struct ControlID {
    uint32_t signature;
    int32_t id;
};

// Highlight states: 0 normal, 255 inactive, 254 disabled; another value is
// the part being pressed.
enum : uint8_t { kControlNoHighlight = 0, kControlDisabledHighlight = 254, kControlInactiveHighlight = 255 };

// The font style a control draws its text in (all fields apply).
struct ControlTextStyle {
    int16_t font;
    int16_t size;  // pixels; 0 is the toolkit's default for the kind
    int16_t face;
    int16_t justification;  // 0 left (the kind's default), 1 centred, -1 right
    RGBColor foreColor;
};

struct PlatformIcon;

struct PlatformControl {
    int16_t kind;
    Rect rect;  // content coordinates of its window
    Str255 title;
    std::string text;  // static and edit texts (Mac OS Roman)
    int32_t value, minimum, maximum;
    uint32_t command;
    ControlID id;
    bool visible;
    bool enabled;
    uint8_t highlight;
    bool isDefault;  // drawn as the default button
    bool isCancel;
    bool indeterminate;  // progress bars
    uint16_t selStart, selEnd;  // edit texts: the selection, caret at selEnd
    int16_t standardIcon;       // icon controls: the standard alert icon, -1 none
    PlatformIcon* icon;         // icon controls and bevel buttons: a registered icon
    ControlTextStyle style;
    std::vector<std::string> itemTitles;  // tabs: one per tab; pop-up buttons: one per item of the menu
    std::map<uint32_t, std::vector<uint8_t>> data;  // tagged data the toolkit stores for its callers
    WindowRef window;
    ControlRef parent;
    std::vector<ControlRef> children;
    std::vector<HandlerEntry*> handlers;
};

// A new control embedded in `parent` (the window's root when nil), visible
// and enabled, value and range as given. Fields are also filled with the
// title as their text.
ControlRef PlatformNewControl(WindowRef window, ControlRef parent, int16_t kind, const Rect& rect,
                              ConstStringPtr title, int32_t value, int32_t minimum, int32_t maximum);
// Removes the control with the controls embedded in it; nil is ignored.
void PlatformDisposeControl(ControlRef control);
// Moves the control (and what it holds) into another container.
void PlatformEmbedControl(ControlRef control, ControlRef container);

// Values are kept within the range; setting the range pulls the value in.
void PlatformSetControlValue(ControlRef control, int32_t value);
void PlatformSetControlMinimum(ControlRef control, int32_t minimum);
void PlatformSetControlMaximum(ControlRef control, int32_t maximum);
void PlatformSetControlTitle(ControlRef control, ConstStringPtr title);
void PlatformSetControlText(ControlRef control, const std::string& text);
void PlatformSetControlRect(ControlRef control, const Rect& rect);
void PlatformSetControlVisible(ControlRef control, bool visible);
void PlatformSetControlEnabled(ControlRef control, bool enabled);
void PlatformSetControlHighlight(ControlRef control, uint8_t highlight);
// Visible itself and inside visible containers.
bool PlatformControlIsVisible(ControlRef control);
// Normal state: enabled, active and not pressed, in enabled containers.
bool PlatformControlIsNormal(ControlRef control);

// Edit texts: selects characters [start, end) (cut to the text's length).
void PlatformSetControlSelection(ControlRef control, uint16_t start, uint16_t end);

// Tagged data. Get copies at most `size` bytes and returns how many the
// control holds for the tag (-1 when none).
void PlatformSetControlData(ControlRef control, uint32_t tag, const void* bytes, size_t size);
int32_t PlatformGetControlData(ControlRef control, uint32_t tag, void* bytes, size_t size);

// The keyboard focus of the control's window; nil clears the window's focus.
void PlatformSetKeyboardFocus(WindowRef window, ControlRef control);
ControlRef PlatformKeyboardFocus(WindowRef window);
// Kinds that take the keyboard focus.
bool PlatformControlTakesFocus(ControlRef control);

// Depth-first searches from a control (its children in order, each child
// before the controls inside it): by command, and by identity.
ControlRef PlatformFindControlByCommand(ControlRef from, uint32_t command);
ControlRef PlatformFindControlByID(ControlRef from, ControlID id);
// The window's root control.
ControlRef PlatformRootControl(WindowRef window);
// The control of the window under a content point (the innermost visible
// one), or nil.
ControlRef PlatformFindControlAt(WindowRef window, Point local);

// Whether a kind is a text field, and whether it shows its characters as
// bullets.
bool PlatformIsEditText(int16_t kind);

// Events of the dialog toolkit and the handlers that see them.
//
// A key press goes to the handlers of the control with the keyboard focus,
// then to the handlers of its window; when none of them takes it, the
// toolkit does the key's own work (typing into the focused field, Tab to
// the next field) and then tells the field's handlers that the key reached
// it. A click on a control does the control's own work first (a check box
// toggles, a radio button is chosen in its group, a tab is selected, a
// slider follows the point, a field takes the focus) and then sends a
// control-hit event to the control's handlers and then to its window's.
// Handlers installed later see an event before those installed earlier.
#pragma once

#include <cstdint>

#include "platform/toolkit/controls.h"

enum class DialogEventKind : uint8_t {
    ControlHit,     // a click ended on the control (or a simulated one)
    KeyDown,        // a raw key press
    KeyRepeat,      // a raw key press repeated
    KeyReachedField,  // the focused field has done its work for a key
    TextChanged,    // the field's text changed
    FocusLost,      // the field lost the keyboard focus
    FocusGained,
    EditCommand,    // Cut, Copy, Paste or Clear aimed at the focused field
    MouseMoved,     // the mouse moved over the window (content coordinates)
    MouseWheel,     // the wheel turned over the window (content coordinates)
    BoundsChanged,  // the window's bounds changed
};

constexpr uint32_t DialogEventBit(DialogEventKind kind) { return 1u << unsigned(kind); }
constexpr uint32_t kKeyEventBits = DialogEventBit(DialogEventKind::KeyDown) | DialogEventBit(DialogEventKind::KeyRepeat);

// Edit commands.
enum : uint32_t { kEditCut = 1, kEditCopy = 2, kEditPaste = 3, kEditClear = 4 };

struct DialogEvent {
    DialogEventKind kind;
    WindowRef window;
    ControlRef control;  // the control hit, or the field concerned
    uint8_t character;   // keys: the Mac OS Roman character
    uint8_t keyCode;
    uint16_t modifiers;
    int16_t part;  // control hits: the part clicked (tabs: the tab number)
    Point where;   // content coordinates
    int16_t wheelDelta;  // the wheel: notches away from the user (up) positive
    uint32_t editCommand;
    const char* pasteText;  // Paste: the text pasted
};

// Returns true when it handled the event: nobody after it sees the event,
// and for keys the toolkit does not do the key's own work.
using DialogEventHandler = bool (*)(DialogEvent& event, void* data);

struct HandlerEntry {
    uint32_t kindBits;
    DialogEventHandler proc;
    void* data;
};
using DialogHandlerRef = HandlerEntry*;

// Installs a handler on a control or a window for the event kinds of the
// mask; nil when there is nothing to install on or no procedure. Handlers go
// when their control or window goes, or when removed.
DialogHandlerRef PlatformInstallControlHandler(ControlRef control, uint32_t kindBits, DialogEventHandler proc,
                                               void* data);
DialogHandlerRef PlatformInstallWindowHandler(WindowRef window, uint32_t kindBits, DialogEventHandler proc,
                                              void* data);
void PlatformRemoveHandler(DialogHandlerRef handler);

// A key press in the window, as if typed (Command-period is Escape); while
// a pop-up's item list is open, the key only closes it.
void PlatformDialogKey(WindowRef window, uint8_t character, uint8_t keyCode, uint16_t modifiers, bool repeat);
// The mouse button pressed, moved and released at content points of the
// window: the control under the press is highlighted while the mouse is
// over it (a slider follows it), and is clicked when the button is released
// over it. The release returns the control clicked, or nil. A click on a
// pop-up button opens its item list (platform/toolkit/popup_buttons.h) and
// clicks nothing until an item of the list is clicked.
void PlatformDialogMouseDown(WindowRef window, Point local);
void PlatformDialogMouseDrag(WindowRef window, Point local);
ControlRef PlatformDialogMouseUp(WindowRef window, Point local);
// A press and release at the same point.
ControlRef PlatformDialogClick(WindowRef window, Point local);
// Clicks the control as a click in its middle would (tabs: on the tab that
// holds the middle); nothing for a hidden or disabled control.
void PlatformClickControl(ControlRef control);
// Sends a control-hit event for the control without its own click work.
void PlatformSendControlHit(ControlRef control, int16_t part);
// Sends an edit command to the window's focused field.
void PlatformDialogEditCommand(WindowRef window, uint32_t command, const char* pasteText);
// Sends an event of the kind about the control (a field's focus, its text,
// a key that reached it) to the control's handlers, then its window's.
void PlatformSendControlEvent(DialogEventKind kind, ControlRef control);
// Sends the event to the control's handlers, then to its window's (for
// events with a control), or to the window's alone. True when handled.
bool PlatformSendDialogEvent(DialogEvent& event);

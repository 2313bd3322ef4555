/*
 * Turns mouse and key input on a dialog window into changes of its controls and tells the
 * installed handlers. A press is kept in one record that the drag and the release read, so these
 * calls belong together, in that order, for one window. A click does the control's own work before
 * its hit event is sent, while keys and edit commands are offered to the handlers first. Events go
 * to the control's handlers, then the window's, and since a handler may close the window, its
 * existence is checked again.
 */
#include "platform/toolkit/control_events.h"

#include <algorithm>
#include <set>

#include "platform/events.h"
#include "platform/toolkit/field_editing.h"
#include "platform/toolkit/popup_buttons.h"

namespace {

// The entries not yet removed. Handlers are called from a copy of their list, which can still name
// a freed entry; a lookup here finds that out without reading the entry.
std::set<HandlerEntry*> liveHandlers;

struct Press {
    WindowRef window;
    ControlRef control;
    bool inPopupList;  // pressed in the control's open item list
};
Press pressed{};

DialogHandlerRef Install(std::vector<HandlerEntry*>& list, uint32_t kindBits, DialogEventHandler proc, void* data) {
    HandlerEntry* entry = new HandlerEntry{kindBits, proc, data};
    list.push_back(entry);
    liveHandlers.insert(entry);
    return entry;
}

// Calls the handlers of the list, latest first, that are still installed
// when their turn comes. True when one handled the event.
bool CallHandlers(std::vector<HandlerEntry*> handlers, DialogEvent& event) {
    const uint32_t bit = DialogEventBit(event.kind);
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        // Membership is tested before kindBits is read, because an earlier handler may have
        // removed and freed this entry. Handlers installed during the calls are not in the copy
        // and wait for the next event.
        if (!liveHandlers.count(*h) || !((*h)->kindBits & bit)) continue;
        if ((*h)->proc(event, (*h)->data)) return true;
    }
    return false;
}

bool Inside(Point p, const Rect& r) { return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right; }

// Kinds a click does nothing to: containers, texts and pictures without tracking.
bool Clickable(ControlRef control) {
    switch (control->kind) {
        case kUserPaneKind:
        case kStaticTextKind:
        case kGroupBoxKind:
        case kProgressBarKind:
        case kIconNoTrackKind:
        case kRegisteredIconNoTrackKind:
        case kRadioGroupKind:
            return false;
        default:
            return true;
    }
}

// A hit on a control that does nothing climbs to its nearest clickable ancestor, so a static text
// inside a check box group box clicks the box. Null when only the root is left.
ControlRef ClickableAt(WindowRef window, Point local) {
    ControlRef control = PlatformFindControlAt(window, local);
    while (control && !Clickable(control)) control = control->parent;
    if (control && control == window->root) return nullptr;
    return control;
}

// A margin of 6 pixels at each end lets the value reach its limits before the pointer reaches the
// edge. Half the travel is added to round to the nearest value: on a slider 112 wide running from
// 0 to 10, offset 47 gives (470 + 50) / 100 = 5 and offset 44 gives 4.
int32_t SliderValueAt(ControlRef slider, Point local) {
    const Rect& r = slider->rect;
    const int32_t travel = std::max(1, r.right - r.left - 12);
    const int32_t offset = std::clamp(local.h - r.left - 6, 0, travel);
    const int64_t range = int64_t(slider->maximum) - slider->minimum;
    return int32_t(slider->minimum + (range * offset + travel / 2) / travel);
}

// The tab under a point of the tab strip (1-based), 0 for none.
int16_t TabAt(ControlRef tabs, Point local) {
    const int32_t count = int32_t(tabs->itemTitles.size());
    if (count == 0 || local.v >= tabs->rect.top + 24) return 0;
    // The division drops a remainder, and the clamp gives those last pixels to the last tab: 302
    // pixels for 3 tabs make each 100 wide, and offset 301 yields 4, clamped to 3.
    const int32_t width = std::max(1, (tabs->rect.right - tabs->rect.left) / count);
    return int16_t(std::clamp((local.h - tabs->rect.left) / width + 1, 1, count));
}

// Outside a radio group the button is simply turned on. Inside one, the other radio buttons are
// turned off and the group's value becomes the button's 1-based place, counting radio buttons
// only: after a text and one button, the next button gives 2.
void ChooseRadio(ControlRef radio) {
    ControlRef group = radio->parent;
    if (!group || group->kind != kRadioGroupKind) {
        PlatformSetControlValue(radio, 1);
        return;
    }
    int32_t index = 0, chosen = 0;
    for (ControlRef sibling : group->children) {
        if (sibling->kind != kRadioButtonKind) continue;
        index++;
        if (sibling == radio) chosen = index;
        PlatformSetControlValue(sibling, sibling == radio ? 1 : 0);
    }
    PlatformSetControlMaximum(group, std::max(group->maximum, index));
    PlatformSetControlValue(group, chosen);
}

// The control's own work for a click at the point; the part it reports.
int16_t ClickWork(ControlRef control, Point local) {
    switch (control->kind) {
        case kCheckBoxKind:
        case kAutoCheckBoxKind:
        case kCheckBoxGroupBoxKind:
        case kDisclosureTriangleKind:
        case kDisclosureTriangleLeftKind:
            PlatformSetControlValue(control, control->value ? 0 : 1);
            return 1;
        case kRadioButtonKind:
            ChooseRadio(control);
            return 1;
        case kTabsKind: {
            const int16_t tab = TabAt(control, local);
            if (tab) PlatformSetControlValue(control, tab);
            return tab;
        }
        case kSliderKind:
            PlatformSetControlValue(control, SliderValueAt(control, local));
            return 1;
        case kPopupButtonKind:
            PlatformOpenPopupList(control);
            return 0;  // nothing chosen yet
        default:
            if (PlatformIsEditText(control->kind)) {
                PlatformSetKeyboardFocus(control->window, control);
                const uint16_t end = uint16_t(std::min<size_t>(control->text.size(), 0xFFFF));
                PlatformSetControlSelection(control, end, end);
            }
            return 1;
    }
}

// Moves the focus to the next control that takes it, wrapping from the last to the first. Without
// a current focus among them the first is chosen.
void NextField(WindowRef window) {
    std::vector<ControlRef> fields;
    std::vector<ControlRef> pending{window->root};
    while (!pending.empty()) {
        ControlRef c = pending.front();
        pending.erase(pending.begin());
        if (c != window->root && PlatformControlTakesFocus(c)) fields.push_back(c);
        // Children go to the front of the queue, so a group's whole content is walked before its
        // next sibling.
        pending.insert(pending.begin(), c->children.begin(), c->children.end());
    }
    if (fields.empty()) return;
    auto at = std::find(fields.begin(), fields.end(), window->focus);
    ControlRef next = at == fields.end() || at + 1 == fields.end() ? fields.front() : *(at + 1);
    PlatformSetKeyboardFocus(window, next);
    PlatformSetControlSelection(next, 0, 0xFFFF);
}

}  // namespace

DialogHandlerRef PlatformInstallControlHandler(ControlRef control, uint32_t kindBits, DialogEventHandler proc,
                                               void* data) {
    if (!control || !proc) return nullptr;
    return Install(control->handlers, kindBits, proc, data);
}

DialogHandlerRef PlatformInstallWindowHandler(WindowRef window, uint32_t kindBits, DialogEventHandler proc,
                                              void* data) {
    if (!PlatformWindowExists(window) || !proc) return nullptr;
    return Install(window->handlers, kindBits, proc, data);
}

void PlatformRemoveHandler(DialogHandlerRef handler) {
    // Leaving the live set comes first: an unknown or already removed handler stops here before
    // anything is freed, and a round of calls in progress skips the entry.
    if (!liveHandlers.erase(handler)) return;
    // The entry is freed by its owner's list; find it there.
    for (WindowRef window : PlatformWindowList()) {
        auto drop = [&](std::vector<HandlerEntry*>& list) {
            auto found = std::find(list.begin(), list.end(), handler);
            if (found == list.end()) return false;
            list.erase(found);
            delete handler;
            return true;
        };
        if (drop(window->handlers)) return;
        std::vector<ControlRef> pending{window->root};
        while (!pending.empty()) {
            ControlRef c = pending.back();
            pending.pop_back();
            if (!c) continue;
            if (drop(c->handlers)) return;
            pending.insert(pending.end(), c->children.begin(), c->children.end());
        }
    }
}

bool PlatformSendDialogEvent(DialogEvent& event) {
    if (event.control) {
        event.window = event.control->window;
        if (CallHandlers(event.control->handlers, event)) return true;
    }
    // Checked after the control's handlers have run, as one of them may have closed the window.
    if (!PlatformWindowExists(event.window)) return false;
    return CallHandlers(event.window->handlers, event);
}

void PlatformSendControlEvent(DialogEventKind kind, ControlRef control) {
    if (!control) return;
    DialogEvent event{};
    event.kind = kind;
    event.control = control;
    PlatformSendDialogEvent(event);
}

void PlatformSendControlHit(ControlRef control, int16_t part) {
    if (!control) return;
    DialogEvent event{};
    event.kind = DialogEventKind::ControlHit;
    event.control = control;
    event.part = part;
    // Reports the middle of the control, not the place of the click: top 10 and bottom 30 give v =
    // 20.
    event.where = Point{int16_t((control->rect.top + control->rect.bottom) / 2),
                        int16_t((control->rect.left + control->rect.right) / 2)};
    PlatformSendDialogEvent(event);
}

void PlatformDialogEditCommand(WindowRef window, uint32_t command, const char* pasteText) {
    if (!PlatformWindowExists(window)) return;
    ControlRef field = window->focus;
    if (!field) return;
    DialogEvent event{};
    event.kind = DialogEventKind::EditCommand;
    event.window = window;
    event.control = field;
    event.editCommand = command;
    event.pasteText = pasteText;
    if (PlatformSendDialogEvent(event)) return;
    // A handler that declined the command may still have closed the window or moved the focus, and
    // the command must not then reach the old field.
    if (PlatformWindowExists(window) && window->focus == field) DoEditCommand(field, command, pasteText);
}

void PlatformDialogKey(WindowRef window, uint8_t character, uint8_t keyCode, uint16_t modifiers, bool repeat) {
    if (!PlatformWindowExists(window)) return;
    // While a pop-up list is open a key only closes it, Escape and Command keys included, and this
    // function sends no key event for it.
    if (window->openPopup) {
        PlatformClosePopupList(window);
        return;
    }
    if (modifiers & kCommandModifier) {
        // Command-period cancels, as Escape does; the edit keys go to the
        // field; other Command keys are menu shortcuts and type nothing.
        switch (character) {
            case '.':
                character = 0x1B;
                // With the bit cleared the handlers see the character and modifiers of a plain
                // Escape; the key code stays as it came.
                modifiers = uint16_t(modifiers & ~kCommandModifier);
                break;
            case 'x': case 'X': PlatformDialogEditCommand(window, kEditCut, nullptr); return;
            case 'c': case 'C': PlatformDialogEditCommand(window, kEditCopy, nullptr); return;
            case 'v': case 'V': PlatformDialogEditCommand(window, kEditPaste, nullptr); return;
            default: return;
        }
    }
    DialogEvent event{};
    event.kind = repeat ? DialogEventKind::KeyRepeat : DialogEventKind::KeyDown;
    event.window = window;
    event.control = window->focus;
    event.character = character;
    event.keyCode = keyCode;
    event.modifiers = modifiers;
    // A handler that returns true keeps the key from both the Tab movement and the field. With no
    // focus, the event goes straight to the window's handlers.
    if (PlatformSendDialogEvent(event) || !PlatformWindowExists(window)) return;
    if (character == 0x09) {
        NextField(window);
        return;
    }
    ControlRef field = window->focus;
    if (!field) return;
    // Kept for comparison, since a key can reach the field and leave its text as it was:
    // KeyReachedField is sent either way, TextChanged only when the text differs.
    const std::string before = field->text;
    TypeIntoField(field, character);
    DialogEvent reached{};
    reached.kind = DialogEventKind::KeyReachedField;
    reached.control = field;
    reached.character = character;
    reached.keyCode = keyCode;
    reached.modifiers = modifiers;
    PlatformSendDialogEvent(reached);
    if (field->text != before) PlatformSendControlEvent(DialogEventKind::TextChanged, field);
}

void PlatformDialogMouseDown(WindowRef window, Point local) {
    // Cleared first, so that a press on nothing, or on a control that is not normal, leaves no
    // earlier press for the release to complete.
    pressed = Press{};
    if (!PlatformWindowExists(window)) return;
    if (ControlRef popup = window->openPopup) {
        // The list hides what lies under it: a press on it waits for the
        // release, a press elsewhere only closes it.
        if (PlatformPopupItemAt(popup, local))
            pressed = Press{window, popup, true};
        else
            PlatformClosePopupList(window);
        return;
    }
    ControlRef control = ClickableAt(window, local);
    if (!control || !PlatformControlIsNormal(control)) return;
    pressed = Press{window, control, false};
    if (control->kind == kSliderKind) PlatformSetControlValue(control, SliderValueAt(control, local));
    PlatformSetControlHighlight(control, 1);
}

void PlatformDialogMouseDrag(WindowRef window, Point local) {
    if (!pressed.control || pressed.window != window || !PlatformWindowExists(window)) return;
    ControlRef control = pressed.control;
    if (pressed.inPopupList) return;
    if (control->kind == kSliderKind) {
        PlatformSetControlValue(control, SliderValueAt(control, local));
        return;
    }
    PlatformSetControlHighlight(control, Inside(local, control->rect) ? 1 : 0);
}

ControlRef PlatformDialogMouseUp(WindowRef window, Point local) {
    Press press = pressed;
    // Cleared before any work, so that input arriving from a handler called below finds no press
    // pending.
    pressed = Press{};
    if (!press.control || press.window != window || !PlatformWindowExists(window)) return nullptr;
    ControlRef control = press.control;
    if (press.inPopupList) {
        const int16_t item = window->openPopup == control ? PlatformPopupItemAt(control, local) : 0;
        if (item == 0) {
            PlatformClosePopupList(window);
            return nullptr;
        }
        PlatformChoosePopupItem(control, item);
        return control;
    }
    PlatformSetControlHighlight(control, 0);
    // A slider took its value from the press and the drags, so the release only reports the hit,
    // even outside the rectangle. Other controls do their work here, and only when released
    // inside.
    const bool slider = control->kind == kSliderKind;
    if (!slider && !Inside(local, control->rect)) return nullptr;
    const int16_t part = slider ? int16_t(1) : ClickWork(control, local);
    if (part == 0) return nullptr;  // no tab hit, or a pop-up's list opened
    PlatformSendControlHit(control, part);
    return control;
}

ControlRef PlatformDialogClick(WindowRef window, Point local) {
    PlatformDialogMouseDown(window, local);
    return PlatformDialogMouseUp(window, local);
}

void PlatformClickControl(ControlRef control) {
    // The press record and the highlight are not used here. A slider moves to its middle, and a
    // pop-up button only opens its list, with no hit sent.
    if (!control || !Clickable(control) || !PlatformControlIsVisible(control) || !PlatformControlIsNormal(control))
        return;
    Point middle{int16_t((control->rect.top + control->rect.bottom) / 2),
                 int16_t((control->rect.left + control->rect.right) / 2)};
    // In a tall tabs control the middle lies below the 24-pixel strip, where TabAt answers 0. This
    // point is within the strip, and the tab at the horizontal middle is chosen: the second of
    // three.
    if (control->kind == kTabsKind) middle.v = int16_t(control->rect.top + 4);
    if (const int16_t part = ClickWork(control, middle)) PlatformSendControlHit(control, part);
}

/*
 * Builds and changes the tree of controls under a window's root, searches it, and moves the
 * window's keyboard focus. A container owns its children through its list, while the window keeps
 * plain pointers to its focused control and its open pop-up. Disposing or hiding a control
 * therefore also clears the pointers that lead into its subtree. Changes to a control end by
 * invalidating its window, and focus changes also send events to the handlers.
 */
#include "platform/toolkit/controls.h"

#include <algorithm>
#include <cstring>

#include "platform/toolkit/control_events.h"
#include "platform/toolkit/icons.h"

namespace {

void Changed(ControlRef control) {
    if (control && control->window) PlatformInvalidateWindow(control->window);
}

// The first byte of a title is its length and the characters follow, so the bytes 2, 'O', 'K' give
// "OK".
std::string TextOf(ConstStringPtr title) {
    return title ? std::string(reinterpret_cast<const char*>(title + 1), title[0]) : std::string();
}

// Walks up from `inner`, so a control contains itself. A nil `inner` gives false, which lets
// callers pass a window's focus or open pop-up without testing it.
bool Contains(ControlRef outer, ControlRef inner) {
    for (ControlRef c = inner; c; c = c->parent)
        if (c == outer) return true;
    return false;
}

void Detach(ControlRef control) {
    if (!control->parent) return;
    auto& siblings = control->parent->children;
    // The control must be in its parent's list, since erasing at end() is undefined. The two links
    // are always changed together.
    siblings.erase(std::find(siblings.begin(), siblings.end(), control));
    control->parent = nullptr;
}

// Frees the embedded controls first, then the handlers, which the control owns. It does not touch
// the list of the control's own parent, so the caller detaches the top control beforehand.
void DisposeTree(ControlRef control) {
    for (ControlRef child : control->children) {
        child->parent = nullptr;
        DisposeTree(child);
    }
    for (HandlerEntry* handler : control->handlers) delete handler;
    if (control->icon) PlatformReleaseIcon(control->icon);
    delete control;
}

// A pop-up's open list goes with the pop-up, or with a container of it.
void CloseListOf(ControlRef control) {
    WindowRef window = control->window;
    if (window && Contains(control, window->openPopup)) window->openPopup = nullptr;
}

// std::clamp is undefined when the range is reversed, which happens when one limit is set before
// the other. The minimum then wins: with 10 to 5, every value becomes 10.
int32_t Clamped(int32_t value, int32_t minimum, int32_t maximum) {
    return maximum < minimum ? minimum : std::clamp(value, minimum, maximum);
}

// The right and bottom edges are outside, so two rectangles that share an edge never both hold a
// point.
bool Inside(Point p, const Rect& r) { return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right; }

ControlRef FindAt(ControlRef control, Point local) {
    if (!control->visible || !Inside(local, control->rect)) return nullptr;
    // Later children are tried first, so of two overlapping siblings the one added last is found.
    // A part of a child that sticks out of its container is never reached.
    for (auto child = control->children.rbegin(); child != control->children.rend(); ++child)
        if (ControlRef found = FindAt(*child, local)) return found;
    return control;
}

}  // namespace

bool PlatformIsEditText(int16_t kind) { return kind == kEditTextKind || kind == kPasswordTextKind; }

ControlRef PlatformNewControl(WindowRef window, ControlRef parent, int16_t kind, const Rect& rect,
                              ConstStringPtr title, int32_t value, int32_t minimum, int32_t maximum) {
    if (!window) return nullptr;
    ControlRef control = new PlatformControl{};
    control->kind = kind;
    control->rect = rect;
    // Copies the length byte as well as the characters, at most 256 bytes.
    if (title) std::memcpy(control->title, title, size_t(title[0]) + 1);
    if (PlatformIsEditText(kind) || kind == kStaticTextKind) control->text = TextOf(title);
    control->minimum = minimum;
    control->maximum = maximum;
    control->value = Clamped(value, minimum, maximum);
    control->visible = true;
    control->enabled = true;
    control->standardIcon = -1;
    control->style.foreColor = RGBColor{0, 0, 0};
    control->window = window;
    // While the window has no root yet, the control is left without a parent.
    if (!parent) parent = window->root;
    if (parent) {
        control->parent = parent;
        parent->children.push_back(control);
    }
    Changed(control);
    return control;
}

void PlatformDisposeControl(ControlRef control) {
    if (!control) return;
    WindowRef window = control->window;
    if (window && window->root == control) return;  // the root goes with its window
    // The focus is cleared directly, so no FocusLost handler runs for a control that is about to
    // be freed.
    if (window && Contains(control, window->focus)) window->focus = nullptr;
    CloseListOf(control);
    Detach(control);
    // Must come before DisposeTree, because it reads the window from the control.
    Changed(control);
    DisposeTree(control);
}

void PlatformEmbedControl(ControlRef control, ControlRef container) {
    // Embedding a control in itself or in something it holds would make a loop, and the walks up
    // the parents would never end.
    if (!control || !container || Contains(control, container)) return;
    Detach(control);
    control->parent = container;
    // The control goes to the end of the list, even when it was already in this container, so hit
    // tests now try it before its siblings. Its rectangle is in window coordinates and needs no
    // change.
    container->children.push_back(control);
    Changed(control);
}

void PlatformSetControlValue(ControlRef control, int32_t value) {
    if (!control) return;
    control->value = Clamped(value, control->minimum, control->maximum);
    Changed(control);
}

void PlatformSetControlMinimum(ControlRef control, int32_t minimum) {
    if (!control) return;
    control->minimum = minimum;
    // Raising the minimum to 10 turns a value of 4 into 10; lowering it again does not bring the 4
    // back.
    control->value = Clamped(control->value, control->minimum, control->maximum);
    Changed(control);
}

void PlatformSetControlMaximum(ControlRef control, int32_t maximum) {
    if (!control) return;
    control->maximum = maximum;
    control->value = Clamped(control->value, control->minimum, control->maximum);
    Changed(control);
}

void PlatformSetControlTitle(ControlRef control, ConstStringPtr title) {
    if (!control) return;
    // A nil title leaves an empty one. The text of a field is separate and stays as it was.
    control->title[0] = 0;
    if (title) std::memcpy(control->title, title, size_t(title[0]) + 1);
    Changed(control);
}

void PlatformSetControlText(ControlRef control, const std::string& text) {
    if (!control) return;
    control->text = text;
    // Selection offsets have 16 bits, so the length is capped before the cut. A selection of 3 to
    // 8 becomes 3 to 5 when the new text has five characters.
    const uint16_t length = uint16_t(std::min<size_t>(text.size(), 0xFFFF));
    control->selStart = std::min(control->selStart, length);
    control->selEnd = std::min(control->selEnd, length);
    Changed(control);
}

void PlatformSetControlRect(ControlRef control, const Rect& rect) {
    if (!control) return;
    control->rect = rect;
    Changed(control);
}

void PlatformSetControlVisible(ControlRef control, bool visible) {
    if (!control || control->visible == visible) return;
    control->visible = visible;
    // The control is already marked hidden when the FocusLost handlers run.
    if (!visible && control->window && Contains(control, control->window->focus))
        PlatformSetKeyboardFocus(control->window, nullptr);
    if (!visible) CloseListOf(control);
    Changed(control);
}

void PlatformSetControlEnabled(ControlRef control, bool enabled) {
    if (!control || control->enabled == enabled) return;
    control->enabled = enabled;
    if (!enabled) CloseListOf(control);
    Changed(control);
}

void PlatformSetControlHighlight(ControlRef control, uint8_t highlight) {
    if (!control || control->highlight == highlight) return;
    control->highlight = highlight;
    Changed(control);
}

bool PlatformControlIsVisible(ControlRef control) {
    for (ControlRef c = control; c; c = c->parent)
        if (!c->visible) return false;
    return control != nullptr;
}

bool PlatformControlIsNormal(ControlRef control) {
    // The highlight counts only on the control itself, while a disabled container anywhere above
    // also makes it not normal.
    if (!control || control->highlight != kControlNoHighlight) return false;
    for (ControlRef c = control; c; c = c->parent)
        if (!c->enabled) return false;
    return true;
}

void PlatformSetControlSelection(ControlRef control, uint16_t start, uint16_t end) {
    if (!control) return;
    const uint16_t length = uint16_t(std::min<size_t>(control->text.size(), 0xFFFF));
    control->selStart = std::min(start, length);
    // An end before the start gives an empty selection at the start: 4 and 2 become 4 and 4.
    control->selEnd = std::max(control->selStart, std::min(end, length));
    Changed(control);
}

void PlatformSetControlData(ControlRef control, uint32_t tag, const void* bytes, size_t size) {
    if (!control) return;
    const uint8_t* from = static_cast<const uint8_t*>(bytes);
    // Nil bytes store an empty entry, for which the getter returns 0, not -1.
    control->data[tag].assign(from, from + (bytes ? size : 0));
    Changed(control);
}

int32_t PlatformGetControlData(ControlRef control, uint32_t tag, void* bytes, size_t size) {
    if (!control) return -1;
    auto found = control->data.find(tag);
    if (found == control->data.end()) return -1;
    if (bytes) std::memcpy(bytes, found->second.data(), std::min(size, found->second.size()));
    // This is the full stored size, even when less was copied: 8 stored bytes read with a size of
    // 4 copy 4 and return 8. Nil `bytes` just asks for the size.
    return int32_t(found->second.size());
}

bool PlatformControlTakesFocus(ControlRef control) {
    return control && PlatformIsEditText(control->kind) && PlatformControlIsVisible(control) &&
           PlatformControlIsNormal(control);
}

void PlatformSetKeyboardFocus(WindowRef window, ControlRef control) {
    if (!PlatformWindowExists(window) || window->focus == control) return;
    if (control && control->window != window) return;
    ControlRef old = window->focus;
    // Set before any event goes out, so handlers that ask for the focus get the new one.
    window->focus = control;
    if (old) {
        PlatformSendControlEvent(DialogEventKind::FocusLost, old);
        Changed(old);
    }
    // A FocusLost handler may have moved the focus elsewhere; the control then gets no
    // FocusGained.
    if (control && window->focus == control) {
        PlatformSendControlEvent(DialogEventKind::FocusGained, control);
        Changed(control);
    }
}

ControlRef PlatformKeyboardFocus(WindowRef window) {
    return PlatformWindowExists(window) ? window->focus : nullptr;
}

// The starting control itself is not tested, only what it holds.
ControlRef PlatformFindControlByCommand(ControlRef from, uint32_t command) {
    if (!from) return nullptr;
    for (ControlRef child : from->children) {
        if (child->command == command) return child;
        if (ControlRef found = PlatformFindControlByCommand(child, command)) return found;
    }
    return nullptr;
}

ControlRef PlatformFindControlByID(ControlRef from, ControlID id) {
    if (!from) return nullptr;
    for (ControlRef child : from->children) {
        if (child->id.signature == id.signature && child->id.id == id.id) return child;
        if (ControlRef found = PlatformFindControlByID(child, id)) return found;
    }
    return nullptr;
}

ControlRef PlatformRootControl(WindowRef window) { return PlatformWindowExists(window) ? window->root : nullptr; }

ControlRef PlatformFindControlAt(WindowRef window, Point local) {
    if (!PlatformWindowExists(window) || !window->root) return nullptr;
    ControlRef found = FindAt(window->root, local);
    // The root only stands for empty window content, so a point on nothing else gives nil.
    return found == window->root ? nullptr : found;
}

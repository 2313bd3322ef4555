/*
 * Moves the focus, held in navCONTROL, from control to control and between the lines of a list.
 * NavigateControl picks the target, first a neighbouring line of a focused list, then the nearest
 * visible control along the navigation maps. The two snap functions commit the move: in input mode
 * 0 they set navCONTROL alone, otherwise they can also place the game mouse.
 */
#include "engine/gui/control_navigation.h"

#include <cstring>
#include <set>

#include "engine/app/mouse_input.h"
#include "engine/gui/list_gl.h"
#include "engine/gui/slider_gl.h"

namespace {

// The entry text ends this far left of the mouse.
constexpr int16_t kPastEntryText = 24;

// The point the mouse goes to on a control of this kind.
Point SnapPoint(ControlGL* control) {
    const Rect& r = control->rect;
    const int16_t midV = int16_t(r.top + (r.bottom - r.top) / 2);
    switch (control->Type()) {
        case kControlButton:
            if (control->title.empty()) return CentreOf(r);
            // A titled button is aimed at through the square at its right end: with top 10, bottom
            // 30 and right 200 the point is v 20, h 190.
            return Point{midV, int16_t(r.right - (r.bottom - r.top) / 2)};
        case kControlCheckbox:
        case kControlRadio:
            return Point{midV, int16_t(r.left + (r.bottom - r.top) / 2)};
        case kControlSlider: {
            auto* slider = static_cast<SliderGL*>(control);
            slider->UpdateThumb();
            return CentreOf(slider->thumbRect);
        }
        default:
            return CentreOf(r);
    }
}

}  // namespace

uint8_t SnapMouseToListGL(ListGL* list, int16_t line) {
    if (!list || line < 0 || line >= list->NumEntries() || line >= list->NumLines() || !list->visible)
        return 0;
    if (InputMode() == 0) {
        navCONTROL = list;
        return 1;
    }
    const Rect r = list->LineRect(line);
    const int16_t k = list->EntryOnLine(line);
    list->navEntry = line;
    // An empty line counts as text of width 0, so the mouse still lands 24 pixels from the line's
    // left edge.
    const int16_t textWidth = k >= 0 && k < list->NumEntries() ? list->entries[size_t(k)]->textWidth : 0;
    SetGameMouse(
        Point{int16_t(r.top + (r.bottom - r.top) / 2), int16_t(r.left + textWidth + kPastEntryText)});
    navCONTROL = list;
    return 1;
}

uint8_t SnapMouseToControl(ControlGL* control) {
    if (!control || !control->visible) return 0;
    if (InputMode() == 0) {
        navCONTROL = control;
        return 1;
    }
    const int8_t type = control->Type();
    if (type == kControlList) {
        auto* list = static_cast<ListGL*>(control);
        if (list->navEntry < 0) return 0;
        // The result is ignored: a visible list takes the focus even if its remembered line is out
        // of range, and the mouse then stays where it is.
        SnapMouseToListGL(list, list->navEntry);
    } else if (type != kControlPlain && type != kControlTextField) {
        // Plain controls and text fields take the focus where the mouse is.
        SetGameMouse(SnapPoint(control));
    }
    navCONTROL = control;
    return 1;
}

uint8_t NavigateControl(const char* direction) {
    if (!navCONTROL) return 0;
    navCONTROL->Press(0);
    const bool up = std::strcmp(direction, "Up") == 0;
    const bool down = std::strcmp(direction, "Down") == 0;
    if (navCONTROL->Type() == kControlList) {
        auto* list = static_cast<ListGL*>(navCONTROL);
        const int16_t n = list->navEntry;
        if (up && n > 0) return SnapMouseToListGL(list, int16_t(n - 1));
        if (down && n < list->NumEntries() - 1 && n < list->NumLines() - 1)
            return SnapMouseToListGL(list, int16_t(n + 1));
    }
    // A ring of hidden neighbours ends the walk where it comes back.
    std::set<ControlGL*> visited;
    ControlGL* current = navCONTROL;
    for (;;) {
        // A direction that was never mapped reads as nil and ends the walk.
        ControlGL* next = current->navigation[direction];
        if (!next || !visited.insert(next).second) return 0;
        uint8_t snapped = 0;
        if (next->Type() == kControlList) {
            auto* list = static_cast<ListGL*>(next);
            if (down) list->navEntry = 0;
            if (up) list->navEntry = int16_t(list->NumEntries() - 1);
            if (list->navEntry > list->NumLines() - 1) list->navEntry = int16_t(list->NumLines() - 1);
            snapped = SnapMouseToListGL(list, list->navEntry);
        }
        if (!snapped) snapped = SnapMouseToControl(next);
        // A visible control ends the walk even when it refused the focus; only hidden ones are
        // stepped over.
        if (next->visible) return snapped;
        current = next;
    }
}

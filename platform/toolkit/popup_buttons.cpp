/*
 * Finds a pop-up button's text, the place of its list and the item under a point, and opens,
 * closes and chooses from that list. The window's openPopup field records the open list, so a
 * window has at most one. Opening and closing change that field and invalidate the window;
 * choosing closes the list before it touches the value.
 */
#include "platform/toolkit/popup_buttons.h"

#include <algorithm>

#include "platform/toolkit/control_events.h"

namespace {

int32_t ItemCount(ControlRef popup) { return int32_t(popup->itemTitles.size()); }

bool Inside(Point p, const Rect& r) { return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right; }

}  // namespace

std::string PlatformPopupShownText(ControlRef popup) {
    if (popup->value >= 1 && popup->value <= ItemCount(popup)) return popup->itemTitles[size_t(popup->value - 1)];
    // The title is length-prefixed: its first byte counts the characters that follow.
    return std::string(reinterpret_cast<const char*>(popup->title + 1), popup->title[0]);
}

void PlatformOpenPopupList(ControlRef popup) {
    if (!popup || ItemCount(popup) == 0 || !PlatformControlIsVisible(popup) || !PlatformControlIsNormal(popup))
        return;
    popup->window->openPopup = popup;
    PlatformInvalidateWindow(popup->window);
}

void PlatformClosePopupList(WindowRef window) {
    if (!PlatformWindowExists(window) || !window->openPopup) return;
    window->openPopup = nullptr;
    PlatformInvalidateWindow(window);
}

ControlRef PlatformOpenPopupOf(WindowRef window) {
    return PlatformWindowExists(window) ? window->openPopup : nullptr;
}

Rect PlatformPopupListRect(ControlRef popup) {
    const int32_t count = ItemCount(popup);
    const Rect& button = popup->rect;
    if (count == 0) return Rect{button.top, button.left, button.top, button.right};
    const int32_t height = count * kPopupRowHeight + 2;
    const int32_t chosen = std::clamp(popup->value, 1, count) - 1;
    // Centres the chosen row on the button, less 1 for the frame and the rows above it. For a
    // button from 100 to 120 with item 3 chosen, top is 100 + 1 - 1 - 36 = 64, and row 3 starts at
    // 64 + 1 + 36 = 101.
    int32_t top = button.top + (button.bottom - button.top - kPopupRowHeight) / 2 - 1 - chosen * kPopupRowHeight;
    const int32_t contentHeight = popup->window->bounds.bottom - popup->window->bounds.top;
    // A list taller than the content starts at 0 and runs past the bottom.
    top = std::max(0, std::min(top, contentHeight - height));
    return Rect{int16_t(top), button.left, int16_t(top + height), button.right};
}

int16_t PlatformPopupItemAt(ControlRef popup, Point local) {
    const Rect list = PlatformPopupListRect(popup);
    if (!Inside(local, list)) return 0;
    // A point on the frame counts for the row beside it.
    return int16_t(std::clamp((local.v - list.top - 1) / kPopupRowHeight + 1, 1, ItemCount(popup)));
}

void PlatformChoosePopupItem(ControlRef popup, int16_t item) {
    PlatformClosePopupList(popup->window);
    // A number out of range has still closed the list, but sets no value and reports no hit.
    if (item < 1 || item > ItemCount(popup)) return;
    PlatformSetControlValue(popup, item);
    PlatformSendControlHit(popup, item);
}

/*
 * Computes where buttons, icon and texts sit inside a dialog and where the dialog itself goes. The
 * position functions depend only on their arguments. DlogPosition and CenterDialogInWindow share
 * OverWindow, so new and moved dialogs land by the same rule.
 */
#include "engine/dialogs/dialog_geometry.h"

#include "engine/pixels/main_window.h"
#include "platform/system.h"
#include "platform/toolkit/windows.h"

namespace {
constexpr int16_t kMenuBarHeight = 20;

// Sums are done in 32 bits and narrowed to the 16-bit edges here.
Rect R(int32_t top, int32_t left, int32_t bottom, int32_t right) {
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

// Step 1 of the placement: a third higher than centred in the content
// rectangle of a window, in global coordinates.
Point OverWindow(WindowRef window, int16_t width, int16_t height, int16_t bias) {
    const Rect global = PlatformGetWindowBounds(window);
    const Rect content{0, 0, int16_t(global.bottom - global.top), int16_t(global.right - global.left)};
    const int32_t left = content.left + (content.right - content.left) / 2 - width / 2;
    int32_t top = content.top + (content.bottom - content.top) / 2 - (height + bias) / 2;
    // For a 640 x 480 content and a dialog of 340 x 120 the centred top is 180, and a third less
    // makes 120; left is 150.
    top = top - top / 3;
    return Point{int16_t(top + global.top), int16_t(left + global.left)};
}
}  // namespace

Rect ButtonPosition_Dlog(int16_t w, int16_t h, int16_t n) {
    // The step of 82 is a 70-wide button and a gap of 12. With w 340, button 0 spans 250 to 320
    // and button 1 spans 168 to 238.
    return R(h - 40, w - 90 - 82 * n, h - 20, w - 20 - 82 * n);
}

Rect IconPosition(int16_t, int16_t) { return R(10, 20, 42, 52); }

Rect TextPosition(int16_t w, int16_t h) { return R(10, 75, h - 47, w - 23); }

Rect InfoPosition(int16_t w, int16_t h) { return R(h - 28, 75, h - 12, w - 92); }

Rect ButtonPosition_Wind(int16_t w, int16_t h, int16_t n, int16_t bw, int16_t m) {
    // With bw 70 and m 20 this equals ButtonPosition_Dlog.
    return R(h - m - 20, w - m - bw - n * (bw + 12), h - m, w - m - n * (bw + 12));
}

Rect FoldDownPosition(int16_t, int16_t h) { return R(h - 56, 8, h - 44, 20); }

Rect DlogPosition(int16_t width, int16_t height, int16_t bias) {
    Point topLeft{};
    if (mainWIND && PlatformWindowVisible(mainWIND)) {
        topLeft = OverWindow(mainWIND, width, height, bias);
    } else {
        const Rect s = PlatformMainScreenBounds();
        const int32_t left = s.left + (s.right - s.left) / 2 - width / 2;
        int32_t top = s.top + (s.bottom - s.top) / 2 - (height + bias) / 2 + kMenuBarHeight;
        // Only the distance below the menu bar shrinks by a third, so a top of 200 becomes 200 -
        // 180 / 3 = 140.
        top = top - (top - kMenuBarHeight) / 3;
        topLeft = Point{int16_t(top), int16_t(left)};
    }
    return R(topLeft.v, topLeft.h, topLeft.v + height, topLeft.h + width);
}

void CenterDialogInWindow(WindowRef dialog, WindowRef parent) {
    if (!PlatformWindowExists(dialog) || !PlatformWindowExists(parent)) return;
    const Rect bounds = PlatformGetWindowBounds(dialog);
    const int16_t width = int16_t(bounds.right - bounds.left), height = int16_t(bounds.bottom - bounds.top);
    const Point topLeft = OverWindow(parent, width, height, 0);
    PlatformSetWindowBounds(dialog, R(topLeft.v, topLeft.h, topLeft.v + height, topLeft.h + width));
}

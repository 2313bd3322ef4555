// Whether a window holds the X pointer, asked of the X server itself (the
// display DISPLAY names), past what any program says it asked for: while
// one holds it, another client cannot take it.
#pragma once

#include <X11/Xlib.h>

inline bool XPointerHeld() {
    Display* other = XOpenDisplay(nullptr);
    if (!other) return false;
    const int answer =
        XGrabPointer(other, DefaultRootWindow(other), False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (answer == GrabSuccess) XUngrabPointer(other, CurrentTime);
    XCloseDisplay(other);
    return answer == AlreadyGrabbed;
}

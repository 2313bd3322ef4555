// What a user does to the windows on the display, as injected input: a
// click on a control and a key pressed.
#pragma once

#include <cstdint>

#include "platform/events.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/window_screen.h"

// A click h pixels into the control, halfway down.
inline void ClickAt(WindowRef window, ControlRef control, int16_t h) {
    const Point origin = PlatformWindowSurfaceOrigin(window);
    PlatformWarpMouse(Point{int16_t(origin.v + (control->rect.top + control->rect.bottom) / 2),
                            int16_t(origin.h + control->rect.left + h)});
    PlatformInjectMouseButton(true);
    PlatformInjectMouseButton(false);
}

inline void PressKey(uint8_t key) {
    PlatformInjectMacKey(key, true);
    PlatformInjectMacKey(key, false);
}


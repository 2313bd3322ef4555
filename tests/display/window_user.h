// What a user does to the windows on the display, as injected input: a
// click on a control and a key pressed; and a user working through steps,
// each in the window it belongs to, from a timer while the windows run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/key_codes.h"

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


// One thing the user does once the window it is done in is in front: the
// first window seen (the preferences window) or another one over it (its
// sheet). It answers false to be tried again at the next look.
struct WindowStep {
    bool inSheet;
    std::function<bool(WindowRef)> act;
};

struct WindowUser {
    std::vector<WindowStep> steps;
    size_t next = 0;
    int calls = 0;
    WindowRef preferences = nullptr;  // the first window seen
};

// A step that always happens at once.
inline WindowStep Do(bool inSheet, std::function<void(WindowRef)> act) {
    return WindowStep{inSheet, [act](WindowRef window) {
                          act(window);
                          return true;
                      }};
}

// The timer's procedure (data: the WindowUser): the next step whose window
// is in front.
inline void ActInFrontWindow(void* data) {
    WindowUser* user = static_cast<WindowUser*>(data);
    if (++user->calls > 600) {  // something is stuck: let the windows go
        PressKey(kKeyEscape);
        return;
    }
    WindowRef window = PlatformFrontDialog();
    if (!window || user->next == user->steps.size()) return;
    if (!user->preferences) user->preferences = window;
    const WindowStep& step = user->steps[user->next];
    if (step.inSheet == (window == user->preferences)) return;
    if (step.act(window)) user->next++;
}

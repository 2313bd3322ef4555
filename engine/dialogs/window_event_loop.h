// A periodic procedure tied to a window or a control, run by the event
// loop's timers (also while a dialog is up).
#pragma once

#include <cstdint>

#include "platform/toolkit/controls.h"
#include "platform/timers.h"

struct WindowEventLoop;
using WindowEventLoopProc = void (*)(WindowEventLoop* loop, void* data);

struct WindowEventLoop {
    WindowRef window = nullptr;
    ControlRef control = nullptr;
    PlatformTimerId timer = 0;
    WindowEventLoopProc proc = nullptr;
    double interval = 0;    // seconds between calls, set by the caller
    double firstDelay = 0;  // seconds before a control's first call, set by the caller
    uint64_t firstCallAt = 0;  // clock time of the first call
};

// Removes the record's timer and installs one that calls the procedure with
// the window (first at once) or with the control (first after the delay),
// then every interval. 0, or paramErr without a record or a procedure.
OSStatus InstallWindowEventLoop(WindowEventLoop* loop, WindowRef window, WindowEventLoopProc proc);
OSStatus InstallControlEventLoop(WindowEventLoop* loop, ControlRef control, WindowEventLoopProc proc);
// Removes the timer and forgets the procedure.
void RemoveWindowEventLoop(WindowEventLoop* loop);

/*
 * Calls a procedure at intervals through a platform timer, with the window or control held in a
 * caller's record. The timer keeps the record's address, so the record must stay in place until
 * RemoveWindowEventLoop.
 */
#include "engine/dialogs/window_event_loop.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/result_codes.h"

namespace {

void Fire(void* data) {
    WindowEventLoop* loop = static_cast<WindowEventLoop*>(data);
    // Early ticks are dropped: with ticks every 0.5 s and a delay of 1.2 s, the first call comes
    // at 1.5 s.
    if (!loop->proc || PlatformNowNanoseconds() < loop->firstCallAt) return;
    loop->proc(loop, loop->control ? static_cast<void*>(loop->control) : static_cast<void*>(loop->window));
}

OSStatus Install(WindowEventLoop* loop, WindowEventLoopProc proc, double delay) {
    if (!loop || !proc) return paramErr;
    // Keeps a reused record from having two timers; it must precede the next line because it
    // clears proc.
    RemoveWindowEventLoop(loop);
    loop->proc = proc;
    loop->firstCallAt = PlatformNowNanoseconds() + uint64_t(std::max(0.0, delay) * 1e9);
    const uint32_t ms = uint32_t(std::lround(std::max(0.0, loop->interval) * 1000));
    loop->timer = PlatformInstallTimer(Fire, loop, ms > 0 ? ms : 1);
    return noErr;
}

}  // namespace

OSStatus InstallWindowEventLoop(WindowEventLoop* loop, WindowRef window, WindowEventLoopProc proc) {
    if (loop) {
        loop->window = window;
        loop->control = nullptr;
    }
    return Install(loop, proc, 0);
}

OSStatus InstallControlEventLoop(WindowEventLoop* loop, ControlRef control, WindowEventLoopProc proc) {
    if (loop) {
        loop->control = control;
        loop->window = control ? control->window : nullptr;
    }
    return Install(loop, proc, loop ? loop->firstDelay : 0);
}

void RemoveWindowEventLoop(WindowEventLoop* loop) {
    if (!loop) return;
    PlatformRemoveTimer(loop->timer);
    loop->timer = 0;
    loop->proc = nullptr;
}

// The X display and the program's system window, as SDL tells them, for
// the few things SDL 1.2 does not offer (placing the window, its frame, how
// the pointer is held).
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

// Runs `work` with the X display and the system window, under SDL's lock
// of the display; false when SDL does not tell them.
template <typename Work>
bool WithXWindow(Work work) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return false;
    info.info.x11.lock_func();
    work(info.info.x11.display, info.info.x11.window);
    info.info.x11.unlock_func();
    return true;
}

#include "platform/video.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/termination.h"

namespace {
uint32_t session = 0;

void ApplyEventSettings() {
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    // SDL has put in its own handlers of TERM and INT, which would turn the
    // signal into a window-close event.
    PlatformInstallTerminationSignals();
}
}  // namespace

bool PlatformStartVideo() {
    if (PlatformVideoRunning()) return true;
    // SDL over SDL 2 would otherwise draw the program's frames into a frame
    // buffer object of its own: the window's buffers must be the program's
    // (frame buffer 0), for render targets to return to and for the
    // display's transfer table to reach.
    setenv("SDL12COMPAT_OPENGL_SCALING", "0", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return false;
    session++;
    ApplyEventSettings();
    return true;
}

bool PlatformVideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

uint32_t PlatformVideoSession() { return session; }

void PlatformStopVideo() {
    if (PlatformVideoRunning()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void PlatformRestartVideo() {
    PlatformStopVideo();
    PlatformStartVideo();
}

#include "platform/system.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/events.h"
#include "platform/video.h"

namespace {
bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
bool screenBoundsSet = false;
Rect screenBounds{};
}  // namespace

void PlatformSetMainScreenBounds(const Rect* bounds) {
    screenBoundsSet = bounds != nullptr;
    if (bounds) screenBounds = *bounds;
}

void PlatformUseDummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

Rect PlatformMainScreenBounds() {
    if (screenBoundsSet) return screenBounds;
    // SDL 1.2 reports the desktop's size only until a video mode is set, so
    // the first answer is kept.
    static Rect desktop{};
    if (desktop.right == 0 && VideoRunning()) {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        if (info && info->current_w > 0 && info->current_h > 0)
            desktop = Rect{0, 0, int16_t(info->current_h), int16_t(info->current_w)};
    }
    return desktop.right ? desktop : Rect{0, 0, 480, 640};
}

Point PlatformWindowContentSize() {
    SDL_Surface* surface = VideoRunning() ? SDL_GetVideoSurface() : nullptr;
    if (!surface) return Point{0, 0};
    return Point{int16_t(surface->h), int16_t(surface->w)};
}

void PlatformSetArrowCursor() {
    if (!VideoRunning()) return;
    // SDL's cursor at the start of a video session is the system's arrow;
    // a restart of the video frees it, and the next session has its own.
    static SDL_Cursor* arrow = nullptr;
    static uint32_t arrowSession = 0;
    if (arrowSession != PlatformVideoSession()) {
        arrow = SDL_GetCursor();
        arrowSession = PlatformVideoSession();
    }
    if (arrow) SDL_SetCursor(arrow);
}

void PlatformShowCursor(bool visible) {
    if (VideoRunning()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

namespace {
bool pointerConfinementWanted = false;
}  // namespace

void PlatformConfinePointer(bool confine) {
    pointerConfinementWanted = confine;
    PlatformApplyPointerConfinement();
}

void PlatformApplyPointerConfinement() {
    const bool grab = pointerConfinementWanted && PlatformHasFocus();
    if (VideoRunning()) SDL_WM_GrabInput(grab ? SDL_GRAB_ON : SDL_GRAB_OFF);
}

bool PlatformPointerGrabbed() { return VideoRunning() && SDL_WM_GrabInput(SDL_GRAB_QUERY) == SDL_GRAB_ON; }

uint16_t PlatformSystemVersion() { return 0x1040; }

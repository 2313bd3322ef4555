#include "platform/system.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/video.h"
#include "platform/x_window.h"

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
    // The system window's bounds can change behind SDL's mode (a window in
    // the background changes them through X alone).
    if (GLContextOpen()) {
        const Rect content = PlatformSystemWindowBounds();
        return Point{int16_t(content.bottom - content.top), int16_t(content.right - content.left)};
    }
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
constexpr uint32_t kMillisecondsPerTick = 1000 / 60;
// The video session in which the X server holds the pointer for the window
// (0: none). Ending the session closes the display, and the hold with it.
uint32_t heldSession = 0;

// The pointer is held by an X grab of the program's own rather than SDL's:
// SDL holds a hidden pointer by turning its motion relative, read from the
// devices' raw movement, and an absolute pointer (a tablet, a virtual
// machine's or a remote desktop's, whose moves are warps) then never moves
// the game's cursor. Held this way, every pointer reports positions in the
// window.
bool GrabPointer() {
    int answer = GrabNotViewable;
    WithXWindow([&](Display* display, Window window) {
        answer = XGrabPointer(display, window, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                              GrabModeAsync, GrabModeAsync, window, None, CurrentTime);
    });
    return answer == GrabSuccess;
}

void ReleasePointer() {
    WithXWindow([](Display* display, Window) {
        XUngrabPointer(display, CurrentTime);
        XFlush(display);
    });
}

Point WindowMiddle() {
    const Point size = PlatformWindowContentSize();
    return Point{int16_t(size.v / 2), int16_t(size.h / 2)};
}

// On the window's outermost pixels: where a mouse held in the window stops.
bool AtWindowEdge(Point where) {
    const Point size = PlatformWindowContentSize();
    return where.h <= 0 || where.v <= 0 || where.h >= size.h - 1 || where.v >= size.v - 1;
}
}  // namespace

void PlatformConfinePointer(bool confine) {
    pointerConfinementWanted = confine;
    PlatformApplyPointerConfinement();
}

void PlatformApplyPointerConfinement() {
    const bool hold = pointerConfinementWanted && PlatformHasFocus() && VideoRunning();
    if (hold) {
        // Asked again even when held: SDL lets go of the pointer by itself
        // as the focus changes.
        heldSession = GrabPointer() ? PlatformVideoSession() : 0;
    } else if (PlatformPointerGrabbed()) {
        ReleasePointer();
        heldSession = 0;
    }
}

bool PlatformPointerGrabbed() { return VideoRunning() && heldSession == PlatformVideoSession(); }

void PlatformKeepPointerHeld() {
    static uint32_t askedAt = 0;  // SDL's milliseconds
    if (!pointerConfinementWanted || !VideoRunning() || SDL_GetTicks() - askedAt < kMillisecondsPerTick) return;
    askedAt = SDL_GetTicks();
    PlatformApplyPointerConfinement();
}

void PlatformRecentreHeldPointerAtEdge(Point where) {
    if (!PlatformPointerGrabbed() || !AtWindowEdge(where)) return;
    // SDL takes the warp's own arrival as the pointer's new place, so it
    // reports no movement.
    const Point middle = WindowMiddle();
    SDL_WarpMouse(uint16_t(middle.h), uint16_t(middle.v));
}

uint16_t PlatformSystemVersion() { return 0x1040; }

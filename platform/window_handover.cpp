#include "platform/window_handover.h"

#include <X11/Xatom.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
// SDL 2's setting that makes its windows ones no window manager manages,
// and SDL 1.2's place for a new window, both read from the environment as
// SDL makes the window.
constexpr const char* kOverrideRedirect = "SDL_X11_FORCE_OVERRIDE_REDIRECT";
constexpr const char* kWindowPosition = "SDL_VIDEO_WINDOW_POS";
// Far off any screen, so that the window is never seen before the window
// manager has it.
constexpr const char* kOffTheScreen = "-30000,-30000";

std::optional<std::string> Kept(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& kept) {
    if (kept)
        setenv(name, kept->c_str(), 1);
    else
        unsetenv(name);
}

// Asking about a window that no longer exists is answered with an error,
// which SDL's own check ignores too.
int IgnoreBadWindow(Display*, XErrorEvent*) { return 0; }

// The window a property names, or None.
Window NamedWindow(Display* display, Window holder, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, holder, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                           &data) == Success &&
        data && format == 32 && count == 1)
        named = Window(reinterpret_cast<const long*>(data)[0]);
    if (data) XFree(data);
    return named;
}

// How long the window manager may take to map the window before the
// opening goes on without it; one that keeps a new window unmapped (to
// start it iconified) is never waited for longer.
constexpr auto kMappingBound = std::chrono::seconds(2);
}  // namespace

bool WindowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // A window manager that ended leaves its check window's name behind.
    const auto handler = XSetErrorHandler(IgnoreBadWindow);
    const Window named = NamedWindow(display, DefaultRootWindow(display), check);
    const bool runs = named != None && NamedWindow(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(handler);
    XCloseDisplay(display);
    return runs;
}

UnmanagedWindowOpening::UnmanagedWindowOpening()
    : keptOverride(Kept(kOverrideRedirect)), keptPosition(Kept(kWindowPosition)) {
    setenv(kOverrideRedirect, "1", 1);
    setenv(kWindowPosition, kOffTheScreen, 1);
}

UnmanagedWindowOpening::~UnmanagedWindowOpening() {
    Restore(kOverrideRedirect, keptOverride);
    Restore(kWindowPosition, keptPosition);
}

void HandWindowToWindowManager(Display* display, Window window, int left, int top) {
    XUnmapWindow(display, window);
    XSetWindowAttributes managed{};
    managed.override_redirect = False;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &managed);
    XMoveWindow(display, window, left, top);
    XMapWindow(display, window);
    const auto deadline = std::chrono::steady_clock::now() + kMappingBound;
    XWindowAttributes attributes{};
    while (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsUnmapped &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Where a window manager runs, it alone decides whether the program's new
// window takes the focus, as it does for any program's. SDL would decide
// for it: every video mode SDL sets raises the window and asks the window
// manager to activate it (a _NET_ACTIVE_WINDOW request from the
// application), which window managers grant, so a program started while
// the player works in another window would take the focus from it. So the
// window is opened where no window manager hears that request (a window
// it does not manage, off the screen) and is then handed to it as a plain
// new window: the window manager frames, places and focuses it by its own
// rule. Without a window manager SDL gives the new window the focus
// itself, and the window opens as SDL makes it.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

// Whether a window manager runs on the display DISPLAY names, as SDL
// itself tells (the window the root names as the window manager's names
// itself). Asked while SDL's video runs: closing the connection that asks
// then leaves the X server with a client.
bool WindowManagerRuns();

// While it lives, the window SDL makes next is one no window manager
// manages, placed off the screen; the settings it changes are restored.
class UnmanagedWindowOpening {
public:
    UnmanagedWindowOpening();
    ~UnmanagedWindowOpening();
    UnmanagedWindowOpening(const UnmanagedWindowOpening&) = delete;
    UnmanagedWindowOpening& operator=(const UnmanagedWindowOpening&) = delete;

private:
    std::optional<std::string> keptOverride, keptPosition;
};

// Hands the window SDL made during an UnmanagedWindowOpening to the window
// manager, its content's corner at (left, top): taken off the screen, made
// a window the window manager manages and mapped again. Returns once the
// window manager has mapped it (or has kept it unmapped for a while), so
// that the focus it gave, or left where it was, can be asked of X.
void HandWindowToWindowManager(Display* display, Window window, int left, int top);

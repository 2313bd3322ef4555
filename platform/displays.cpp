/*
 * Answers display queries from the main screen's bounds, read afresh on each call, so the
 * rectangle, the current mode and the list of modes follow the same source. Any id other than the
 * main display's gets an empty answer. Switching and capturing are fixed refusals that ignore
 * their arguments.
 */
#include "platform/displays.h"

#include "platform/system.h"

namespace {
constexpr PlatformDisplayID kMainDisplay = 1;
constexpr int32_t kDesktopDepth = 32;
constexpr int32_t kCannotCapture = 1000;  // the failure a refused capture answers
}  // namespace

int32_t PlatformActiveDisplays(int32_t capacity, PlatformDisplayID* ids) {
    // Without room for one id, nothing is written and the count is 0.
    if (capacity < 1 || !ids) return 0;
    ids[0] = kMainDisplay;
    return 1;
}

PlatformDisplayRect PlatformDisplayBounds(PlatformDisplayID display) {
    if (display != kMainDisplay) return {};
    const Rect screen = PlatformMainScreenBounds();
    return {float(screen.left), float(screen.top), float(screen.right - screen.left),
            float(screen.bottom - screen.top)};
}

std::optional<PlatformDisplayMode> PlatformDisplayCurrentMode(PlatformDisplayID display) {
    if (display != kMainDisplay) return std::nullopt;
    const Rect screen = PlatformMainScreenBounds();
    // The refresh rate and the driver flags stay empty, which tells the caller they are unknown.
    PlatformDisplayMode mode;
    mode.mode = 1;
    mode.width = screen.right - screen.left;
    mode.height = screen.bottom - screen.top;
    mode.bitsPerPixel = kDesktopDepth;
    return mode;
}

std::vector<PlatformDisplayMode> PlatformDisplayAvailableModes(PlatformDisplayID display) {
    // The list is built from the current mode, so the two cannot disagree; an unknown display
    // gives an empty list.
    std::optional<PlatformDisplayMode> current = PlatformDisplayCurrentMode(display);
    if (!current) return {};
    return {*current};
}

bool PlatformSwitchDisplayMode(PlatformDisplayID, const PlatformDisplayMode&) { return false; }

bool PlatformDisplayIsCaptured(PlatformDisplayID) { return false; }

int32_t PlatformCaptureDisplay(PlatformDisplayID) { return kCannotCapture; }

int32_t PlatformReleaseDisplay(PlatformDisplayID) { return kCannotCapture; }

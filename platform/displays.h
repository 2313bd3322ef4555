// The displays as the system reports them: this system knows one, the main
// screen (the desktop), in the one mode it is in. Its mode is never
// switched, so a switch always fails, and it is never captured.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

using PlatformDisplayID = uint32_t;  // 0 is no display

// A mode as the system describes it, every key optional: a mode lacking a
// key the engine needs is one the engine skips.
struct PlatformDisplayMode {
    std::optional<int32_t> mode;          // the system's number for the mode
    std::optional<float> refreshRate;     // Hz; missing where the display does not tell
    std::optional<int32_t> width;         // pixels
    std::optional<int32_t> height;        // pixels
    std::optional<int32_t> bitsPerPixel;  // depth
    std::optional<int32_t> ioFlags;       // the driver's flags of the mode
};

// A display's rectangle in global coordinates, as the system gives it.
struct PlatformDisplayRect {
    float x, y, width, height;
};

// Up to `capacity` active displays into ids; their number is the result.
int32_t PlatformActiveDisplays(int32_t capacity, PlatformDisplayID* ids);
PlatformDisplayRect PlatformDisplayBounds(PlatformDisplayID display);
// The mode in force; nothing for an unknown display.
std::optional<PlatformDisplayMode> PlatformDisplayCurrentMode(PlatformDisplayID display);
std::vector<PlatformDisplayMode> PlatformDisplayAvailableModes(PlatformDisplayID display);
// Always false: the mode is never changed.
bool PlatformSwitchDisplayMode(PlatformDisplayID display, const PlatformDisplayMode& mode);
bool PlatformDisplayIsCaptured(PlatformDisplayID display);
// The result of capturing or releasing: never done here, so always failure.
int32_t PlatformCaptureDisplay(PlatformDisplayID display);
int32_t PlatformReleaseDisplay(PlatformDisplayID display);

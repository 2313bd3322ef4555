// The attached displays and their modes: mainDISPLAY lists each display
// with its distinct modes (size, refresh rate, the pixel depths offered and a
// printable name). The gamma layer finds the main screen's display through
// it and the game window builds it at start-up. The rest is engine interface
// the game does not use: choosing the mode that best fits a size and depth,
// switching to it and back, and a periodic callback per display. Full screen
// never switches modes, and the system's displays refuse every switch.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "platform/displays.h"
#include "platform/toolkit/drawing.h"
#include "platform/timers.h"
#include "platform/types.h"

// One display mode.
struct Resolution {
    uint32_t mode;     // the system's number for the mode
    uint32_t refresh;  // Hz in 16.16 fixed point, 0 when the display does not tell
    uint32_t width;
    uint32_t height;
    uint32_t depths;  // bits per pixel; in a list, the OR of every depth offered (8, 16, 32: 56)
    int16_t flags;    // bit 0 stretched, bit 1 requires panning, bit 2 interlaced
    uint8_t safe;     // the display reports the mode as safe
    Str31 name;       // "1024 x 768, 75.0 Hz", or "640 x 480" without a refresh rate
};

// Resolution flags, and the driver's flag bits they come from.
enum : int16_t { kModeStretched = 1, kModeNeedsPanning = 2, kModeInterlaced = 4 };

class Display {
public:
    Display();

    // The display's rectangle in global coordinates, truncated to integers.
    Rect Bounds() const;
    // The current mode's bits per pixel, with its index in `modes` (and 0 in
    // the flag) when it is listed; 0 when it is not.
    int32_t GetMode(int32_t* index, uint8_t* flag) const;
    // The depth that best fits, from the modes at least as wide, high and
    // fast as asked; its mode's index into *index (-1 when none). 0 when
    // nothing fits. The last argument is not used.
    int32_t FindMode(int32_t* index, int32_t depth, int32_t width, int32_t height, uint32_t refresh,
                     int32_t unused) const;
    // Switches to the listed mode (-1: the current one) at the depth (low 8
    // bits). True when switched.
    uint8_t SetMode(int32_t depth, int32_t index);
    uint8_t SwitchMode(const PlatformDisplayMode& mode);
    // Back to the mode in force when the list was built.
    uint8_t ResetMode();
    // Runs the procedure about every 16 ms until removed (once installed,
    // a second install does nothing).
    void InstallVBLTask(void (*procedure)());
    void RemoveVBLTask();

    PlatformDisplayID displayID;
    GDHandle device;  // the screen device with exactly the display's bounds
    Array<Resolution> modes;
    uint8_t modeChanged;
    std::vector<PlatformDisplayMode> availableModes;
    PlatformDisplayMode initialMode;
    uint8_t vblInstalled;
    PlatformTimerId timerTask;
    int32_t vblStatus;
    void (*vblProc)();
};

// The displays, built once by the gamma or game-window set-up.
extern Array<Display> mainDISPLAY;
// The display functions are bound (always, on this system).
extern uint8_t directDisplayLoaded;

// 0 once the display functions are bound (also when already bound).
uint8_t InitDisplayAPI();
void DisposeDisplayAPI();
// Lists the active displays with their modes: 0 (also for a list that
// already has entries), 2 without displays or their functions, 5 for a
// display without a mode list.
int16_t InitDisplays(Array<Display>& list);
void DisposeDisplays(Array<Display>& list);
// The display of a screen device and back, searched from the last entry;
// 0 (nil) when none.
PlatformDisplayID DeviceToDisplay(GDHandle device);
GDHandle DisplayToDevice(PlatformDisplayID display);
// True when every display went back to its initial mode.
uint8_t ResetDisplays(Array<Display>& list);
// The system's answer to capturing or releasing the main screen's display.
int32_t CaptureDisplay();
int32_t ReleaseDisplay();

// The smallest depth in the mask (bits 256, 128 ... 1) at least as deep as
// asked, or 0. The depth must be at least 1.
uint32_t NextGreaterDepth(uint32_t depthMask, uint32_t depth);
// Reads a system mode into a Resolution (named): 0, or 3 when a required key
// ("Mode", "Width", "Height", "BitsPerPixel") is missing.
int16_t ExtractModeDictionaryInfo(const PlatformDisplayMode& mode, Resolution* resolution);
// Appends the modes to the list: a mode of the same size and refresh rate as
// a listed one only adds its depth to that entry; unreadable modes are
// skipped.
void AddDisplayModes(Array<Resolution>& list, const std::vector<PlatformDisplayMode>& modes);

// The system's absolute time (nanoseconds) and seconds.
double AbsoluteToSeconds(uint64_t absolute);
uint64_t SecondsToAbsolute(double seconds);

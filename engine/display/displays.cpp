/*
 * Builds the list of active displays with their modes, then finds, switches and restores modes on
 * it. InitDisplays fills two lists per display: availableModes holds the system's own records, and
 * modes holds readable entries in which records differing only in depth are merged. A mode is
 * chosen as an index into the merged list; SetMode then goes back to the system's records for the
 * one with that size, rate and depth, because the platform switches by record. Translating between
 * devices and displays reads mainDISPLAY, so that list has to be built first.
 */
#include "engine/display/displays.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/startup.h"
#include "engine/display/game_window.h"
#include "platform/alert_sound.h"
#include "platform/system.h"

Array<Display> mainDISPLAY;
uint8_t directDisplayLoaded;

namespace {
constexpr int32_t kMostDisplays = 256;
constexpr uint32_t kVBLIntervalMs = 16;
// The driver's flag bits of a mode.
constexpr int32_t kIOSafe = 0x2, kIONeedsPanning = 0x20, kIOInterlaced = 0x40, kIOStretched = 0x800;

int32_t Truncated(float value) { return int32_t(value); }

void NameResolution(Resolution* resolution) {
    char text[64];
    if (resolution->refresh)
        std::snprintf(text, sizeof text, "%i x %i, %1.1f Hz", int(resolution->width), int(resolution->height),
                      double(resolution->refresh) / 65536.0);
    else
        std::snprintf(text, sizeof text, "%i x %i", int(resolution->width), int(resolution->height));
    text[31] = 0;  // a name holds at most 31 characters
    CToPStr(text, resolution->name);
}

// Hertz to 16.16 fixed point: 75.0 Hz becomes 75 x 65536 = 4915200. The negated test sends NaN to
// 0 along with zero and negative rates, and the upper limit avoids converting a value that does
// not fit 32 bits, which would be undefined.
uint32_t FixedRefresh(float hertz) {
    const double fixed = double(hertz) * 65536.0;
    if (!(fixed > 0)) return 0;
    return fixed >= 4294967295.0 ? 4294967295u : uint32_t(fixed);
}

bool SameSizeAndRefresh(const Resolution& a, const Resolution& b) {
    return a.width == b.width && a.height == b.height && a.refresh == b.refresh;
}

// The system's record is read by the same function that built the list, so both refresh rates went
// through the same conversion and can be compared for exact equality.
bool Matches(const PlatformDisplayMode& mode, const Resolution& listed) {
    Resolution read{};
    return ExtractModeDictionaryInfo(mode, &read) == 0 && SameSizeAndRefresh(read, listed);
}

void RunVBLProc(void* data) {
    const Display* display = static_cast<const Display*>(data);
    if (display->vblProc) display->vblProc();
}

// The distance between two unsigned values, which a plain subtraction would wrap when b is the
// larger.
uint64_t Difference(uint64_t a, uint64_t b) { return a > b ? a - b : b - a; }
}  // namespace

Display::Display()
    : displayID(0),
      device(nullptr),
      modes(0, "(unnamed)"),
      modeChanged(0),
      initialMode{},
      vblInstalled(0),
      timerTask(0),
      vblStatus(0),
      vblProc(nullptr) {}

Rect Display::Bounds() const {
    const PlatformDisplayRect r = PlatformDisplayBounds(displayID);
    const int32_t top = Truncated(r.y), left = Truncated(r.x);
    return Rect{int16_t(top), int16_t(left), int16_t(top + Truncated(r.height)),
                int16_t(left + Truncated(r.width))};
}

int32_t Display::GetMode(int32_t* index, uint8_t* flag) const {
    std::optional<PlatformDisplayMode> current = PlatformDisplayCurrentMode(displayID);
    Resolution read{};
    if (!current || ExtractModeDictionaryInfo(*current, &read) != 0) return 0;
    for (uint32_t i = 0; i < modes.Size(); i++) {
        if (!SameSizeAndRefresh(modes[i], read)) continue;
        if (index) *index = int32_t(i);
        if (flag) *flag = 0;
        // This is the depth of the current record alone, for example 32, and not the listed
        // entry's mask, which may hold several depths.
        return int32_t(read.depths);
    }
    return 0;
}

int32_t Display::FindMode(int32_t* index, int32_t depth, int32_t width, int32_t height, uint32_t refresh,
                          int32_t) const {
    const uint32_t wantedDepth = uint32_t(depth), wantedWidth = uint32_t(width),
                   wantedHeight = uint32_t(height);
    // Chooses in three passes: depth, then size, then refresh rate, each keeping to what the
    // earlier ones settled. Asked for 16 bits, 800 x 600 and refresh 0, with 1024 x 768 at 75 Hz,
    // 1280 x 1024 at 60 Hz and 1024 x 768 at 60 Hz all offering 16 bits, the first pass settles on
    // depth 16, the second on 1024 x 768 and the third on the 60 Hz entry.
    auto qualifies = [&](const Resolution& m) {
        return m.width >= wantedWidth && m.height >= wantedHeight && m.refresh >= refresh;
    };
    int32_t chosen = -1;
    // The depth nearest the one asked among those at least as deep.
    uint32_t bestDepth = 0;
    // Larger than any gap possible for a wanted depth of 1 or more, so the first fitting mode is
    // taken. If none fits, bestDepth stays 0, no mask matches it in the later passes, and chosen
    // stays -1.
    uint64_t bestDepthGap = 256;
    for (uint32_t i = 0; i < modes.Size(); i++) {
        if (!qualifies(modes[i])) continue;
        const uint32_t offered = NextGreaterDepth(modes[i].depths, wantedDepth);
        if (offered < wantedDepth || offered == 0) continue;
        if (Difference(offered, wantedDepth) <= bestDepthGap) {
            bestDepthGap = Difference(offered, wantedDepth);
            bestDepth = offered;
            chosen = int32_t(i);
        }
    }
    // The size with the least excess in both directions.
    uint64_t bestWidth = 16777215, bestHeight = 16777215;
    for (uint32_t i = 0; i < modes.Size(); i++) {
        const Resolution& m = modes[i];
        if (!qualifies(m) || !(m.depths & bestDepth)) continue;
        // A mode replaces the best so far only when it is no worse in either direction. Asked for
        // 800 x 600, 1280 x 720 does not replace 1024 x 768: its height excess is smaller (120
        // against 168), but its width excess is larger (480 against 224). The subtractions cannot
        // wrap, as qualifies has already ruled out smaller modes.
        if (m.width - wantedWidth <= Difference(bestWidth, wantedWidth) &&
            m.height - wantedHeight <= Difference(bestHeight, wantedHeight)) {
            bestWidth = m.width;
            bestHeight = m.height;
            chosen = int32_t(i);
        }
    }
    // The slowest refresh rate fast enough at that size.
    uint32_t bestRefresh = 4294967295u;
    for (uint32_t i = 0; i < modes.Size(); i++) {
        const Resolution& m = modes[i];
        if (!(m.depths & bestDepth) || m.width != bestWidth || m.height != bestHeight || m.refresh < refresh)
            continue;
        if (m.refresh <= bestRefresh) {
            bestRefresh = m.refresh;
            chosen = int32_t(i);
        }
    }
    if (index) *index = chosen;
    return chosen < 0 ? 0 : int32_t(bestDepth);
}

uint8_t Display::SetMode(int32_t depth, int32_t index) {
    if (index == -1 && !GetMode(&index, nullptr)) return 0;
    if (index < 0 || uint32_t(index) >= modes.Size()) return 0;
    const int32_t bits = depth & 0xFF;
    // One listed entry can stand for several system records, so the depth has to match as well as
    // the size and rate.
    for (const PlatformDisplayMode& mode : availableModes)
        if (Matches(mode, modes[uint32_t(index)]) && mode.bitsPerPixel == bits) return SwitchMode(mode);
    return 0;
}

uint8_t Display::SwitchMode(const PlatformDisplayMode& mode) {
    const bool wasCaptured = PlatformDisplayIsCaptured(displayID);
    bool capturedHere = false;
    // Captures only for the time of the switch, and only when the program is in front. A capture
    // that was already in force is left alone, since capturedHere then stays false.
    if (IsFrontProcess() && !wasCaptured) capturedHere = PlatformCaptureDisplay(displayID) == 0;
    const bool switched = PlatformSwitchDisplayMode(displayID, mode);
    if (capturedHere) PlatformReleaseDisplay(displayID);
    // ResetMode comes through here too, so going back to the initial mode also sets modeChanged. A
    // refused switch leaves it as it was.
    if (switched) modeChanged = 1;
    return switched;
}

uint8_t Display::ResetMode() { return SwitchMode(initialMode); }

void Display::InstallVBLTask(void (*procedure)()) {
    if (vblInstalled) return;
    vblProc = procedure;
    vblStatus = 0;
    // An event-loop timer: the procedure runs on the main thread whenever
    // the loop polls or waits, never beside the game's code.
    timerTask = PlatformInstallTimer(RunVBLProc, this, kVBLIntervalMs);
    vblInstalled = 1;
}

void Display::RemoveVBLTask() {
    if (!vblInstalled) return;
    PlatformRemoveTimer(timerTask);
    timerTask = 0;
    vblProc = nullptr;
    vblInstalled = 0;
}

uint8_t InitDisplayAPI() {
    // The system's display functions are part of the platform layer.
    directDisplayLoaded = 1;
    return 0;
}

void DisposeDisplayAPI() { directDisplayLoaded = 0; }

int16_t InitDisplays(Array<Display>& list) {
    if (list.Size()) return 0;
    if (uint8_t result = InitDisplayAPI()) return result;
    PlatformDisplayID ids[kMostDisplays];
    const int32_t count = PlatformActiveDisplays(kMostDisplays, ids);
    if (count <= 0) return 2;
    list.Resize(uint32_t(count), 0);
    for (int32_t i = 0; i < count; i++) {
        Display& display = list[uint32_t(i)];
        display.displayID = ids[i];
        const Rect main = PlatformMainScreenBounds(), bounds = display.Bounds();
        // Only a display with exactly the main screen's bounds gets a device; the others keep nil.
        display.device = main == bounds ? GetMainDevice() : nullptr;
        std::optional<PlatformDisplayMode> current = PlatformDisplayCurrentMode(display.displayID);
        if (!current) return 0;
        display.initialMode = *current;
        display.availableModes = PlatformDisplayAvailableModes(display.displayID);
        if (display.availableModes.empty()) return 5;
        AddDisplayModes(display.modes, display.availableModes);
    }
    return 0;
}

void DisposeDisplays(Array<Display>& list) {
    // Each timer was installed with the address of its entry, so it has to go before the entries
    // do.
    for (uint32_t i = 0; i < list.Size(); i++) list[i].RemoveVBLTask();
    list.Init(0);
}

PlatformDisplayID DeviceToDisplay(GDHandle device) {
    // Counts from the last index down to 0 and does not run for an empty list. If several displays
    // share the main screen's bounds, they all hold the main device and the last one listed is the
    // answer.
    for (uint32_t i = mainDISPLAY.Size(); i-- > 0;)
        if (mainDISPLAY[i].device == device) return mainDISPLAY[i].displayID;
    return 0;
}

GDHandle DisplayToDevice(PlatformDisplayID display) {
    for (uint32_t i = mainDISPLAY.Size(); i-- > 0;)
        if (mainDISPLAY[i].displayID == display) return mainDISPLAY[i].device;
    return nullptr;
}

uint8_t ResetDisplays(Array<Display>& list) {
    bool all = true;
    // ResetMode stands to the left of && so that it runs for every display, even after one has
    // failed.
    for (uint32_t i = list.Size(); i-- > 0;) all = list[i].ResetMode() && all;
    return all;
}

int32_t CaptureDisplay() { return PlatformCaptureDisplay(DeviceToDisplay(GetMainDevice())); }

int32_t ReleaseDisplay() { return PlatformReleaseDisplay(DeviceToDisplay(GetMainDevice())); }

// Walks down from 256 and keeps the last bit found, which is the smallest one still deep enough.
// For mask 56 (8, 16, 32) and depth 10 it finds 32, then 16, and stops before 8, so the answer is
// 16.
uint32_t NextGreaterDepth(uint32_t depthMask, uint32_t depth) {
    uint32_t found = 0;
    for (uint32_t bit = 256; bit && bit >= depth; bit >>= 1)
        if (depthMask & bit) found = bit;
    return found;
}

int16_t ExtractModeDictionaryInfo(const PlatformDisplayMode& mode, Resolution* resolution) {
    *resolution = Resolution{};
    // These four are required and have to be present before they are dereferenced below. Refresh
    // rate and flags are optional: without flags safe stays 0, so DisplayConfirmDialog asks the
    // user about such a mode.
    if (!mode.mode || !mode.width || !mode.height || !mode.bitsPerPixel) return 3;
    resolution->mode = uint32_t(*mode.mode);
    if (mode.refreshRate) resolution->refresh = FixedRefresh(*mode.refreshRate);
    resolution->width = uint32_t(*mode.width);
    resolution->height = uint32_t(*mode.height);
    resolution->depths = uint32_t(*mode.bitsPerPixel);
    if (mode.ioFlags) {
        const int32_t io = *mode.ioFlags;
        resolution->flags = int16_t(((io & kIOStretched) ? kModeStretched : 0) |
                                    ((io & kIONeedsPanning) ? kModeNeedsPanning : 0) |
                                    ((io & kIOInterlaced) ? kModeInterlaced : 0));
        resolution->safe = (io & kIOSafe) != 0;
    }
    NameResolution(resolution);
    return 0;
}

void AddDisplayModes(Array<Resolution>& list, const std::vector<PlatformDisplayMode>& modes) {
    for (const PlatformDisplayMode& mode : modes) {
        Resolution read{};
        if (ExtractModeDictionaryInfo(mode, &read) != 0) continue;
        bool merged = false;
        for (uint32_t i = 0; i < list.Size() && !merged; i++) {
            if (!SameSizeAndRefresh(list[i], read)) continue;
            // Only the depth is added; the number, flags and safe mark stay those of the first
            // record read. 1024 x 768 at 75 Hz offered in 8, 16 and 32 bits becomes one entry with
            // depths 8 | 16 | 32 = 56.
            list[i].depths |= read.depths;
            merged = true;
        }
        if (!merged) {
            list.Resize(list.Size() + 1, 0);
            list[list.Size() - 1] = read;
        }
    }
}

double AbsoluteToSeconds(uint64_t absolute) { return double(absolute) * 1e-9; }

// Zero, negative and NaN seconds give 0, because a negative double has no defined conversion to an
// unsigned integer; 1.5 seconds gives 1500000000.
uint64_t SecondsToAbsolute(double seconds) { return seconds > 0 ? uint64_t(seconds * 1e9) : 0; }

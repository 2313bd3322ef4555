// Icons of the dialog toolkit: pictures registered under a creator and a
// four-character type, shown by icon controls and bevel buttons. The three
// standard alert icons (stop, note, caution) are drawn by the toolkit
// itself and need no registration.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/result_codes.h"
#include "platform/types.h"

// Standard alert icons.
enum : int16_t { kStopIcon = 0, kNoteIcon = 1, kCautionIcon = 2 };

// Result codes of the icon calls.
enum : OSErr { noSuchIconErr = -2582 };

struct PlatformIcon {
    int16_t width, height;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top down
    int32_t references;
};

// A new icon of the given pixels (nil: transparent), with one reference.
IconRef PlatformNewIcon(int16_t width, int16_t height, const uint32_t* argbPixels);
void PlatformRetainIcon(IconRef icon);
// Drops a reference; the icon goes with the last one. nil is ignored.
void PlatformReleaseIcon(IconRef icon);

// Registers the icon under creator and type (the registry keeps a reference;
// a second registration replaces the first), and looks one up: the lookup
// adds a reference the caller releases. noSuchIconErr when none.
OSErr PlatformRegisterIcon(uint32_t creator, uint32_t type, IconRef icon);
OSErr PlatformUnregisterIcon(uint32_t creator, uint32_t type);
OSErr PlatformGetIconRef(uint32_t creator, uint32_t type, IconRef* out);

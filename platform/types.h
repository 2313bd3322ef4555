// Basic value types of the platform layer: the rectangle and point of the
// drawing model, result codes, four-character codes and length-prefixed
// strings. Everything above the platform layer is written in these terms.
#pragma once

#include <cstddef>
#include <cstdint>

// A point in pixel coordinates: vertical first, as everywhere in the engine.
struct Point {
    int16_t v;
    int16_t h;
};

// A rectangle: top, left, bottom, right. Bottom and right are exclusive.
struct Rect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

inline bool operator==(const Point& a, const Point& b) { return a.v == b.v && a.h == b.h; }
inline bool operator==(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// An RGB colour with 16-bit channels (0xFFFF = full).
struct RGBColor {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

// Signed result codes: 0 is success, negative values are errors.
using OSErr = int16_t;
using OSStatus = int32_t;

// Four-character codes: the first character in the high byte.
using FourCharCode = uint32_t;
using OSType = FourCharCode;

constexpr FourCharCode FourCC(const char (&code)[5]) {
    return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) |
           (uint32_t(uint8_t(code[2])) << 8) | uint32_t(uint8_t(code[3]));
}

// Length-prefixed strings: byte 0 is the length, then the characters, no
// terminator. Str31 holds at most 31 characters, Str255 at most 255.
using Str31 = unsigned char[32];
using Str63 = unsigned char[64];
using Str255 = unsigned char[256];
using StringPtr = unsigned char*;
using ConstStringPtr = const unsigned char*;

// A Boolean as stored in the engine's records: one byte, 0 or 1.
using Boolean = uint8_t;

// A version in four bytes: major; minor and bug-fix revisions as the high and
// low nibbles; the stage (development, alpha, beta, release); the
// non-release revision.
struct NumVersion {
    uint8_t majorRev;
    uint8_t minorAndBugRev;
    uint8_t stage;
    uint8_t nonRelRev;
};

// Windows and icons of the platform layer, known above it only by reference.
struct PlatformWindow;
using WindowRef = PlatformWindow*;
struct PlatformIcon;
using IconRef = PlatformIcon*;
// A folder given as a URL where the engine's calls take one; paths stand in
// for URLs on this platform, so none is ever made and such calls pass nil.
struct PlatformURL;
using CFURLRef = const PlatformURL*;

// The pixel map of the platform's 2D drawing model: a rectangle of pixels at
// 8, 16 or 32 bits with its row stride and, for 8-bit maps, a colour table.
// Pixel maps are reached through handles (PixMap**) so that the registry can
// keep them and re-point them without their users holding stale pointers.
#pragma once

#include "platform/types.h"

struct ColorSpec {
    int16_t value;  // the index this entry answers for
    RGBColor rgb;
};

// A colour table: ctSize is the number of entries minus one.
struct ColorTable {
    int32_t ctSeed;
    int16_t ctFlags;
    int16_t ctSize;
    ColorSpec ctTable[256];
};
using CTabPtr = ColorTable*;
using CTabHandle = ColorTable**;

// The top bit of rowBytes is a flag ("this is a pixel map, not a bitmap");
// the stride in bytes is rowBytes & kRowBytesMask.
constexpr uint16_t kPixMapRowBytesFlag = 0x8000;
constexpr uint16_t kRowBytesMask = 0x7FFF;

struct PixMap {
    void* baseAddr;       // first pixel of the top row
    uint16_t rowBytes;    // stride in bytes, with kPixMapRowBytesFlag set
    Rect bounds;          // the pixel map's coordinate rectangle
    int16_t pixelSize;    // bits per pixel: 8, 16 or 32
    CTabHandle pmTable;   // colour table of an 8-bit map, else nil
};
using PixMapPtr = PixMap*;
using PixMapHandle = PixMap**;

inline uint32_t PixMapStride(const PixMap* map) { return map->rowBytes & kRowBytesMask; }
// The first pixel of a pixel map; nil for a nil handle.
inline void* GetPixBaseAddr(PixMapHandle map) { return map && *map ? (*map)->baseAddr : nullptr; }

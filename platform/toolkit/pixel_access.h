// Reading and writing one pixel of a pixel map by its coordinates, at 8, 16
// or 32 bits; for the drawing model's own routines. The caller keeps (h, v)
// inside the map's bounds. Maps of 1, 2 and 4 bits (masks) hold memory only:
// the drawing routines leave them alone.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/toolkit/pixmap.h"

inline bool DrawableDepth(int16_t depth) { return depth == 8 || depth == 16 || depth == 32; }

inline uint8_t* PixelAddress(const PixMap* map, int32_t h, int32_t v) {
    return static_cast<uint8_t*>(map->baseAddr) + size_t(v - map->bounds.top) * PixMapStride(map) +
           size_t(h - map->bounds.left) * (uint32_t(map->pixelSize) / 8);
}

inline uint32_t ReadPixel(const PixMap* map, int32_t h, int32_t v) {
    const uint8_t* p = PixelAddress(map, h, v);
    switch (map->pixelSize) {
        case 8: return *p;
        case 16: { uint16_t x; std::memcpy(&x, p, 2); return x; }
        default: { uint32_t x; std::memcpy(&x, p, 4); return x; }
    }
}

inline void WritePixel(PixMap* map, int32_t h, int32_t v, uint32_t pixel) {
    uint8_t* p = PixelAddress(map, h, v);
    switch (map->pixelSize) {
        case 8: *p = uint8_t(pixel); break;
        case 16: { uint16_t x = uint16_t(pixel); std::memcpy(p, &x, 2); break; }
        default: std::memcpy(p, &pixel, 4); break;
    }
}

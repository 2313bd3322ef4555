// A pixel map whose depth is chosen at run time, over its own zeroed storage,
// for tests that draw without the pixel-map registry. Pixels are read and
// written in the map's own coordinates. (tests/blit/test_pixmap.h is the
// form typed by its pixel.)
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/toolkit/pixmap.h"

class DepthPixMap {
public:
    DepthPixMap(int16_t depth, Rect bounds, uint32_t extraRowBytes = 0)
        : storage_(size_t(Stride(depth, bounds, extraRowBytes)) * uint32_t(bounds.bottom - bounds.top) + 8) {
        map_.baseAddr = storage_.data();
        map_.rowBytes = uint16_t(Stride(depth, bounds, extraRowBytes) | kPixMapRowBytesFlag);
        map_.bounds = bounds;
        map_.pixelSize = depth;
        pointer_ = &map_;
    }
    DepthPixMap(int16_t depth, int16_t width, int16_t height) : DepthPixMap(depth, Rect{0, 0, height, width}) {}

    PixMapHandle handle() { return &pointer_; }
    PixMap* map() { return &map_; }

    // Pixel at (h, v) in the map's own coordinates.
    template <class Pixel>
    Pixel Get(int h, int v) const {
        Pixel p;
        std::memcpy(&p, At(h, v, sizeof(Pixel)), sizeof p);
        return p;
    }
    template <class Pixel>
    void Set(int h, int v, Pixel p) {
        std::memcpy(const_cast<uint8_t*>(At(h, v, sizeof(Pixel))), &p, sizeof p);
    }

private:
    static uint32_t Stride(int16_t depth, Rect b, uint32_t extra) {
        return (uint32_t(b.right - b.left) * uint32_t(depth) / 8 + 3 + extra) & ~3u;
    }
    const uint8_t* At(int h, int v, size_t size) const {
        return storage_.data() + size_t(v - map_.bounds.top) * PixMapStride(&map_) + size_t(h - map_.bounds.left) * size;
    }

    std::vector<uint8_t> storage_;
    PixMap map_{};
    PixMap* pointer_ = nullptr;
};

// A pixel map's storage seen as rows of one pixel type, counted from its first
// pixel (the bounds' origin plays no part). The small pixel routines address
// pixels this way, and use it to keep every access inside the storage.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/toolkit/pixmap.h"

template <class Pixel>
struct PixelStorage {
    uint8_t* base;
    int32_t rowPixels;  // (row bytes & 0x7FFF) / pixel size
    int32_t rows;       // the bounds' height

    explicit PixelStorage(const PixMap& map)
        : base(static_cast<uint8_t*>(map.baseAddr)),
          rowPixels(static_cast<int32_t>(PixMapStride(&map) / sizeof(Pixel))),
          rows(std::max(0, map.bounds.bottom - map.bounds.top)) {}

    Pixel* Row(int32_t row) const { return reinterpret_cast<Pixel*>(base) + row * rowPixels; }
    Pixel& At(int32_t column, int32_t row) const { return Row(row)[column]; }
    bool Holds(int32_t column, int32_t row) const {
        return column >= 0 && column < rowPixels && row >= 0 && row < rows;
    }
    // The part of a rectangle (in storage coordinates) that lies in the storage;
    // an inverted rectangle gives an empty one.
    Rect Clip(const Rect& r) const {
        auto top = static_cast<int16_t>(std::clamp<int32_t>(r.top, 0, rows));
        auto left = static_cast<int16_t>(std::clamp<int32_t>(r.left, 0, rowPixels));
        auto bottom = static_cast<int16_t>(std::clamp<int32_t>(r.bottom, top, rows));
        auto right = static_cast<int16_t>(std::clamp<int32_t>(r.right, left, rowPixels));
        return Rect{top, left, bottom, right};
    }
};

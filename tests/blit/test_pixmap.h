// A pixel map over its own buffer, for tests of the drawing routines.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/toolkit/pixmap.h"

template <class Pixel>
struct TestPixMap {
    std::vector<Pixel> pixels;
    PixMap map{};
    PixMap* pointer = &map;

    // width x height pixels filled with `fill`; rows of rowPixels pixels (at
    // least width); the bounds' top-left at (left, top).
    TestPixMap(int width, int height, Pixel fill, int rowPixels = 0, int16_t left = 0, int16_t top = 0)
        : pixels(size_t(rowPixels > width ? rowPixels : width) * height, fill) {
        int stride = (rowPixels > width ? rowPixels : width) * int(sizeof(Pixel));
        map.baseAddr = pixels.data();
        map.rowBytes = uint16_t(stride | kPixMapRowBytesFlag);
        map.bounds = Rect{top, left, int16_t(top + height), int16_t(left + width)};
        map.pixelSize = int16_t(8 * sizeof(Pixel));
    }
    TestPixMap(const TestPixMap&) = delete;

    PixMapHandle handle() { return &pointer; }
    int rowPixels() const { return int(PixMapStride(&map) / sizeof(Pixel)); }
    // Storage coordinates: row and column from the first pixel.
    Pixel& at(int column, int row) { return pixels[size_t(row) * rowPixels() + column]; }
};

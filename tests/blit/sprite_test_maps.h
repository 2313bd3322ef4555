// Pixel maps for the sprite blitter tests, beside the shared TestPixMap:
// one row of a map as a vector, and a map whose pixels cannot be touched.
#pragma once

#include <sys/mman.h>

#include <cstdint>
#include <vector>

#include "platform/toolkit/pixmap.h"
#include "test_pixmap.h"

template <class Pixel>
int MapWidth(const TestPixMap<Pixel>& m) {
    return m.map.bounds.right - m.map.bounds.left;
}
template <class Pixel>
int MapHeight(const TestPixMap<Pixel>& m) {
    return m.map.bounds.bottom - m.map.bounds.top;
}

// The pixels of one row (storage coordinates), its visible width.
template <class Pixel>
std::vector<Pixel> RowOf(TestPixMap<Pixel>& m, int row) {
    return std::vector<Pixel>(&m.at(0, row), &m.at(0, row) + MapWidth(m));
}

// A pixel map whose pixels cannot be read or written: any access ends the
// test with a fault. Shows that a call touches none of its pixels.
template <class Pixel>
class UnreadablePixMap {
public:
    UnreadablePixMap(int width, int height) {
        bytes_ = size_t(width) * height * sizeof(Pixel);
        block_ = mmap(nullptr, bytes_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        map_.baseAddr = block_;
        map_.rowBytes = uint16_t(kPixMapRowBytesFlag | (width * sizeof(Pixel)));
        map_.bounds = {0, 0, int16_t(height), int16_t(width)};
        map_.pixelSize = int16_t(sizeof(Pixel) * 8);
        mapPointer_ = &map_;
    }
    ~UnreadablePixMap() { munmap(block_, bytes_); }
    UnreadablePixMap(const UnreadablePixMap&) = delete;
    UnreadablePixMap& operator=(const UnreadablePixMap&) = delete;
    PixMapHandle handle() { return &mapPointer_; }

private:
    void* block_;
    size_t bytes_;
    PixMap map_{};
    PixMap* mapPointer_;
};

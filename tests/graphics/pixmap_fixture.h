// Pixel maps on the tests' own buffers, sized exactly to their rows so that
// the sanitizers catch any access outside them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixmap.h"

template <class Pixel>
class TestPixMap {
public:
    // A map of width x height pixels whose bounds start at (left, top);
    // rows are `width + rowPadding` pixels long.
    TestPixMap(int width, int height, int16_t left = 0, int16_t top = 0, int rowPadding = 0, Pixel fill = 0)
        : rowPixels_(width + rowPadding), pixels_(size_t(rowPixels_) * height, fill) {
        map_.baseAddr = pixels_.data();
        map_.rowBytes = uint16_t(kPixMapRowBytesFlag | (rowPixels_ * sizeof(Pixel)));
        map_.bounds = {top, left, int16_t(top + height), int16_t(left + width)};
        map_.pixelSize = int16_t(sizeof(Pixel) * 8);
        mapPointer_ = &map_;
    }
    TestPixMap(const TestPixMap&) = delete;
    TestPixMap& operator=(const TestPixMap&) = delete;

    PixMapHandle Handle() { return &mapPointer_; }
    int Width() const { return map_.bounds.right - map_.bounds.left; }
    int Height() const { return map_.bounds.bottom - map_.bounds.top; }
    const Rect& Bounds() const { return map_.bounds; }
    // Local coordinates: (0, 0) is the first pixel.
    Pixel& At(int x, int y) { return pixels_[size_t(y) * rowPixels_ + x]; }
    Pixel At(int x, int y) const { return pixels_[size_t(y) * rowPixels_ + x]; }
    std::vector<Pixel>& Pixels() { return pixels_; }
    // The pixels of one local row, first `count` of them.
    std::vector<Pixel> Row(int y, int count = -1) const {
        const auto begin = pixels_.begin() + size_t(y) * rowPixels_;
        return std::vector<Pixel>(begin, begin + (count < 0 ? Width() : count));
    }

private:
    int rowPixels_;
    std::vector<Pixel> pixels_;
    PixMap map_{};
    PixMap* mapPointer_;
};

// A pixel map whose pixels cannot be read or written: any access ends the
// test with a fault. Shows that a call touches none of its pixels.
#include <sys/mman.h>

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
    PixMapHandle Handle() { return &mapPointer_; }

private:
    void* block_;
    size_t bytes_;
    PixMap map_{};
    PixMap* mapPointer_;
};

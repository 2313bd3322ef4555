// Raw pixel rows for tests of the tile kernels, with interlace and depth
// settings that restore themselves.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/application.h"
#include "engine/pixels/line_skipping.h"
#include "platform/types.h"

template <class Pixel>
struct TileRows {
    std::vector<Pixel> pixels;
    int rowPixels;

    TileRows(int rowPixels, int rows, Pixel fill = 0)
        : pixels(size_t(rowPixels) * rows, fill), rowPixels(rowPixels) {}
    uint8_t* base() { return reinterpret_cast<uint8_t*>(pixels.data()); }
    int16_t rowBytes() const { return int16_t(rowPixels * sizeof(Pixel)); }
    Pixel& at(int x, int y) { return pixels[size_t(y) * rowPixels + x]; }
    // Random pixels, about one in `seeThroughOdds` of them `seeThrough`.
    void Randomize(std::mt19937& random, Pixel seeThrough, int seeThroughOdds = 4) {
        for (Pixel& p : pixels) p = random() % seeThroughOdds == 0 ? seeThrough : Pixel(random());
    }
};

// Sets the drawing depth and interlacing for one test and puts them back.
class DrawingSettings {
public:
    DrawingSettings(int8_t depth = 16, uint8_t interlace = 0, uint8_t parity = 0)
        : depth_(APPL.buildDepth),
          option_(APPL.lineSkipping),
          skipping_(lineSKIPPING),
          parity_(lineINTERLACE) {
        APPL.buildDepth = depth;
        APPL.lineSkipping = interlace;
        lineSKIPPING = interlace;
        lineINTERLACE = parity;
    }
    ~DrawingSettings() {
        APPL.buildDepth = depth_;
        APPL.lineSkipping = option_;
        lineSKIPPING = skipping_;
        lineINTERLACE = parity_;
    }

private:
    int8_t depth_;
    uint8_t option_, skipping_, parity_;
};

inline Rect TileRect(int left, int top, int width, int height) {
    return Rect{int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width)};
}
inline bool Inside(const Rect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

#include "engine/blit/lines.h"

#include <cstdlib>

#include "platform/toolkit/rects.h"

namespace {

// An 8-bit pixel map addressed in its own coordinates: pixel (x, y) lies at
// (y - bounds top) rows and (x - bounds left) columns from the first pixel.
// (These hold what the line routines call destBase and destBytes, or maskBase
// and maskBytes, fresh for every call.)
struct BytePixels {
    uint8_t* base;
    int32_t rowBytes;
    Rect bounds;
    explicit BytePixels(const PixMap& map)
        : base(static_cast<uint8_t*>(map.baseAddr)), rowBytes(PixMapStride(&map)), bounds(map.bounds) {}
    uint8_t& At(int32_t x, int32_t y) const { return base[(y - bounds.top) * rowBytes + (x - bounds.left)]; }
};

// Walks the pixels of a line drawn with a penSize x penSize pen, calling
// plot(x, y) for those inside clip. The pen is drawn as 2N - 1 strokes that
// start on the two pen edges trailing the line; every stroke starts with the
// same error term, so a line and its reverse need not cover the same pixels.
template <class Plot>
void WalkLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penSize, const Rect& clip, Plot plot) {
    if (penSize < 1 || (x1 == x2 && y1 == y2)) return;
    int32_t dx = x2 - x1, dy = y2 - y1;
    int32_t sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    int32_t adx = std::abs(dx), ady = std::abs(dy);
    bool yMajor = ady >= adx;
    int32_t startError = 0;
    if (dy > 0) startError = (dx + dy) / 2;
    if (dy < 0) startError = dx < dy ? (dy - dx) / 2 : (dx - dy) / 2;
    int32_t xEnd = x2 >= x1 ? x2 + penSize : x2 - 1;
    int32_t yEnd = y2 >= y1 ? y2 + penSize : y2 - 1;

    auto stroke = [&](int32_t x, int32_t y) {
        int32_t err = startError;
        while (x != xEnd && y != yEnd) {
            if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) plot(x, y);
            if (yMajor) {
                if (err + adx < ady) {
                    err += adx;
                } else {
                    err += adx - ady;
                    x += sx;
                }
                y += sy;
            } else {
                err += ady;
                if (err >= adx) {
                    err -= adx;
                    y += sy;
                }
                x += sx;
            }
        }
    };
    // Pen edges mirrored when the line runs left or up.
    auto xStart = [&](int32_t i) { return x2 < x1 ? x1 + penSize - 1 - i : x1 + i; };
    auto yStart = [&](int32_t j) { return y2 < y1 ? y1 + penSize - 1 - j : y1 + j; };
    for (int32_t i = 0; i < penSize; i++) stroke(xStart(i), yStart(0));
    for (int32_t j = 1; j < penSize; j++) stroke(xStart(0), yStart(j));
}

// Walks the line over dst (and src, when copying), honouring the mask.
template <class Write>
void MaskedLine(const PixMap* src, PixMapHandle dst, PixMapHandle mask, int16_t x1, int16_t y1, int16_t x2,
                int16_t y2, const Rect* clip, int8_t penSize, Write write) {
    if (!dst || !*dst || !clip) return;
    BytePixels to(**dst);
    Rect visible;
    SectRect(clip, &to.bounds, &visible);
    const PixMap* maskMap = mask ? *mask : nullptr;
    BytePixels maskPixels(maskMap ? *maskMap : **dst);
    if (maskMap) SectRect(&visible, &maskMap->bounds, &visible);
    if (src) SectRect(&visible, &src->bounds, &visible);
    WalkLine(x1, y1, x2, y2, penSize, visible, [&](int32_t x, int32_t y) {
        if (maskMap && maskPixels.At(x, y) != 0) return;
        write(to.At(x, y), x, y);
    });
}

}  // namespace

void DrawLine(PixMapHandle dst, PixMapHandle mask, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
              const Rect* clip, int16_t color, int8_t penSize) {
    auto ink = static_cast<uint8_t>(color);
    MaskedLine(nullptr, dst, mask, x1, y1, x2, y2, clip, penSize,
               [ink](uint8_t& pixel, int32_t, int32_t) { pixel = ink; });
}

void CopyLine(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, int16_t x1, int16_t y1, int16_t x2,
              int16_t y2, const Rect* clip, int8_t penSize) {
    if (!src || !*src) return;
    BytePixels from(**src);
    MaskedLine(*src, dst, mask, x1, y1, x2, y2, clip, penSize,
               [&from](uint8_t& pixel, int32_t x, int32_t y) { pixel = from.At(x, y); });
}

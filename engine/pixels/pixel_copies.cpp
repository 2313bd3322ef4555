/*
 * Mirrors, copies and masks pixels straight in pixel-map memory. FlipPixels clips for itself,
 * while CopyRect and CopyBlack hand two layers and a clip to FrameCopy and then walk the frame it
 * fills in, row by row. Row addresses are stepped with PixMapStride, so the two maps may differ in
 * row length.
 */
#include "engine/pixels/pixel_copies.h"

#include <cstring>

#include "engine/core/errors.h"
#include "engine/pixels/copy_frame.h"
#include "platform/toolkit/rects.h"

namespace {
int16_t Width(const Rect& r) { return int16_t(r.right - r.left); }
int16_t Height(const Rect& r) { return int16_t(r.bottom - r.top); }
}  // namespace

void FlipPixels(PixMapHandle pixMap, const Rect* rect) {
    if (!pixMap || !*pixMap || !rect) return;
    const PixMap* map = *pixMap;
    Rect r;
    // The mirror axis is the middle of the clipped part, not of the rectangle passed in.
    if (!SectRect(rect, &map->bounds, &r)) return;
    for (int16_t v = r.top; v < r.bottom; v++) {
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(map->baseAddr) +
                                                size_t(v - map->bounds.top) * PixMapStride(map) +
                                                size_t(r.left - map->bounds.left) * 2);
        // The indices meet in the middle: a width of 5 swaps 0 with 4 and 1 with 3.
        for (int i = 0, j = Width(r) - 1; i < j; i++, j--) {
            uint16_t left = row[i];
            row[i] = row[j];
            row[j] = left;
        }
    }
}

uint8_t CopyRect(PixMapHandle source, PixMapHandle destination, const Rect* sourceRect,
                 const Rect* destinationRect, const Rect* clip) {
    if (!source || !*source || !destination || !*destination) return 0;
    CopyLayer from{*source, sourceRect}, to{*destination, destinationRect};
    CopyFrame frame;
    // A nonzero answer means there is nothing to copy, and the frame is not used.
    if (!FrameCopy(to, clip ? clip : &(*destination)->bounds, {from}, &frame)) return 0;
    const uint8_t* pixels = frame.FirstPixel(from);
    uint8_t* target = frame.FirstPixel(to);
    // Widths count bytes here because pixels are 8 bits; memmove allows the two rows to overlap.
    for (int32_t row = 0; row < frame.Height(); row++)
        std::memmove(target + size_t(row) * PixMapStride(to.map),
                     pixels + size_t(row) * PixMapStride(from.map), size_t(frame.Width()));
    return 1;
}

void CopyBlack(PixMapHandle source, PixMapHandle destination, const Rect* sourceRect,
               const Rect* destinationRect, uint8_t merge) {
    if (!source || !*source || !destination || !*destination || !sourceRect || !destinationRect) return;
    if ((*destination)->pixelSize != 1) {
        ErrorDialog("Destination must be a one bit PixMap (BitMap).", "CopyBlack()", 0, 1);
        return;
    }
    if (Width(*sourceRect) != Width(*destinationRect) || Height(*sourceRect) != Height(*destinationRect)) {
        ErrorDialog("Source & destination rects are not equal size.", "CopyBlack()", 0, 1);
        return;
    }
    CopyLayer from{*source, sourceRect}, to{*destination, destinationRect};
    CopyFrame frame;
    if (!FrameCopy(to, &to.map->bounds, {from}, &frame)) return;
    // Bit by bit, so that a rectangle of any width and position touches no
    // bit outside itself.
    for (int32_t row = 0; row < frame.Height(); row++) {
        const uint8_t* pixels = frame.FirstPixel(from) + size_t(row) * PixMapStride(from.map);
        // This points at the row's first byte, not its first pixel, because the column is resolved
        // to a bit below.
        uint8_t* bits =
            static_cast<uint8_t*>(to.map->baseAddr) + size_t(frame.RowIn(to) + row) * PixMapStride(to.map);
        for (int32_t column = 0; column < frame.Width(); column++) {
            int32_t bit = frame.ColumnIn(to) + column;
            // Bit 10 of a row lies in byte 1 (10 >> 3) under mask 0x20 (0x80 >> 2).
            uint8_t mask = uint8_t(0x80 >> (bit & 7));
            if (pixels[column])
                bits[bit >> 3] = uint8_t(bits[bit >> 3] | mask);
            else if (!merge)
                bits[bit >> 3] = uint8_t(bits[bit >> 3] & ~mask);
        }
    }
}

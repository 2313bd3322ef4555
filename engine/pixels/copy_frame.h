// The part of a rectangle copy that survives clipping. A copy reads one or
// more source layers, each a rectangle of its own pixel map that lines up
// pixel for pixel with the destination rectangle, and writes the
// destination. The frame is the destination rectangle cut to the clip (cut
// to the destination's bounds) and to what every source's bounds can give,
// so nothing outside any map is read or written; the sources are cut by the
// same amounts.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/toolkit/pixmap.h"

struct CopyLayer {
    const PixMap* map;
    const Rect* rect;  // in the map's coordinates, the size of the destination rectangle
};

struct CopyFrame {
    Rect box;      // the destination pixels copied, in destination coordinates
    Rect dstRect;  // the rectangle every layer lines up with

    int32_t Width() const { return box.right - box.left; }
    int32_t Height() const { return box.bottom - box.top; }
    // The frame's first pixel in a layer, as a row and column from its map's first pixel.
    int32_t RowIn(const CopyLayer& layer) const;
    int32_t ColumnIn(const CopyLayer& layer) const;
    // The address of that pixel.
    uint8_t* FirstPixel(const CopyLayer& layer) const;
};

// False (nothing to copy) unless the destination, the clip and every source
// with its rectangle are given, every source rectangle is the destination
// rectangle's size, and something is left after clipping.
bool FrameCopy(const CopyLayer& dst, const Rect* clip, std::initializer_list<CopyLayer> sources,
               CopyFrame* frame);

// Calls row(destinationRow, sourceRows...) with the address of the frame's
// first pixel on each of its rows in every layer, top to bottom.
template <class RowFn, class... Sources>
void WalkFrameRows(const CopyFrame& frame, const CopyLayer& dst, RowFn row, const Sources&... sources) {
    for (int32_t y = 0; y < frame.Height(); y++)
        row(frame.FirstPixel(dst) + size_t(y) * PixMapStride(dst.map),
            static_cast<const uint8_t*>(frame.FirstPixel(sources) +
                                        size_t(y) * PixMapStride(sources.map))...);
}

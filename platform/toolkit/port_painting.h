// Painting a shape into a port, for the drawing model's own routines:
// filled rectangles, the pen's lines and frames, painted regions and text
// all change only the pixels inside the port's clip rectangle and bounds.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/regions.h"

// Coordinates computed in 32 bits, brought back to the drawing model's 16.
inline int16_t ClampToShort(int32_t value) { return int16_t(std::clamp<int32_t>(value, -32768, 32767)); }

inline GWorld* CurrentPort() {
    CGrafPtr port = nullptr;
    GetGWorld(&port, nullptr);
    return port;
}

// The pixels of a port that drawing may change, half-open: its clip
// rectangle within its pixel map's bounds.
struct PixelLimits {
    int32_t top, left, bottom, right;
};

inline PixelLimits DrawableLimits(const GWorld& port) {
    const Rect& clip = port.clipRect;
    const Rect& bounds = port.pixMap.bounds;
    return {std::max<int32_t>(clip.top, bounds.top), std::max<int32_t>(clip.left, bounds.left),
            std::min<int32_t>(clip.bottom, bounds.bottom), std::min<int32_t>(clip.right, bounds.right)};
}

// Sets to `pixel` the pixels of `area` in a map of Pixel's depth, every
// one or, given a region's rows (which cover the area's columns), those the
// region holds: each row reached once and written directly, as painting
// covers whole pictures.
template <class Pixel>
void PaintPixelRows(PixMap& map, const PixelLimits& area, uint32_t pixel, RegionRows* region) {
    const auto value = Pixel(pixel);
    const auto width = size_t(area.right - area.left);
    for (int32_t v = area.top; v < area.bottom; v++) {
        auto* row = reinterpret_cast<Pixel*>(PixelAddress(&map, area.left, v));
        if (!region) {
            std::fill_n(row, width, value);
            continue;
        }
        const uint8_t* inside = region->Row(v) + (area.left - region->Left());
        for (size_t i = 0; i < width; i++)
            if (inside[i]) row[i] = value;
    }
}

// Sets to `colour` every pixel of `area` that drawing may change and,
// given a region's rows over the area's columns, that the region holds.
// Ports of depths the drawing routines leave alone are not touched.
inline void PaintPortPixels(GWorld& port, const Rect& area, const RGBColor& colour, RegionRows* region) {
    if (!DrawableDepth(port.pixMap.pixelSize)) return;
    const PixelLimits limits = DrawableLimits(port);
    const PixelLimits painted{std::max<int32_t>(area.top, limits.top), std::max<int32_t>(area.left, limits.left),
                              std::min<int32_t>(area.bottom, limits.bottom),
                              std::min<int32_t>(area.right, limits.right)};
    if (painted.top >= painted.bottom || painted.left >= painted.right) return;
    const uint32_t pixel = ColorToPixel(colour, &port.pixMap);
    switch (port.pixMap.pixelSize) {
        case 8: PaintPixelRows<uint8_t>(port.pixMap, painted, pixel, region); return;
        case 16: PaintPixelRows<uint16_t>(port.pixMap, painted, pixel, region); return;
        default: PaintPixelRows<uint32_t>(port.pixMap, painted, pixel, region); return;
    }
}

inline void PaintPortRect(GWorld& port, const Rect& area, const RGBColor& colour) {
    PaintPortPixels(port, area, colour, nullptr);
}

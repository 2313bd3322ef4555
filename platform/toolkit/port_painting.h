// Painting a shape into a port, for the drawing model's own routines:
// filled rectangles, the pen's lines and frames, painted regions and text
// all change only the pixels inside the port's clip rectangle and bounds.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixel_access.h"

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

// Sets to `colour` every pixel of `area` that drawing may change and for
// which inside(h, v) is true. Ports of depths the drawing routines leave
// alone are not touched.
template <class Inside>
void PaintPortPixels(GWorld& port, const Rect& area, const RGBColor& colour, Inside inside) {
    if (!DrawableDepth(port.pixMap.pixelSize)) return;
    const PixelLimits limits = DrawableLimits(port);
    const int32_t top = std::max<int32_t>(area.top, limits.top),
                  bottom = std::min<int32_t>(area.bottom, limits.bottom);
    const int32_t left = std::max<int32_t>(area.left, limits.left),
                  right = std::min<int32_t>(area.right, limits.right);
    if (top >= bottom || left >= right) return;
    const uint32_t pixel = ColorToPixel(colour, &port.pixMap);
    for (int32_t v = top; v < bottom; v++)
        for (int32_t h = left; h < right; h++)
            if (inside(h, v)) WritePixel(&port.pixMap, h, v, pixel);
}

inline void PaintPortRect(GWorld& port, const Rect& area, const RGBColor& colour) {
    PaintPortPixels(port, area, colour, [](int32_t, int32_t) { return true; });
}

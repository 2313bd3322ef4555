// Words and signs on the frame the window last showed, told from the plain
// shapes of pictures without them: lettering in a colour breaks a row of a
// region into several runs of that colour, and a sign fills only part of
// the box around it.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/gl_context.h"
#include "platform/types.h"

struct ShownColour {
    int red, green, blue;
};

// Whether the shown pixel at (h, v) lies within `tolerance` of the colour
// in every channel (the 16-bit frame and the GL filtering shift colours a
// little).
inline bool ShownPixelIs(const ShownFrame& frame, int h, int v, ShownColour colour, int tolerance = 28) {
    if (h < 0 || v < 0 || h >= frame.width || v >= frame.height) return false;
    const uint8_t* p = &frame.rgb[(size_t(v) * size_t(frame.width) + size_t(h)) * 3];
    return std::abs(p[0] - colour.red) <= tolerance && std::abs(p[1] - colour.green) <= tolerance &&
           std::abs(p[2] - colour.blue) <= tolerance;
}

// The most runs of the colour that one row of the region holds: a bar or a
// box gives one, a word several.
inline int MostRunsInARow(const ShownFrame& frame, const Rect& region, ShownColour colour) {
    int most = 0;
    for (int v = region.top; v < region.bottom; v++) {
        int runs = 0;
        bool inRun = false;
        for (int h = region.left; h < region.right; h++) {
            const bool is = ShownPixelIs(frame, h, v, colour);
            if (is && !inRun) runs++;
            inRun = is;
        }
        most = std::max(most, runs);
    }
    return most;
}

// The share of the colour's pixels in the smallest box around them within
// the region: 1 for a filled square, well below for a cross, a triangle, an
// arrow or a bin; 0 when the colour is not there.
inline float ShareOfItsBox(const ShownFrame& frame, const Rect& region, ShownColour colour) {
    int count = 0, top = region.bottom, left = region.right, bottom = region.top, right = region.left;
    for (int v = region.top; v < region.bottom; v++)
        for (int h = region.left; h < region.right; h++)
            if (ShownPixelIs(frame, h, v, colour)) {
                count++;
                top = std::min(top, v), left = std::min(left, h);
                bottom = std::max(bottom, v + 1), right = std::max(right, h + 1);
            }
    return count == 0 ? 0.0f : float(count) / float((bottom - top) * (right - left));
}

// Pixels of the region in the colour.
inline int CountShown(const ShownFrame& frame, const Rect& region, ShownColour colour, int tolerance = 28) {
    int count = 0;
    for (int v = region.top; v < region.bottom; v++)
        for (int h = region.left; h < region.right; h++)
            count += ShownPixelIs(frame, h, v, colour, tolerance);
    return count;
}

// Placing interface pictures in the 640 x 480 view: they are made at 1.6
// times the size they are drawn at.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A picture's size in the view: its pixel size / 1.6, truncated.
inline int16_t LayoutSize(int16_t pictureSize) { return int16_t(float(pictureSize) * 0.625f); }

// A rectangle of the size with its top-left corner at (left, top).
inline Rect Sized(int16_t top, int16_t left, int16_t height, int16_t width) {
    return Rect{top, left, int16_t(top + height), int16_t(left + width)};
}

// A rectangle of the size whose centre is (h, v): left h - width / 2, top
// v - height / 2.
inline Rect CentredAt(int16_t h, int16_t v, int16_t width, int16_t height) {
    const int16_t left = int16_t(h - width / 2);
    const int16_t top = int16_t(v - height / 2);
    return Rect{top, left, int16_t(top + height), int16_t(left + width)};
}

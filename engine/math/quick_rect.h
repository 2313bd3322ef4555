// Rectangles built in place inside an argument list:
//
//     CreatePixMap(depth, &map, QuickRect(0, 0, width, height));
//
// QuickRect takes the four edges, QuickRect2 a top-left corner and a size.
// Either converts to Rect* for calls that take a rectangle by address; the
// rectangle lives until the end of the full expression that made it.
// Coordinates are 16-bit and wrap.
#pragma once

#include <cstdint>

#include "platform/types.h"

class QuickRect {
public:
    QuickRect(int16_t left, int16_t top, int16_t right, int16_t bottom) : rect{top, left, bottom, right} {}

    operator Rect*() { return &rect; }
    operator const Rect*() const { return &rect; }
    operator Rect() const { return rect; }

    Rect rect;
};

class QuickRect2 : public QuickRect {
public:
    QuickRect2(int16_t h, int16_t v, int16_t width, int16_t height)
        : QuickRect(h, v, int16_t(h + width), int16_t(v + height)) {}
};

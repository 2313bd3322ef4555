// The rectangle calls of the drawing model. Rectangles are half-open: a pixel
// (h, v) lies inside when left <= h < right and top <= v < bottom, so a
// rectangle whose right is not beyond its left (or bottom beyond top) holds
// no pixel. Coordinates are 16 bits; results that leave that range wrap.
#pragma once

#include "platform/types.h"

void SetRect(Rect* r, int16_t left, int16_t top, int16_t right, int16_t bottom);

// Moves the rectangle by dh horizontally and dv vertically. Inline: the
// game moves rectangles thousands of times a step.
inline void OffsetRect(Rect* r, int16_t dh, int16_t dv) {
    r->left = int16_t(r->left + dh);
    r->right = int16_t(r->right + dh);
    r->top = int16_t(r->top + dv);
    r->bottom = int16_t(r->bottom + dv);
}

// Shrinks the rectangle by dh on the left and right and dv on the top and
// bottom (negative values grow it). A rectangle that becomes empty is set to
// (0, 0, 0, 0).
void InsetRect(Rect* r, int16_t dh, int16_t dv);

// True when the rectangle holds no pixel.
Boolean EmptyRect(const Rect* r);

// True when the point lies inside the rectangle.
Boolean PtInRect(Point p, const Rect* r);
// The same for the pixel (h, v). Inline: the game asks it of rectangles
// many times a step.
inline bool RectHolds(const Rect& r, int16_t h, int16_t v) {
    return h >= r.left && h < r.right && v >= r.top && v < r.bottom;
}

// The common part of a and b into *dst (which may be a or b); when they do
// not meet, *dst becomes (0, 0, 0, 0) and the answer is false.
Boolean SectRect(const Rect* a, const Rect* b, Rect* dst);

// Maps a point from one rectangle to another, scaling each axis by the ratio
// of the rectangles' sizes (integer arithmetic, rounding toward zero). An
// axis along which `from` has no extent maps to the other rectangle's edge.
void MapPt(Point* point, const Rect* from, const Rect* to);
// Maps both corners of the rectangle, as MapPt does.
void MapRect(Rect* rect, const Rect* from, const Rect* to);

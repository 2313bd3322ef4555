/*
 * Does 16-bit arithmetic on half-open rectangles: setting, shrinking, intersecting and scaling
 * them. EmptyRect decides when InsetRect and SectRect replace their result with all zeros. MapRect
 * sends two corners through MapPt, which scales each axis on its own.
 */
#include "platform/toolkit/rects.h"

#include <algorithm>

void SetRect(Rect* r, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    r->top = top;
    r->left = left;
    r->bottom = bottom;
    r->right = right;
}

void InsetRect(Rect* r, int16_t dh, int16_t dv) {
    r->left = int16_t(r->left + dh);
    r->right = int16_t(r->right - dh);
    r->top = int16_t(r->top + dv);
    r->bottom = int16_t(r->bottom - dv);
    // The position is lost too: a rectangle 10 wide inset by 5 becomes (0, 0, 0, 0), so growing it
    // back does not restore it.
    if (EmptyRect(r)) *r = Rect{};
}

Boolean EmptyRect(const Rect* r) { return r->right <= r->left || r->bottom <= r->top; }

Boolean PtInRect(Point p, const Rect* r) { return RectHolds(*r, p.h, p.v); }

Boolean SectRect(const Rect* a, const Rect* b, Rect* dst) {
    // Built in a local because dst may be a or b.
    Rect common = {std::max(a->top, b->top), std::max(a->left, b->left), std::min(a->bottom, b->bottom),
                   std::min(a->right, b->right)};
    if (EmptyRect(&common)) {
        *dst = Rect{};
        return false;
    }
    *dst = common;
    return true;
}

namespace {
int16_t MapCoordinate(int32_t value, int32_t fromStart, int32_t fromEnd, int32_t toStart, int32_t toEnd) {
    int32_t fromSize = fromEnd - fromStart;
    if (fromSize == 0) return int16_t(toStart);
    // Multiplying before dividing keeps the fraction: 3 of 10 mapped onto a size of 5 gives 3 * 5
    // / 10 = 1, where 3 / 10 first would give 0. Values outside the source range are extrapolated,
    // not clamped.
    return int16_t(toStart + (value - fromStart) * (toEnd - toStart) / fromSize);
}
}  // namespace

void MapPt(Point* point, const Rect* from, const Rect* to) {
    point->h = MapCoordinate(point->h, from->left, from->right, to->left, to->right);
    point->v = MapCoordinate(point->v, from->top, from->bottom, to->top, to->bottom);
}

void MapRect(Rect* rect, const Rect* from, const Rect* to) {
    Point topLeft{rect->top, rect->left}, bottomRight{rect->bottom, rect->right};
    MapPt(&topLeft, from, to);
    MapPt(&bottomRight, from, to);
    *rect = Rect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

#include "engine/math/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/toolkit/fixed_math.h"
#include "platform/toolkit/rects.h"

Boolean ContainRectH(Rect* rect, const Rect* bounds) {
    Boolean moved = false;
    if (rect->left < bounds->left) {
        OffsetRect(rect, int16_t(bounds->left - rect->left), 0);
        moved = true;
    }
    if (rect->right > bounds->right) {
        OffsetRect(rect, int16_t(bounds->right - rect->right), 0);
        moved = true;
    }
    return moved;
}

Boolean ContainRectV(Rect* rect, const Rect* bounds) {
    Boolean moved = false;
    if (rect->top < bounds->top) {
        OffsetRect(rect, 0, int16_t(bounds->top - rect->top));
        moved = true;
    }
    if (rect->bottom > bounds->bottom) {
        OffsetRect(rect, 0, int16_t(bounds->bottom - rect->bottom));
        moved = true;
    }
    return moved;
}

Boolean ContainRect(Rect* rect, const Rect* bounds) {
    Boolean movedH = ContainRectH(rect, bounds);
    Boolean movedV = ContainRectV(rect, bounds);
    return movedH || movedV;
}

Boolean ContainPoint(Point* point, const Rect* rect) {
    Point was = *point;
    if (point->h < rect->left) point->h = rect->left;
    if (point->h > rect->right - 1) point->h = int16_t(rect->right - 1);
    if (point->v < rect->top) point->v = rect->top;
    if (point->v > rect->bottom - 1) point->v = int16_t(rect->bottom - 1);
    return !(was == *point);
}

namespace {

// On each axis the start of one rectangle lies within the other's span.
bool Overlap(const Rect& a, const Rect& b) {
    bool h = (a.left >= b.left && a.left < b.right) || (b.left >= a.left && b.left < a.right);
    bool v = (a.top >= b.top && a.top < b.bottom) || (b.top >= a.top && b.top < a.bottom);
    return h && v;
}

}  // namespace

Boolean ForceRect(Rect* a, Rect* b, Boolean both) {
    if (!Overlap(*a, *b)) return 0;
    int32_t right = std::abs(a->right - b->left);
    int32_t left = std::abs(b->right - a->left);
    int32_t down = std::abs(a->bottom - b->top);
    int32_t up = std::abs(b->bottom - a->top);
    bool vertical = std::min(right, left) >= std::min(down, up);

    if (!both) {
        if (vertical)
            OffsetRect(a, 0, int16_t(down < up ? b->top - a->bottom : b->bottom - a->top));
        else
            OffsetRect(a, int16_t(right < left ? b->left - a->right : b->right - a->left), 0);
        return 1;
    }

    // The direction A takes, one pixel a step; B takes the opposite one.
    int16_t stepH = 0, stepV = 0;
    if (vertical)
        stepV = down < up ? -1 : 1;
    else
        stepH = right < left ? -1 : 1;
    bool moveA = true;
    while (Overlap(*a, *b)) {
        if (moveA)
            OffsetRect(a, stepH, stepV);
        else
            OffsetRect(b, int16_t(-stepH), int16_t(-stepV));
        moveA = !moveA;
    }
    return 1;
}

int16_t AngleFromCoords(int32_t ha, int32_t va, int32_t hb, int32_t vb) {
    int64_t dh = int64_t(ha) - hb;
    int64_t dv = int64_t(vb) - va;
    if (dv == 0) return dh > 0 ? 180 : 0;
    if (dh == 0) return dv > 0 ? 90 : 270;
    // The 16.16 slope, held to the 32-bit range: slopes that steep are
    // vertical to the nearest degree anyway.
    int64_t slope = dv * kFixedOne / dh;
    slope = std::clamp<int64_t>(slope, std::numeric_limits<Fixed>::min(), std::numeric_limits<Fixed>::max());
    int32_t angle = AngleFromSlope(Fixed(slope));
    if (dv < 0) angle += 180;
    return int16_t(angle == 360 ? 0 : angle);
}

int16_t AngleFromPoints(Point a, Point b) { return AngleFromCoords(a.h, a.v, b.h, b.v); }

int16_t DistFromCoords(int32_t ha, int32_t va, int32_t hb, int32_t vb) {
    // The whole-number root, rounded down: the value a fixed-point root of
    // the square (as 2.30, rounded down) gives, but worked in 64 bits so that
    // it stays exact for every pair of 16-bit points, not only below 4096.
    // The double estimate is corrected in whole numbers.
    int64_t dh = int64_t(hb) - ha;
    int64_t dv = int64_t(vb) - va;
    int64_t square = dh * dh + dv * dv;
    int64_t root = int64_t(std::sqrt(double(square)));
    while (root * root > square) root--;
    while ((root + 1) * (root + 1) <= square) root++;
    return int16_t(std::min<int64_t>(root, std::numeric_limits<int16_t>::max()));
}

int16_t DistFromPoints(Point a, Point b) { return DistFromCoords(a.h, a.v, b.h, b.v); }

void RotatePoint(Point* out, Point centre, int16_t angle, int16_t distance) {
    // Degrees as 16.16 radians: 1144 is 65536 x pi / 180, rounded.
    Fixed radians = Fixed(angle) * 1144;
    int64_t c = Frac2Fix(FracCos(radians));
    int64_t s = Frac2Fix(FracSin(radians));
    // Arithmetic shifts round the offsets down.
    out->h = int16_t(uint16_t(centre.h + ((distance * c) >> 16)));
    out->v = int16_t(uint16_t(centre.v + ((distance * s) >> 16)));
}

Boolean CoordInRgn(int16_t h, int16_t v, RgnHandle region) { return PtInRgn(Point{v, h}, region); }

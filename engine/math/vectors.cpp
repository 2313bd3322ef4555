/*
 * Vector lengths, projections and limits come in a float form and a 16-bit integer form, which
 * takes its lengths from SlowSqrt. Vectors are changed in place through their component pointers,
 * and the pinning functions return the resulting length. LineInRect stands apart: it tests a
 * segment against a rectangle by comparing where the line crosses the rectangle's edges.
 */
#include "engine/math/vectors.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/math/math_utils.h"

namespace {
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

void Scale(float* x, float* y, float factor) {
    *x *= factor;
    *y *= factor;
}

// SlowSqrt of x² + y², the sum kept within its 32-bit argument.
int32_t IntegerLength(int32_t x, int32_t y) {
    // Two components of -32768 sum to 2147483648, one more than a signed 32-bit value holds.
    const int64_t squares = int64_t(x) * x + int64_t(y) * y;
    return SlowSqrt(squares > INT32_MAX ? INT32_MAX : int32_t(squares));
}

// PinVector of a vector whose length is known.
int16_t PinToLength(int16_t* x, int16_t* y, int16_t max, int32_t length) {
    // The zero test guards the divisions below. Pinning (6, 8), of length 10, to 5 gives (3, 4).
    if (max >= length || length == 0) return int16_t(length);
    *x = int16_t(int32_t(max) * *x / length);
    *y = int16_t(int32_t(max) * *y / length);
    return max;
}
}  // namespace

float Component_A_Along_B(float ax, float ay, float bx, float by) {
    const float lengthB = Length(bx, by);
    // A of (3, 4) along B of (10, 0) gives 30 / 10 = 3; a B without length has no direction and
    // gives 0.
    return lengthB == 0 ? 0 : (ax * bx + ay * by) / lengthB;
}

float ExtendVector(float* x, float* y, float length) {
    const float current = Length(*x, *y);
    if (length <= current) return current;
    // So short a vector has no dependable direction to stretch, so the result is laid along +x.
    if (current < 0.001f) {
        *x = length;
        *y = 0;
    } else {
        Scale(x, y, length / current);
    }
    return length;
}

float PinVector(float* x, float* y, float max) {
    const float current = Length(*x, *y);
    if (current <= max) return current;
    Scale(x, y, max / current);
    return max;
}

void SetVectorLength(float* x, float* y, float length) {
    const float current = Length(*x, *y);
    if (current != 0) Scale(x, y, length / current);
}

int16_t PinVector(int16_t* x, int16_t* y, int16_t max) { return PinToLength(x, y, max, IntegerLength(*x, *y)); }

void Component_A_Along_B_Vector(int16_t* ax, int16_t* ay, int16_t bx, int16_t by) {
    const int32_t lengthB = IntegerLength(bx, by);
    const int64_t dot = int64_t(*ax) * bx + int64_t(*ay) * by;
    const int32_t component = lengthB == 0 ? 0 : int32_t(dot / lengthB);
    *ax = bx;
    *ay = by;
    // A negative component passes the pin test and turns the result against B: -5 along (6, 8)
    // gives (-3, -4). A component of lengthB or more leaves B itself, so the result does not reach
    // past B.
    PinToLength(ax, ay, int16_t(component), lengthB);  // B's length, found once
}

bool LineInRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const Rect& rect) {
    if (rect.bottom <= rect.top || rect.right <= rect.left) return false;

    // Walk along the axis on which the segment extends further (the major
    // axis), with its end points in increasing order.
    const bool majorIsX = std::abs(y2 - y1) < std::abs(x2 - x1);
    int32_t e1 = majorIsX ? x1 : y1, f1 = majorIsX ? y1 : x1;
    int32_t e2 = majorIsX ? x2 : y2, f2 = majorIsX ? y2 : x2;
    // Both pairs are swapped together so that each minor value stays with its major one.
    if (e2 < e1) {
        std::swap(e1, e2);
        std::swap(f1, f2);
    }
    const int32_t majorStart = majorIsX ? rect.left : rect.top;
    const int32_t majorEnd = majorIsX ? rect.right : rect.bottom;
    const int32_t minorStart = majorIsX ? rect.top : rect.left;
    const int32_t minorEnd = majorIsX ? rect.bottom : rect.right;

    if (e2 < majorStart || e1 > majorEnd) return false;
    // Both edges count as inside. This also settles a segment that is a single point, which would
    // otherwise divide by zero below.
    if (f1 == f2) return f1 >= minorStart && f1 <= minorEnd;

    // e1 < e2 here: equal major values would make the segment a point.
    const float slope = float(f2 - f1) / float(e2 - e1);
    // These are the line's minor values at the rectangle's two major edges, extrapolated if the
    // segment ends before them.
    const float atStart = float(f1) + slope * float(majorStart - e1);
    const float atEnd = float(f1) + slope * float(majorEnd - e1);
    // From (0, 0) to (10, 5), with majors 4 to 6 and minors 4 to 8, the end points alone rule
    // nothing out, but atEnd is 3, below 4, so the segment misses.
    if (f1 < f2) return !(f2 < minorStart || f1 > minorEnd || atEnd < minorStart || atStart > minorEnd);
    return !(f1 < minorStart || f2 > minorEnd || atStart < minorStart || atEnd > minorEnd);
}

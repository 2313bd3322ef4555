// Small geometry helpers: keeping rectangles and points inside bounds,
// pushing overlapping rectangles apart, and angles and distances between
// points in whole degrees and pixels.
//
// Angles are whole degrees 0 to 359: 0 points right, 90 down, 180 left and
// 270 up (screen coordinates, v growing downward).
#pragma once

#include "platform/toolkit/drawing.h"
#include "platform/types.h"

// The centre column and row of a rectangle, rounded toward its top-left.
inline int16_t CentreH(const Rect& r) { return int16_t(r.left + (r.right - r.left) / 2); }
inline int16_t CentreV(const Rect& r) { return int16_t(r.top + (r.bottom - r.top) / 2); }
inline Point CentreOf(const Rect& r) { return Point{CentreV(r), CentreH(r)}; }

// Moves the rectangle horizontally, keeping its width, so that its left is
// not left of the bounds' left, then so that its right is not beyond the
// bounds' right: a rectangle wider than the bounds ends aligned to their
// right edge. Answers whether it moved.
Boolean ContainRectH(Rect* rect, const Rect* bounds);
// The same vertically, with top and bottom.
Boolean ContainRectV(Rect* rect, const Rect* bounds);
// Both of the above.
Boolean ContainRect(Rect* rect, const Rect* bounds);

// Clamps the point into the rectangle, right and bottom edges excluded.
// Answers whether it changed the point.
Boolean ContainPoint(Point* point, const Rect* rect);

// Pushes A out of B when they overlap, along the axis where they overlap
// least (vertically on a tie). Without `both` only A moves, by the smaller
// overlap of that axis. With `both` A and B step apart one pixel at a time,
// A first, until they no longer overlap. Answers 0 when they did not overlap.
Boolean ForceRect(Rect* a, Rect* b, Boolean both);

// The direction from point a to point b.
int16_t AngleFromCoords(int32_t ha, int32_t va, int32_t hb, int32_t vb);
int16_t AngleFromPoints(Point a, Point b);

// The distance between two points in whole pixels, rounded down; distances
// beyond 32767 answer 32767.
int16_t DistFromCoords(int32_t ha, int32_t va, int32_t hb, int32_t vb);
int16_t DistFromPoints(Point a, Point b);

// The point at `distance` pixels from `centre` in the direction `angle`,
// with the platform's fixed-point sine and cosine; each coordinate is the
// centre's plus the offset rounded down.
void RotatePoint(Point* out, Point centre, int16_t angle, int16_t distance);

// Whether the point (h, v) lies in the region.
Boolean CoordInRgn(int16_t h, int16_t v, RgnHandle region);

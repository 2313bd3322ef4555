// Vector helpers in floating point and in 16-bit integers, and a test of a
// line segment against a rectangle.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The length of a's component along b: (a . b) / |b|; 0 when b is the zero vector.
float Component_A_Along_B(float ax, float ay, float bx, float by);

// When `length` exceeds the vector's length, scales the vector to it (a
// vector shorter than 0.001 becomes (length, 0)) and returns length;
// otherwise leaves it and returns its length.
float ExtendVector(float* x, float* y, float length);
// When the vector is longer than max, scales it to max and returns max;
// otherwise returns its length.
float PinVector(float* x, float* y, float max);
// Scales the vector to the length; the zero vector stays (0, 0).
void SetVectorLength(float* x, float* y, float length);

// With L the integer length of the vector (SlowSqrt): when max is at least L
// returns L and leaves the vector; otherwise scales it to max in integers and
// returns max.
int16_t PinVector(int16_t* x, int16_t* y, int16_t max);
// Replaces a by its component along b: b pinned to the length (a . b) / |b|
// (0 when |b| is 0).
void Component_A_Along_B_Vector(int16_t* ax, int16_t* ay, int16_t bx, int16_t by);

// Whether the segment from (x1, y1) to (x2, y2) meets the rectangle, its
// edges counted as inside; an empty rectangle meets nothing.
bool LineInRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const Rect& rect);

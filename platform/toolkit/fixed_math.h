// Fixed-point math of the platform: 16.16 values (Fixed) and 2.30 values
// (Fract, used for sines and cosines).
//
// These are computed in double precision and rounded to the nearest
// representable value. Replays only need the same answers from the same
// build, which this gives; no other machine's exact rounding is reproduced.
#pragma once

#include <cstdint>

using Fixed = int32_t;  // 16.16
using Fract = int32_t;  // 2.30

constexpr Fixed kFixedOne = 0x10000;
constexpr Fract kFractOne = 0x40000000;

// The direction of a line on screen from its slope, in whole degrees.
// Angles are measured from pointing right (0), growing toward pointing down
// (90) and left (180). For a direction (x, y) that points downward (y > 0),
// the slope is y / -x as a 16.16 value; the answer is that direction's angle,
// 0 to 180, rounded to the nearest degree. A slope of 0 answers 0.
int16_t AngleFromSlope(Fixed slope);

// Cosine and sine of an angle in radians given as 16.16, as 2.30 values.
Fract FracCos(Fixed radians);
Fract FracSin(Fixed radians);

// A 2.30 value as 16.16, rounded to nearest (halves away from zero).
Fixed Frac2Fix(Fract value);

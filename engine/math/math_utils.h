// Number and angle helpers: primes for hash-table sizes, integer square
// roots and triangular numbers, angles and distances in floating point, the
// shortest turn between two angles, and the split of a sprite direction into
// a drawn sub-angle with flips and quarter turns.
#pragma once

#include <cstdint>

#include "platform/types.h"

// 2 is prime; 0, 1 and even numbers are not; otherwise x has no odd divisor.
bool IsPrime(uint32_t x);
// The smallest prime at or above n (2 for n of 2 or less); 0 when no 32-bit
// prime is that large.
uint32_t FindPrime(uint32_t n);

// 20 rounds of Newton's integer step from 10000; 0 for n of 0 or less.
int32_t SlowSqrt(int32_t n);
// The smallest c with 1 + 2 + ... + c at least |n|, with the sign of n.
int32_t SummationAmount(int32_t n);
// |n| (|n| + 1) / 2 with the sign of n, wrapping at 32 bits.
int32_t SummationTotal(int32_t n);

// The direction from point 1 to point 2 in degrees, 0 along +x and 90 along
// +y, in single precision with the constants 6.28318 and 360 / 6.28318 (so
// the diagonal (10, 10) gives 44.99..., not 45). Equal points give 90.
float calcAngle(float x1, float y1, float x2, float y2);
// calcAngle truncated to whole degrees.
int16_t AngleFromCoords_Slow(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
int16_t AngleFromPoints_Slow(Point a, Point b);
// The distance in floating point, truncated.
int16_t DistFromCoords_Slow(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
int16_t DistFromPoints_Slow(Point a, Point b);

// The signed shortest turn from a to b on a circle of `full` units: from 10
// to 350 of 360 is -20, from 350 to 10 is 20.
int16_t ApproachAngle(int16_t a, int16_t b, int16_t full);

// Splits direction `angle` of `full` directions into the sub-angle of the
// first octant whose image, turned by the quarter turns and then mirrored
// left to right when flip is 1, shows that direction. The second flip is
// always 0. An angle outside 0 to full - 1 gives all zeros.
void CalcRotation(int16_t angle, int16_t full, int16_t* subAngle, uint8_t* flip, uint8_t* secondFlip,
                  int8_t* quarterTurns);

// Small whole-number helpers: scaling between ranges, wrapping, powers of two.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The smallest r at or above a x c / b for which b x r / c reaches a: maps a
// value of the range 0..b onto 0..c so that it maps back exactly (with
// b = 100, c = 256: a percentage to the smallest volume that shows as it).
// When b > c some values cannot map back; the answer is then the first r
// that maps back to a or beyond. b or c not above 0 answers 0.
int16_t StretchNum(int16_t a, int16_t b, int16_t c);

// Adds step to value and wraps it into a range that starts at 0: above high
// it comes round by high + 1, then below low it goes up by high + 1.
void LoopNumber(int32_t* value, int32_t step, int32_t low, int32_t high);

// 2^(n - 1) for n >= 1 (n = 16 gives the bit pattern 0x8000, larger n give
// 0); 0 for n <= 0.
int16_t DoubleNum(int16_t n);

// 1 + the number of halvings that bring a down to 1 (k + 1 for 2^k); 0 for
// a of 0 or less.
int16_t UnDoubleNum(int16_t a);

// True when value is nearer to low than to high, ties counting as nearer to
// low.
Boolean LowNumCloser(int32_t value, int32_t low, int32_t high);

// The value truncated toward zero, held to the 32-bit range (NaN gives 0):
// numbers read from outside data convert without overflowing.
int32_t TruncateToInt32(double value);

#include "engine/math/number_utils.h"

#include <cstdint>
#include <cstdlib>

int16_t StretchNum(int16_t a, int16_t b, int16_t c) {
    if (b <= 0 || c <= 0) return 0;
    int32_t r = int32_t(a) * c / b;
    // b x r / c grows by at most one per step of r when b <= c, so stopping
    // at the first r that reaches a finds the one that maps back exactly;
    // when b > c it may jump past a, and the search still ends.
    while (int32_t(b) * r / c < a) r++;
    return int16_t(uint16_t(r));
}

void LoopNumber(int32_t* value, int32_t step, int32_t low, int32_t high) {
    // Unsigned arithmetic: sums beyond 32 bits wrap instead of overflowing.
    uint32_t v = uint32_t(*value) + uint32_t(step);
    if (int32_t(v) > high) v = v - uint32_t(high) - 1;
    if (int32_t(v) < low) v = v + uint32_t(high) + 1;
    *value = int32_t(v);
}

int16_t DoubleNum(int16_t n) {
    if (n <= 0 || n > 16) return 0;
    return int16_t(uint16_t(1u << (n - 1)));
}

int16_t UnDoubleNum(int16_t a) {
    if (a <= 0) return 0;
    int16_t count = 1;
    while (a > 1) {
        a = int16_t(a / 2);
        count++;
    }
    return count;
}

Boolean LowNumCloser(int32_t value, int32_t low, int32_t high) {
    int64_t halfSpan = std::llabs(int64_t(high) - low) / 2;
    return value <= low + halfSpan;
}

int32_t TruncateToInt32(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return int32_t(value);
}

#include "engine/pixels/powers_of_two.h"

#include <bit>

int32_t LogBaseTwo(int32_t n) {
    if (n <= 0) return INT32_MIN;
    return int32_t(std::bit_width(uint32_t(n))) - 1;
}

int32_t PowBaseTwo(int32_t n) {
    if (n < 0 || n >= 32) return -1;
    return int32_t(uint32_t(1) << n);
}

int32_t NextLogTwo(int32_t n) {
    int32_t log = LogBaseTwo(n);
    if (n > 0 && (uint32_t(1) << log) < uint32_t(n)) log++;
    return log;
}

int32_t NextPowTwo(int32_t n) {
    if (n <= 0) return 0;
    // Above 2^30 the next power does not fit; the bit pattern of 2^31 is kept.
    return int32_t(std::bit_ceil(uint32_t(n)));
}

int32_t PrevPowTwo(int32_t n) {
    if (n <= 0) return 0;
    return int32_t(std::bit_floor(uint32_t(n)));
}

/*
 * Sums bytes into a wrapping 32-bit checksum and swaps neighbouring bytes in place.
 */
#include "engine/data/data_utils.h"

#include <utility>

#include "platform/big_endian.h"

int32_t CalcChecksum(const uint8_t* data, int32_t length) {
    if (!data) return -1;
    uint32_t sum = 0;
    int32_t i = 0;
    for (; i + 4 <= length; i += 4) sum += ReadBigEndian32(data + i);
    // Sign extension makes a trailing 0xFF subtract 1 rather than add 255.
    for (; i < length; i++) sum += uint32_t(int32_t(int8_t(data[i])));
    return int32_t(sum);
}

void SwapShortBytes(uint8_t* data, int32_t length) {
    for (int32_t i = 0; i + 1 < length; i += 2) std::swap(data[i], data[i + 1]);
}

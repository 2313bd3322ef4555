/*
 * Reads and writes single bits, and builds multi-bit values out of them one bit at a time, so a
 * field may start anywhere and cross byte boundaries.
 */
#include "engine/data/bit_fields.h"

namespace {
constexpr uint32_t kWidestField = 32;

uint8_t MaskOf(int32_t position) { return uint8_t(0x80u >> (position & 7)); }
}  // namespace

bool TestBit(const uint8_t* buffer, int32_t position) {
    return (buffer[position >> 3] & MaskOf(position)) != 0;
}

void SetBit(uint8_t* buffer, int32_t position) { buffer[position >> 3] |= MaskOf(position); }

void ClearBit(uint8_t* buffer, int32_t position) {
    buffer[position >> 3] &= uint8_t(~MaskOf(position));
}

void SetBits(uint8_t* buffer, int32_t position, uint32_t count, uint32_t value) {
    // The cap keeps the shift by i below 32, the width of value. Writing 6 in 3 bits at position 6
    // clears bit 6, then sets bits 7 and 8.
    if (count > kWidestField) count = kWidestField;
    for (uint32_t i = 0; i < count; i++) {
        if ((value >> i) & 1u) {
            SetBit(buffer, position + int32_t(i));
        } else {
            ClearBit(buffer, position + int32_t(i));
        }
    }
}

uint32_t ReadBits(const uint8_t* buffer, int32_t position, uint32_t count) {
    if (count > kWidestField) count = kWidestField;
    uint32_t value = 0;
    for (uint32_t i = 0; i < count; i++) {
        if (TestBit(buffer, position + int32_t(i))) value |= 1u << i;
    }
    return value;
}

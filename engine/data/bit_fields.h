// Bit fields in byte buffers, as the replay stream stores them: bit position
// p lies in byte p / 8 under the mask 0x80 >> (p % 8), so the first bit of a
// byte is its most significant one. Multi-bit values are stored least
// significant bit first. Positions are never negative.
#pragma once

#include <cstdint>

bool TestBit(const uint8_t* buffer, int32_t position);
void SetBit(uint8_t* buffer, int32_t position);
void ClearBit(uint8_t* buffer, int32_t position);

// Writes the low `count` bits of value (count capped at 32) from `position` on.
void SetBits(uint8_t* buffer, int32_t position, uint32_t count, uint32_t value);
// Reads `count` bits (capped at 32) from `position` on; higher bits are 0.
uint32_t ReadBits(const uint8_t* buffer, int32_t position, uint32_t count);

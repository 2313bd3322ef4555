// Small byte helpers with no caller in the game itself: a checksum and a
// byte swapper for 16-bit values.
#pragma once

#include <cstdint>

// A sum over the data: each whole 4-byte group added as a big-endian 32-bit
// word, each remaining byte as a signed byte, wrapping at 32 bits. -1 for nil.
int32_t CalcChecksum(const uint8_t* data, int32_t length);

// Exchanges the two bytes of each 16-bit value in place; an odd last byte
// stays where it is.
void SwapShortBytes(uint8_t* data, int32_t length);

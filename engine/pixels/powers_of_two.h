// Powers of two for texture sizes: GL textures here are always a power of
// two wide and high.
#pragma once

#include <cstdint>

// floor(log2 n) for n > 0; INT32_MIN (0x80000000) for n <= 0.
int32_t LogBaseTwo(int32_t n);
// 1 << n for 0 <= n < 32 (the bit pattern, so 31 gives INT32_MIN); -1 otherwise.
int32_t PowBaseTwo(int32_t n);
// LogBaseTwo(n), plus 1 when n is not itself a power of two.
int32_t NextLogTwo(int32_t n);
// The smallest power of two >= n; 0 for n <= 0.
int32_t NextPowTwo(int32_t n);
// The largest power of two <= n; 0 for n <= 0.
int32_t PrevPowTwo(int32_t n);

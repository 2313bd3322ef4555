// The calendar clock, in the form the engine's stored values use.
#pragma once

#include <cstdint>

// Whole seconds since midnight, 1 January 1904, in local time, wrapping at
// 32 bits.
uint32_t PlatformDateTime();
// The same for a moment given in seconds since 1970 (UTC).
uint32_t PlatformDateTimeOf(int64_t unixSeconds);
// Test seam: PlatformDateTime answers this moment (seconds since 1970, UTC)
// from now on; a negative one brings the real clock back.
void PlatformPinDateTime(int64_t unixSeconds);
// The moment pinned, negative while the real clock answers.
int64_t PlatformPinnedDateTime();

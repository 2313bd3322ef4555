// The platform's clock: monotonic time and sleeping waits. Tests switch to a
// virtual clock that only moves when told to (or when something sleeps), so
// that timing-dependent behaviour is deterministic and instant in tests.
#pragma once

#include <cstdint>

// Nanoseconds on the monotonic clock (or the virtual clock when it is on).
uint64_t PlatformNowNanoseconds();

// Sleeps until the monotonic time reaches the deadline; returns at once when
// it has passed. On the virtual clock the clock jumps to the deadline.
void PlatformSleepUntil(uint64_t deadlineNanoseconds);

// Test seams.
void PlatformUseVirtualClock(bool on);
void PlatformAdvanceVirtualClock(uint64_t nanoseconds);

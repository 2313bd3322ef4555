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

// The same clock in the engine's units. A tick is 1/60 second; the tick count
// and the millisecond count wrap at 32 bits like the counters they replace.
uint32_t PlatformTickCount();
uint32_t PlatformMilliseconds();
uint64_t PlatformMicroseconds();

// The clock time at which the tick count will have advanced by `ticks` from
// its present value (the start of that tick).
uint64_t PlatformTickDeadline(uint32_t ticks);

// Test seams.
void PlatformUseVirtualClock(bool on);
void PlatformAdvanceVirtualClock(uint64_t nanoseconds);
// The waits begun on the virtual clock so far, whether they moved it or
// not: a test tells a frame's one pacing wait from any other wait.
uint64_t PlatformVirtualWaitCount();

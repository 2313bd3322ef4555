/*
 * Derives every unit from one nanosecond reading, which comes from the monotonic clock or from a
 * virtual counter. Switching that source therefore changes ticks, milliseconds, deadlines and
 * sleeps together.
 */
#include "platform/clock.h"

#include <cerrno>
#include <ctime>

#include "platform/termination.h"

namespace {
constexpr uint64_t kNanosecondsPerSecond = 1000000000u;
constexpr uint64_t kTicksPerSecond = 60;

bool virtualClockOn = false;
uint64_t virtualNow = 0;
uint64_t virtualWaits = 0;

uint64_t MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * kNanosecondsPerSecond + uint64_t(now.tv_nsec);
}

// Whole ticks elapsed at a clock time, without 64-bit overflow for any
// monotonic time a machine reaches.
uint64_t TicksAt(uint64_t nanoseconds) {
    // Whole seconds and the remainder are converted apart, so the large part is divided before it
    // is multiplied. For 1.5 seconds this gives 60 + 30 = 90 ticks.
    return nanoseconds / kNanosecondsPerSecond * kTicksPerSecond +
           nanoseconds % kNanosecondsPerSecond * kTicksPerSecond / kNanosecondsPerSecond;
}

// The first clock time at which `ticks` whole ticks have elapsed.
uint64_t StartOfTick(uint64_t ticks) {
    uint64_t seconds = ticks / kTicksPerSecond;
    uint64_t rest = ticks % kTicksPerSecond;
    // Rounds up, so that TicksAt of the result is exactly `ticks`. Tick 1 starts at 16666667 ns;
    // one nanosecond earlier TicksAt still gives 0.
    return seconds * kNanosecondsPerSecond +
           (rest * kNanosecondsPerSecond + kTicksPerSecond - 1) / kTicksPerSecond;
}
}  // namespace

uint64_t PlatformNowNanoseconds() { return virtualClockOn ? virtualNow : MonotonicNow(); }

void PlatformSleepUntil(uint64_t deadline) {
    if (virtualClockOn) {
        virtualWaits++;
        if (deadline > virtualNow) virtualNow = deadline;
        return;
    }
    timespec until{};
    // The deadline is absolute, so going back to sleep after a signal does not lengthen the wait.
    until.tv_sec = time_t(deadline / kNanosecondsPerSecond);
    until.tv_nsec = long(deadline % kNanosecondsPerSecond);
    // A termination signal wakes the sleeper, whose caller then answers it.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        if (PlatformTerminationRequested()) return;
    }
}

uint32_t PlatformTickCount() { return uint32_t(TicksAt(PlatformNowNanoseconds())); }

uint32_t PlatformMilliseconds() { return uint32_t(PlatformNowNanoseconds() / 1000000u); }

uint64_t PlatformMicroseconds() { return PlatformNowNanoseconds() / 1000u; }

uint64_t PlatformTickDeadline(uint32_t ticks) {
    // Counts in 64 bits, untouched by the wrap of PlatformTickCount. The present tick has partly
    // passed, so the wait can be up to one tick shorter than `ticks` full ticks.
    return StartOfTick(TicksAt(PlatformNowNanoseconds()) + ticks);
}

void PlatformUseVirtualClock(bool on) {
    // The virtual clock starts from real time; switching it on again while it is on keeps its
    // time.
    if (on && !virtualClockOn) virtualNow = MonotonicNow();
    virtualClockOn = on;
}

void PlatformAdvanceVirtualClock(uint64_t nanoseconds) { virtualNow += nanoseconds; }

uint64_t PlatformVirtualWaitCount() { return virtualWaits; }

#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace {
bool virtualClockOn = false;
uint64_t virtualNow = 0;

uint64_t MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}
}  // namespace

uint64_t PlatformNowNanoseconds() { return virtualClockOn ? virtualNow : MonotonicNow(); }

void PlatformSleepUntil(uint64_t deadline) {
    if (virtualClockOn) {
        if (deadline > virtualNow) virtualNow = deadline;
        return;
    }
    timespec until{};
    until.tv_sec = time_t(deadline / 1000000000u);
    until.tv_nsec = long(deadline % 1000000000u);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

void PlatformUseVirtualClock(bool on) {
    if (on && !virtualClockOn) virtualNow = MonotonicNow();
    virtualClockOn = on;
}

void PlatformAdvanceVirtualClock(uint64_t nanoseconds) { virtualNow += nanoseconds; }

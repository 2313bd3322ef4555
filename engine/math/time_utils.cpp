#include "engine/math/time_utils.h"

#include <cstring>
#include <ctime>

#include "engine/math/system_idle.h"
#include "platform/clock.h"
#include "platform/timers.h"

namespace {
// The calibration: the microsecond and up-time clocks at its start, and the
// rate between them since then. Both clocks count microseconds of the same
// monotonic clock here, so the rate stays 1 unless the clock is changed.
double firstMicroseconds = 0;
double firstUpTime = 0;
double microsecondsPerUpTime = 0;
bool calibrated = false;

double waitStartMilliseconds = 0;

constexpr int64_t kTimerSpanMicroseconds = 2000000000;
bool timerRunning = false;
uint64_t timerStartMicroseconds = 0;

double Microseconds() { return UnsignedWideToDouble(PlatformNowNanoseconds()) / 1000; }
double UpTime() { return Microseconds(); }

void WaitTicks(uint32_t ticks) { PlatformWaitUntil(PlatformTickDeadline(ticks)); }
}  // namespace

void InitTime() {
    if (calibrated) return;
    // Read the up-time clock between two microsecond readings that lie close
    // together, so that the pair belongs to one moment.
    double before = 0, upTime = 0, after = 0;
    for (int attempt = 0; attempt < 5; attempt++) {
        before = Microseconds();
        upTime = UpTime();
        after = Microseconds();
        if (after - before < 150) break;
        WaitTicks(1);
    }
    firstUpTime = upTime;
    firstMicroseconds = after;
    microsecondsPerUpTime = 1;
    calibrated = true;
    WaitTicks(2);
    UpdateTime();
}

void UpdateTime() {
    const double upTime = UpTime();
    const double microseconds = Microseconds();
    if (calibrated && upTime != firstUpTime) {
        microsecondsPerUpTime = (microseconds - firstMicroseconds) / (upTime - firstUpTime);
    }
}

double LocalMicroseconds() {
    if (!calibrated) return Microseconds();
    return firstMicroseconds + (UpTime() - firstUpTime) * microsecondsPerUpTime;
}

double LocalMilliseconds() { return 0.001 * LocalMicroseconds(); }

double UnsignedWideToDouble(uint64_t value) { return double(value); }

void StartMilliseconds() { waitStartMilliseconds = LocalMilliseconds(); }

void WaitMilliseconds(int32_t ms) {
    const double end = waitStartMilliseconds + ms;
    for (double now = LocalMilliseconds(); now < end; now = LocalMilliseconds()) {
        SystemIdle();
        const double remainingNanoseconds = (end - now) * 1e6;
        PlatformWaitUntil(PlatformNowNanoseconds() + uint64_t(remainingNanoseconds) + 1);
    }
}

void StartTimer() {
    timerRunning = true;
    timerStartMicroseconds = PlatformMicroseconds();
}

int32_t EndTimer() {
    if (!timerRunning) return 0;
    timerRunning = false;
    const uint64_t elapsed = PlatformMicroseconds() - timerStartMicroseconds;
    return int32_t(elapsed < uint64_t(kTimerSpanMicroseconds) ? elapsed : kTimerSpanMicroseconds);
}

const char* LocalTime() {
    static char text[256];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char formatted[64];
    asctime_r(&local, formatted);
    std::strncpy(text, formatted, sizeof text - 1);
    const size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\n') text[length - 1] = 0;
    return text;
}

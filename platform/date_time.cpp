/*
 * Shifts a Unix moment, real or pinned, into local time and then to the 1904 epoch.
 */
#include "platform/date_time.h"

#include <ctime>

namespace {
// Seconds from 1 January 1904 to 1 January 1970 (66 years, 17 of them leap).
constexpr int64_t kSeconds1904To1970 = 2082844800;
int64_t pinnedMoment = -1;
}  // namespace

uint32_t PlatformDateTime() {
    return PlatformDateTimeOf(pinnedMoment >= 0 ? pinnedMoment : int64_t(std::time(nullptr)));
}

void PlatformPinDateTime(int64_t unixSeconds) { pinnedMoment = unixSeconds; }

int64_t PlatformPinnedDateTime() { return pinnedMoment; }

uint32_t PlatformDateTimeOf(int64_t unixSeconds) {
    const std::time_t moment = std::time_t(unixSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // Uses the zone offset in force at that moment, daylight saving included. Moment 0 at one hour
    // east gives 2082848400. The sum is 64-bit and wraps only in the cast.
    return uint32_t(unixSeconds + local.tm_gmtoff + kSeconds1904To1970);
}

#include "platform/date_time.h"

#include <ctime>

namespace {
// Seconds from 1 January 1904 to 1 January 1970 (66 years, 17 of them leap).
constexpr int64_t kSeconds1904To1970 = 2082844800;
}  // namespace

uint32_t PlatformDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return uint32_t(int64_t(now) + local.tm_gmtoff + kSeconds1904To1970);
}

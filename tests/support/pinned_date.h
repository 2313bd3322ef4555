// The calendar as a test chooses it. While a PinnedDate lives, the
// platform's calendar clock answers noon, local time, of its day (noon is
// that day in every time zone); when it ends, the clock answers as it did
// before: the day the test run was started on (test_main.cpp), or the real
// clock.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/date_time.h"

// Noon of the day in local time, in seconds since 1970 (UTC).
inline int64_t LocalNoon(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return int64_t(std::mktime(&noon));
}

class PinnedDate {
public:
    PinnedDate(int year, int month, int day) : before(PlatformPinnedDateTime()) {
        PlatformPinDateTime(LocalNoon(year, month, day));
    }
    ~PinnedDate() { PlatformPinDateTime(before); }
    PinnedDate(const PinnedDate&) = delete;
    PinnedDate& operator=(const PinnedDate&) = delete;

private:
    int64_t before;
};

// An ordinary day: no holiday falls on it.
struct OrdinaryDay : PinnedDate {
    OrdinaryDay() : PinnedDate(2026, 6, 15) {}
};

// The calendar as a test chooses it. While a PinnedDate lives, the
// platform's calendar clock answers noon, local time, of its day (noon is
// that day in every time zone); when it ends, the clock answers as it did
// before: the day the test run was started on (test_main.cpp), or the real
// clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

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

// A day of the calendar as the test run's date names it (DTV_TEST_DATE,
// test_main.cpp), read from YYYY-MM-DD: four digits, a dash, two digits, a
// dash, two digits, and nothing more. `problem` says why the text names no
// day the calendar clock can be pinned to, and is null when it does: a day
// the calendar lacks (31 February, 29 February of a common year, month 13)
// LocalNoon would carry into the next month or year, and the calendar
// clock holds the years 1971 to 2039 only, in every time zone: it counts
// seconds from 1904 in 32 bits, and a moment before 1970 would not pin it.
struct CalendarDayRead {
    int year = 0, month = 0, day = 0;
    const char* problem = nullptr;
};

inline CalendarDayRead ReadCalendarDay(std::string_view text) {
    CalendarDayRead read;
    const auto numberAt = [&](size_t from, size_t count) {
        int number = 0;
        for (size_t i = from; i < from + count; i++) number = number * 10 + (text[i] - '0');
        return number;
    };
    bool shaped = text.size() == 10;
    for (size_t i = 0; shaped && i < text.size(); i++)
        shaped = i == 4 || i == 7 ? text[i] == '-' : text[i] >= '0' && text[i] <= '9';
    if (!shaped) {
        read.problem = "it is not written as YYYY-MM-DD";
        return read;
    }
    read.year = numberAt(0, 4);
    read.month = numberAt(5, 2);
    read.day = numberAt(8, 2);
    const bool leapYear = (read.year % 4 == 0 && read.year % 100 != 0) || read.year % 400 == 0;
    const int monthDays[12] = {31, leapYear ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (read.month < 1 || read.month > 12)
        read.problem = "its month is not one from 01 to 12";
    else if (read.day < 1 || read.day > monthDays[read.month - 1])
        read.problem = "its month has no such day in that year";
    else if (read.year < 1971 || read.year > 2039)
        read.problem = "the calendar clock holds the years 1971 to 2039 only";
    return read;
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

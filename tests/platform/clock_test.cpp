#include "platform/clock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/pinned_date.h"

TEST(Clock, VirtualClockMovesOnlyWhenToldOrSleeping) {
    PlatformUseVirtualClock(true);
    uint64_t start = PlatformNowNanoseconds();
    EXPECT_EQ(PlatformNowNanoseconds(), start);
    PlatformAdvanceVirtualClock(1000);
    EXPECT_EQ(PlatformNowNanoseconds(), start + 1000);
    PlatformSleepUntil(start + 5000);
    EXPECT_EQ(PlatformNowNanoseconds(), start + 5000);
    PlatformSleepUntil(start);  // a deadline in the past returns at once
    EXPECT_EQ(PlatformNowNanoseconds(), start + 5000);
    PlatformUseVirtualClock(false);
}

TEST(Clock, RealSleepReachesItsDeadline) {
    uint64_t deadline = PlatformNowNanoseconds() + 2000000;  // 2 ms
    PlatformSleepUntil(deadline);
    EXPECT_GE(PlatformNowNanoseconds(), deadline);
}

TEST(Clock, TicksAreSixtiethsOfASecond) {
    PlatformUseVirtualClock(true);
    uint32_t start = PlatformTickCount();
    uint64_t deadline = PlatformTickDeadline(2);
    PlatformSleepUntil(deadline - 1);
    EXPECT_EQ(PlatformTickCount(), start + 1);
    PlatformSleepUntil(deadline);
    EXPECT_EQ(PlatformTickCount(), start + 2);
    uint32_t ms = PlatformMilliseconds();
    PlatformAdvanceVirtualClock(1000000000);
    EXPECT_EQ(PlatformTickCount(), start + 62);
    EXPECT_EQ(PlatformMilliseconds(), ms + 1000);
    PlatformUseVirtualClock(false);
}

TEST(TestRunDate, OnlyADayOfTheCalendarWrittenAsYYYYMMDDIsRead) {
    // Leap days, and the first and last days the calendar clock holds.
    for (const char* text : {"2026-06-15", "2024-02-29", "2000-02-29", "1971-01-01", "2039-12-31"}) {
        int year = 0, month = 0, day = 0;
        std::sscanf(text, "%d-%d-%d", &year, &month, &day);
        const CalendarDayRead read = ReadCalendarDay(text);
        EXPECT_EQ(read.problem, nullptr) << text;
        EXPECT_EQ(read.year, year) << text;
        EXPECT_EQ(read.month, month) << text;
        EXPECT_EQ(read.day, day) << text;
    }
    constexpr const char* kShape = "it is not written as YYYY-MM-DD";
    constexpr const char* kMonth = "its month is not one from 01 to 12";
    constexpr const char* kDay = "its month has no such day in that year";
    constexpr const char* kYears = "the calendar clock holds the years 1971 to 2039 only";
    const struct {
        const char* text;
        const char* problem;
    } refused[] = {
        // past or before the month's days
        {"2026-02-31", kDay},
        {"2026-04-31", kDay},
        {"2026-01-00", kDay},
        // 29 February of common years: one not divisible by 4, a century not by 400
        {"2026-02-29", kDay},
        {"2100-02-29", kDay},
        // no month
        {"2026-13-01", kMonth},
        {"2026-00-10", kMonth},
        // years the clock does not hold
        {"1970-06-15", kYears},
        {"2040-01-01", kYears},
        // text, and a date with more or less than its digits and dashes
        {"text", kShape},
        {"", kShape},
        {"2026-02-03x", kShape},
        {"2026-2-3", kShape},
        {" 2026-02-03", kShape},
        {"2026-02-03 ", kShape},
        {"+026-02-03", kShape},
        {"2026/02/03", kShape},
    };
    for (const auto& r : refused)
        EXPECT_STREQ(ReadCalendarDay(r.text).problem, r.problem) << '"' << r.text << '"';
}

// The executable itself, started again with a day the calendar lacks: it
// says so on standard error and ends before running any test.
TEST(TestRunDate, AnExecutableAskedForADayTheCalendarLacksRunsNoTest) {
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string command =
        std::string("DTV_TEST_DATE=2026-02-31 '") + self + "' --gtest_filter='Clock.*' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string said;
    char chunk[256];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, child)) > 0;) said.append(chunk, n);
    const int status = pclose(child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(
        said,
        "DTV_TEST_DATE=\"2026-02-31\" names no day to run the tests on: its month has no such day in that "
        "year\n");
}

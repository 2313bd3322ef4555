// The test executables' main: GoogleTest's, with the sound sent to devices
// that play nothing (OpenAL's null device, SDL's dummy one) unless the
// environment names others. A test executable started by hand, on a machine
// without a sound card or with one, runs as it does under ctest and plays
// nothing aloud; tests that listen to what is played choose their device
// themselves.
//
// DTV_TEST_DATE=YYYY-MM-DD runs the tests as on that day: the calendar clock
// answers noon of it, local time, wherever a test does not pin a date of its
// own (support/pinned_date.h). No test's outcome may depend on the day. A
// text that names no such day ends the executable before any test runs:
// run on another day than the one asked, its tests would prove nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "support/pinned_date.h"

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (const char* date = std::getenv("DTV_TEST_DATE")) {
        const CalendarDayRead day = ReadCalendarDay(date);
        if (day.problem) {
            std::fprintf(stderr, "DTV_TEST_DATE=\"%s\" names no day to run the tests on: %s\n", date,
                         day.problem);
            return 2;
        }
        PlatformPinDateTime(LocalNoon(day.year, day.month, day.day));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

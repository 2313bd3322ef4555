// The test executables' main: GoogleTest's, with the sound sent to devices
// that play nothing (OpenAL's null device, SDL's dummy one) unless the
// environment names others. A test executable started by hand, on a machine
// without a sound card or with one, runs as it does under ctest and plays
// nothing aloud; tests that listen to what is played choose their device
// themselves.
//
// DTV_TEST_DATE=YYYY-MM-DD runs the tests as on that day: the calendar clock
// answers noon of it, local time, wherever a test does not pin a date of its
// own (support/pinned_date.h). No test's outcome may depend on the day.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "support/pinned_date.h"

namespace {

// False for a date that is not YYYY-MM-DD.
bool PinTheRunsDate(const char* date) {
    int year = 0, month = 0, day = 0;
    char end = 0;
    if (std::sscanf(date, "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 || month < 1 || month > 12 || day < 1 ||
        day > 31)
        return false;
    PlatformPinDateTime(LocalNoon(year, month, day));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (const char* date = std::getenv("DTV_TEST_DATE"); date && !PinTheRunsDate(date)) {
        std::fprintf(stderr, "DTV_TEST_DATE must be a date as YYYY-MM-DD, not \"%s\"\n", date);
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The test executables' main: GoogleTest's, with the sound sent to devices
// that play nothing (OpenAL's null device, SDL's dummy one) unless the
// environment names others. A test executable started by hand, on a machine
// without a sound card or with one, runs as it does under ctest and plays
// nothing aloud; tests that listen to what is played choose their device
// themselves.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

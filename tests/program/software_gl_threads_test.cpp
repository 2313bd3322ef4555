// The software OpenGL (Mesa's) rasterises on threads of its own unless told
// otherwise, and in the release the tests run on, its drawing thread can
// free a finished scene's fence while a rasteriser thread is still waking
// the fence's waiters: the rasteriser then writes into memory the program's
// next allocations own (the idle main screen froze in a swap, or crashed
// in the heap). The program makes the GL rasterise on its drawing thread.
//
// The real program runs on a display of the test's own, its GL asked for a
// rasteriser thread, with a probe preloaded that holds each other thread's
// wake-up a moment and ends the program with 86 if the woken condition
// variable is freed meanwhile (probed_program.h). Left on its main screen
// for 150 frames, the program must still run, and end in order when asked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "probed_program.h"
#include "support/private_display.h"

TEST(SoftwareGLThreads, NoFenceIsFreedWhileARasteriserWakesItsWaiters) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    GTEST_SKIP() << "the sanitizer's own free stands before the probe's";
#endif
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    constexpr int kFrames = 150;
    PrivateDisplay display;
    ASSERT_TRUE(display.Running()) << "no X server of the test's own could be started";
    const ProbedProgramEnd end = RunProbedProgram("software-gl-threads", kFrames);
    EXPECT_EQ(end.said.find("freed while another thread"), std::string::npos) << end.said;
    ASSERT_NE(end.said.find(ProbeCountedFrames(kFrames)), std::string::npos)
        << "the program ended before it showed " << kFrames << " frames:\n"
        << end.said;
    ASSERT_TRUE(WIFEXITED(end.status)) << "status " << end.status << "\n" << end.said;
    EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.said;
}

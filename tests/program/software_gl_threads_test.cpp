// The software OpenGL (Mesa's) rasterises on threads of its own unless told
// otherwise, and in the release the tests run on, its drawing thread can
// free a finished scene's fence while a rasteriser thread is still waking
// the fence's waiters: the rasteriser then writes into memory the program's
// next allocations own (the idle main screen froze in a swap, or crashed
// in the heap). The program makes the GL rasterise on its drawing thread.
//
// The real program runs on a display of the test's own, its GL asked for a
// rasteriser thread as a player's environment may ask, with a probe
// preloaded (rasteriser_race_probe.c) that holds each other thread's wake-up
// a moment and ends the program with 86 if the woken condition variable is
// freed meanwhile. Left on its main screen for 150 frames, the program must
// still run, and end in order when asked.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "support/private_display.h"
#include "support/program_child.h"

namespace {
constexpr int kFramesToShow = 150;

// Runs the program in `home` with the probe; once it has shown the frames
// (or ended) it is asked to end. Its wait status and what it said.
ProgramChildEnd RunProbedProgram(const std::string& home) {
    ProgramChildEnd end;
    int said[2];
    if (pipe(said) != 0) return end;
    const pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        PrepareProgramChild(home, false);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        setenv("LP_NUM_THREADS", "1", 1);
        setenv("LD_PRELOAD", DTV_RASTERISER_PROBE, 1);
        dup2(said[1], STDERR_FILENO);
        execl(DTV_PROGRAM, DTV_PROGRAM, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(said[1]);
    if (child < 0) {
        close(said[0]);
        return end;
    }
    const std::string shownEnough = "rasteriser probe: " + std::to_string(kFramesToShow) + " frames shown";
    // Far more than a loaded machine needs: only a program that hangs meets it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    bool asked = false, ended = false;
    char buffer[4096];
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{said[0], POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        const ssize_t got = read(said[0], buffer, sizeof buffer);
        if (got <= 0) {
            ended = true;
            continue;
        }
        end.said.append(buffer, size_t(got));
        if (!asked && end.said.find(shownEnough) != std::string::npos) {
            kill(child, SIGTERM);
            asked = true;
        }
    }
    close(said[0]);
    if (!ended) kill(child, SIGKILL);
    waitpid(child, &end.status, 0);
    return end;
}
}  // namespace

TEST(SoftwareGLThreads, NoFenceIsFreedWhileARasteriserWakesItsWaiters) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    GTEST_SKIP() << "the sanitizer's own free stands before the probe's";
#endif
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    PrivateDisplay display;
    ASSERT_TRUE(display.Running()) << "no X server of the test's own could be started";
    const ProgramChildEnd end = RunProbedProgram(MakeProgramHome("software-gl-threads"));
    EXPECT_EQ(end.said.find("freed while another thread"), std::string::npos) << end.said;
    ASSERT_NE(end.said.find("rasteriser probe: " + std::to_string(kFramesToShow) + " frames shown"),
              std::string::npos)
        << "the program ended before it showed " << kFramesToShow << " frames:\n"
        << end.said;
    ASSERT_TRUE(WIFEXITED(end.status)) << "status " << end.status << "\n" << end.said;
    EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.said;
}

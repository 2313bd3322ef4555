// The program closes the sound device before it ends: the sound library,
// cleaning up as the process exits, finds no device left open and says
// nothing. The real start-up and main screen run in a child process under
// Xvfb, quit from the menu after a few frames, and the process then exits
// as the executable's main returns, the libraries' own clean-up included.
// Ended by a termination signal while a film plays, the program leaves its
// standard error as empty: it holds only what a player needs.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "platform/gl_context.h"
#include "support/program_child.h"

namespace {

[[noreturn]] void RunProgramToItsEnd(const std::string& home, int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, false);
    SetScreenFrameHook([] {
        static int mainFrames = 0;
        if (GetCurrentScreen() == &mainSCREEN && ++mainFrames == 5) QuitApplication();
    });
    InstallAlertPresenter();
    std::exit(RunProgram());
}

// Shows the films, and a few frames into them sends itself the signal a
// logout sends.
[[noreturn]] void RunProgramUntilSignalled(const std::string& home, int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, true);
    PlatformSetPresentedFrameHook([](uint32_t) {
        static int presented = 0;
        if (++presented == 20) kill(getpid(), SIGTERM);
    });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);  // the signal must end it before
}

TEST(SoundDeviceAtExit, TheProgramEndsWithNoSoundDeviceLeftOpen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const std::string home = MakeProgramHome("sound-device-at-exit");
    const ProgramChildEnd end =
        RunProgramChildToItsEnd([&](int toParent) { RunProgramToItsEnd(home, toParent); });
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.said;
    EXPECT_EQ(end.said.find("not closed"), std::string::npos) << end.said;
}

TEST(SoundDeviceAtExit, ASignalEndsTheProgramWithNothingOnStandardError) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const std::string home = MakeProgramHome("quiet-signal-exit");
    const ProgramChildEnd end =
        RunProgramChildToItsEnd([&](int toParent) { RunProgramUntilSignalled(home, toParent); });
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.said;
    EXPECT_EQ(end.said, "");
}

}  // namespace

// The desktop folder is chosen as the desktop's own tools choose it, from the
// environment the program starts in: $XDG_DESKTOP_DIR, else the user's
// user-dirs.dirs, else ~/Desktop, else the home folder. A desktop named but
// not there (a renamed or removed one) is passed over: the desktop only
// receives exports, and it must not keep the game from starting. Each case
// runs the real start-up in a child process under Xvfb, with the user
// folders read from the child's environment, starts a game in a level at
// once, and tells which desktop the program found once it has played a few
// frames; then it ends the program as a logout would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/files/file_finding.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/windows.h"
#include "platform/user_folders.h"
#include "support/build_folder.h"
#include "support/program_child.h"

namespace {

struct Case {
    const char* name;
    const char* environmentDesktop;  // $XDG_DESKTOP_DIR within the home; nullptr: unset
    const char* userDirsLine;        // the line of user-dirs.dirs; nullptr: no file
    const char* madeFolder;          // a folder made in the home; nullptr: none
    const char* desktopUsed;         // the desktop found, within the home ("" for the home itself)
};

const Case kCases[] = {
    {"NamedButMissing", "/Desktop", nullptr, nullptr, ""},
    {"NamedInUserDirs", nullptr, "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"", "/Schreibtisch", "/Schreibtisch"},
};

constexpr int kFramesPlayed = 30;
constexpr const char* kDesktopTold = "[played in the level; the desktop: ";

// The child: the case's home and environment, the user folders read from
// that environment (the data set is the build's), then the program as main
// runs it, started in a level.
[[noreturn]] void RunProgramWith(const Case& c, const std::string& home, int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, false);
    if (c.madeFolder) mkdir((home + c.madeFolder).c_str(), 0700);
    if (c.userDirsLine) {
        mkdir((home + "/.config").c_str(), 0700);
        std::ofstream(home + "/.config/user-dirs.dirs") << c.userDirsLine << "\n";
    }
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    if (c.environmentDesktop)
        setenv("XDG_DESKTOP_DIR", (home + c.environmentDesktop).c_str(), 1);
    else
        unsetenv("XDG_DESKTOP_DIR");
    PlatformResetUserFolders();
    PlatformUserFolders folders = PlatformGetUserFolders();
    folders.executableFolder = BuildFolder();
    PlatformSetUserFolders(folders);
    StartProgramInLevel("Ante Room ll");
    // A dialog (the error a desktop not found would give) is answered at
    // once, so that the run ends instead of waiting for the player.
    PlatformSetPresentedFrameHook([](uint32_t) {
        if (!PlatformFrontDialog()) return;
        PlatformInjectMacKey(kKeyReturn, true);
        PlatformInjectMacKey(kKeyReturn, false);
    });
    SetScreenFrameHook([] {
        static int played = 0;
        if (GetCurrentScreen() != &gameSCREEN || ++played != kFramesPlayed) return;
        std::fprintf(stderr, "%s%s]\n", kDesktopTold, desktopFOLD.ref.path.c_str());
        kill(getpid(), SIGTERM);
    });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);  // the signal ends it before, or a fatal error
}

class DesktopFolder : public testing::TestWithParam<Case> {};

TEST_P(DesktopFolder, IsFoundAsTheDesktopsToolsFindItAndTheGamePlays) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const Case& c = GetParam();
    const std::string home = MakeProgramHome(std::string("desktop-") + c.name);
    const ProgramChildEnd end = RunProgramChildToItsEnd([&](int toParent) { RunProgramWith(c, home, toParent); });
    ASSERT_TRUE(WIFEXITED(end.status)) << end.said;
    EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.said;
    EXPECT_NE(end.said.find(kDesktopTold + home + c.desktopUsed + "]\n"), std::string::npos) << end.said;
    EXPECT_EQ(end.said.find("Desktop folder"), std::string::npos) << end.said;
}

INSTANTIATE_TEST_SUITE_P(FromTheEnvironment, DesktopFolder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

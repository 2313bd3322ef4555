// A preferences file that the start-up cannot read, because it is damaged
// or is no file at all (a FIFO in its place), starts the player afresh as a
// first start does: the alert in the window names the copy kept aside, the
// first main screen opens the handbook, and the save as the program quits
// writes a file in its place. The real start-up and main screen run in a
// child process under Xvfb; the child tells what its main screen showed and
// quits from it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/handbook.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/dialog_script.h"
#include "support/program_child.h"

namespace {

constexpr char kDamaged[] = "<plist><dict><key>Show";

// What takes the saved file's place.
enum class Impostor { Damaged, Fifo };

// The child: the impostor in place of the saved file, the alert answered
// with Return, the films and the title of a first start skipped by presses,
// and on the main screen's tenth frame a line told (1 when the handbook is
// open, 0 when not; 1 when the alert took its answer; then the path of the
// copy kept aside) before the program is asked to quit.
[[noreturn]] void StartWithDamagedPreferences(const std::string& home, Impostor impostor, int toParent) {
    PrepareProgramChild(home, false);
    if (impostor == Impostor::Fifo) {
        std::remove(mainPREFS.FilePath().c_str());
        if (mkfifo(mainPREFS.FilePath().c_str(), 0600) != 0) std::_Exit(103);
    } else {
        std::ofstream(mainPREFS.FilePath(), std::ios::binary | std::ios::trunc) << kDamaged;
    }
    PlatformScriptDialogKey('\r');
    PlatformSetPresentedFrameHook([](uint32_t) {
        static int presented = 0;
        const int phase = ++presented % 20;
        const bool down = phase == 10 && GetCurrentScreen() != &mainSCREEN;
        if (phase == 10 || phase == 11) PlatformInjectMacKey(kKeySpace, down);
    });
    SetScreenFrameHook([toParent] {
        static int mainFrames = 0;
        if (GetCurrentScreen() != &mainSCREEN || ++mainFrames != 10) return;
        const std::string told = std::string(handBOOK.IsOpen() ? "1" : "0") +
                                 (PlatformDialogScriptLength() == 0 ? "1" : "0") + mainPREFS.DamagedCopyPath() + "\n";
        (void)!write(toParent, told.data(), told.size());
        QuitApplication();
    });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DamagedPreferences : public testing::TestWithParam<Impostor> {};

TEST_P(DamagedPreferences, StartThePlayerAfreshWithTheHandbookAndKeepTheItemAside) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const Impostor impostor = GetParam();
    const std::string home = MakeProgramHome(impostor == Impostor::Fifo ? "fifo-preferences" : "damaged-preferences");
    int fromChild = -1;
    const pid_t child = ForkProgramChild(
        [&](int toParent) { StartWithDamagedPreferences(home, impostor, toParent); }, &fromChild);
    ASSERT_GE(child, 0);
    std::string told;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (char c = 0; c != '\n' && std::chrono::steady_clock::now() < deadline;) {
        pollfd waiting{fromChild, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        if (read(fromChild, &c, 1) != 1) break;
        if (c != '\n') told += c;
    }
    close(fromChild);
    if (told.empty()) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_GE(told.size(), 2u) << "the main screen came";
    EXPECT_EQ(told[0], '1') << "the handbook a first start opens";
    EXPECT_EQ(told[1], '1') << "the alert was shown in the window and answered";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 100);
    const std::string copy = told.substr(2);
    EXPECT_NE(copy.find("RU3 Prefs (damaged).plist"), std::string::npos) << copy;
    struct stat kept {}, saved {};
    ASSERT_EQ(lstat(copy.c_str(), &kept), 0) << copy;
    if (impostor == Impostor::Fifo)
        EXPECT_TRUE(S_ISFIFO(kept.st_mode)) << "kept aside as it was";
    else
        EXPECT_EQ(FileText(copy), kDamaged) << "kept aside, whole";
    const std::string prefs = ProgramDataFolder(home) + "/RU3 Prefs.plist";
    ASSERT_EQ(lstat(prefs.c_str(), &saved), 0) << "the quit's save wrote the preferences";
    EXPECT_TRUE(S_ISREG(saved.st_mode));
    EXPECT_NE(FileText(prefs).find("Show Intros"), std::string::npos) << FileText(prefs);
}

INSTANTIATE_TEST_SUITE_P(EachImpostor, DamagedPreferences, testing::Values(Impostor::Damaged, Impostor::Fifo),
                         [](const testing::TestParamInfo<Impostor>& info) {
                             return std::string(info.param == Impostor::Fifo ? "Fifo" : "Damaged");
                         });

}  // namespace

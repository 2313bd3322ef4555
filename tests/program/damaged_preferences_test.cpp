// A preferences file that the start-up cannot read, because it is damaged
// or is no file at all (a FIFO in its place), starts the player afresh as a
// first start does: the alert in the game's window names the copy kept
// aside, the first main screen opens the handbook, and the save as the
// program quits writes a file in its place. The real start-up and main
// screen run in a child process under Xvfb; the child reads the alert off
// the frames its window shows, answers it with Return, and tells what its
// main screen showed before it quits from it.
#include <gtest/gtest.h>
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
#include "platform/toolkit/windows.h"
#include "support/dialog_on_screen.h"
#include "support/program_child.h"

namespace {

constexpr char kDamaged[] = "<plist><dict><key>Show";
const std::string kMainScreen = "[main screen]";

// What takes the saved file's place.
enum class Impostor { Damaged, Fifo };

// The child: the impostor in place of the saved file; each dialog its window
// shows read off the frame, told and answered with Return; the films and the
// title of a first start skipped by presses; and on the main screen's tenth
// frame a line told ("[main screen]", then 1 when the handbook is open, 0
// when not, then the path of the copy kept aside) before the program is
// asked to quit.
[[noreturn]] void StartWithDamagedPreferences(const std::string& home, Impostor impostor, int toParent) {
    PrepareProgramChild(home, false);
    if (impostor == Impostor::Fifo) {
        std::remove(mainPREFS.FilePath().c_str());
        if (mkfifo(mainPREFS.FilePath().c_str(), 0600) != 0) std::_Exit(103);
    } else {
        std::ofstream(mainPREFS.FilePath(), std::ios::binary | std::ios::trunc) << kDamaged;
    }
    PlatformKeepShownFrames(true);
    PlatformSetPresentedFrameHook([toParent](uint32_t) {
        static WindowRef answered = nullptr;
        if (WindowRef dialog = PlatformFrontDialog()) {
            if (dialog == answered) return;
            answered = dialog;
            TellParent(toParent, DialogOnScreenReport(ReadFrontDialogOffTheScreen()));
            PlatformInjectMacKey(kKeyReturn, true);
            PlatformInjectMacKey(kKeyReturn, false);
            return;
        }
        static int presented = 0;
        const int phase = ++presented % 20;
        const bool down = phase == 10 && GetCurrentScreen() != &mainSCREEN;
        if (phase == 10 || phase == 11) PlatformInjectMacKey(kKeySpace, down);
    });
    SetScreenFrameHook([toParent] {
        static int mainFrames = 0;
        if (GetCurrentScreen() != &mainSCREEN || ++mainFrames != 10) return;
        TellParent(toParent, kMainScreen + (handBOOK.IsOpen() ? "1" : "0") + mainPREFS.DamagedCopyPath() + "\n");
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
    const ProgramChildEnd end = RunProgramChildToItsEnd(
        [&](int toParent) { StartWithDamagedPreferences(home, impostor, toParent); }, std::chrono::minutes(2));
    const std::string& told = end.said;
    const size_t main = told.find(kMainScreen);
    ASSERT_NE(main, std::string::npos) << "the main screen came: " << told;
    const size_t handbook = main + kMainScreen.size();
    EXPECT_EQ(told[handbook], '1') << "the handbook a first start opens";
    const std::string copy = told.substr(handbook + 1, told.find('\n', handbook) - handbook - 1);
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 100);
    const std::string message = impostor == Impostor::Fifo
                                    ? "The preferences file cannot be used: it is a named pipe (FIFO), not a file. "
                                      "The settings start from their defaults, and the item is kept as:"
                                    : "The preferences file is damaged, so the settings start from their "
                                      "defaults. The damaged file is kept as:";
    EXPECT_NE(told.find("[dialog shown]\n" + message + "\n" + copy + "\n"), std::string::npos)
        << "the alert in the window, naming the copy: " << told;
    EXPECT_EQ(Occurrences(told, "[dialog"), 1u) << "one dialog, the alert: " << told;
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

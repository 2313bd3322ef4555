// The level editor's test run asked for on the command line (--test-run
// SET LEVEL) names the custom set as the level chooser shows it ("Sample")
// or by its folder's name ("Sample.ru3levels"), and plays the set's level.
// A set or a level that is not there is said in the window and on standard
// error, and the main screen stays. Either way the films and the title that
// open the program are left out. The real start-up runs in a child process
// under Xvfb with the command line taken as main takes it and the films
// and the title on; a hero is in the roster (a test run needs one); the
// alert is read off the window and answered.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "game/core/command_line.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_screen.h"
#include "support/build_folder.h"
#include "support/dialog_on_screen.h"
#include "support/main_screen_run.h"
#include "support/program_child.h"
#include "support/pstring_text.h"

namespace {

struct Case {
    const char* name;
    const char* set;    // as the command line names it
    const char* level;
    const char* alert;  // what the window says; none when the level plays
    const char* where = "";  // the folder said beneath it, within the custom levels folder
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"ByTheChoosersName", "Sample", "Test Room", nullptr},
    {"ByTheFoldersName", "Sample.ru3levels", "Test Room", nullptr},
    {"NoSuchSet", "Samp", "Test Room", "There is no custom level set \"Samp.ru3levels\" in the \"RU3 Custom Levels\" folder."},
    // The folder's ending in other letters is no ending: the set is another.
    {"TheEndingInCapitals", "Sample.RU3LEVELS", "Test Room",
     "There is no custom level set \"Sample.RU3LEVELS.ru3levels\" in the \"RU3 Custom Levels\" folder."},
    {"NoSuchLevel", "Sample", "No Room", "The custom level set \"Sample.ru3levels\" holds no level \"No Room\".",
     "/Sample.ru3levels"},
    // A room of the built-in castle is none of the set's.
    {"ABuiltInRoom", "Sample", "Ledges", "The custom level set \"Sample.ru3levels\" holds no level \"Ledges\".",
     "/Sample.ru3levels"},
};

constexpr const char* kDialogEnds = "[end of dialog]\n";
// Frames shown before the main screen opens that only the films and the
// title would show (start-up shows two or three).
constexpr uint32_t kFramesBeforeTheFilms = 30;

// In the child: the program started with the command line `--test-run SET
// LEVEL`; it tells the level and the set a game opened on, or the dialog
// read off its window and the main screen that follows it, and ends itself
// with the signal a logout sends.
[[noreturn]] void RunProgramWith(const Case& c, const std::string& home, int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, true);
    std::vector<std::string> words = {"duravu-to-vantrel", "--test-run", c.set, c.level};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    if (TakeCommandLine(int(argv.size()), argv.data()) != 0) std::_Exit(103);
    ReadAndAnswerEachDialog(
        [](const DialogOnScreen& dialog) {
            std::fprintf(stderr, "%s%s", DialogOnScreenReport(dialog).c_str(), kDialogEnds);
        },
        [](uint32_t shown) {
            if (shown == kFramesBeforeTheFilms && !GetCurrentScreen()) {
                std::fprintf(stderr, "[the films played]\n");
                kill(getpid(), SIGTERM);
            }
        });
    SetScreenFrameHook([] {
        static int mainFrames = 0;
        if (GetCurrentScreen() == &gameSCREEN) {
            Str255 set{};
            levelsFILE.GetName(set);
            std::fprintf(stderr, "[the game played \"%s\" of \"%s\"]\n", PText(levelNAME).c_str(), PText(set).c_str());
            kill(getpid(), SIGTERM);
        }
        if (GetCurrentScreen() != &mainSCREEN) return;
        // The hero the player made before, chosen as the main screen opens.
        if (mainFrames == 0 && heroLIST.selected < 0 && RememberAHero()) SelectHero(0);
        if (++mainFrames == 30) {
            std::fprintf(stderr, "[the main screen stayed]\n");
            kill(getpid(), SIGTERM);
        }
    });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);  // the signal ends it before
}

class CommandLineTestRun : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTestRun, PlaysTheSetsLevelOrSaysWhatIsNotThere) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const Case& c = GetParam();
    const std::string home = MakeProgramHome(std::string("command-line-test-run-") + c.name);
    const ProgramChildEnd end = RunProgramChildToItsEnd([&](int toParent) { RunProgramWith(c, home, toParent); });
    ASSERT_TRUE(WIFEXITED(end.status)) << end.said;
    EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.said;
    EXPECT_EQ(end.said.find("[the films played]"), std::string::npos) << end.said;
    if (!c.alert) {
        EXPECT_NE(end.said.find("[the game played \"" + std::string(c.level) + "\" of \"Sample.ru3levels\"]\n"),
                  std::string::npos)
            << end.said;
        EXPECT_EQ(end.said.find("[dialog"), std::string::npos) << "nothing said: " << end.said;
        return;
    }
    const std::string said = std::string(c.alert) + "\n" + BuildFolder() + "/RU3 Custom Levels" + c.where + "\n";
    EXPECT_NE(end.said.find("[dialog shown]\n" + said + kDialogEnds), std::string::npos)
        << "in the window: " << end.said;
    EXPECT_EQ(Occurrences(end.said, said), 2u) << "on standard error too: " << end.said;
    EXPECT_NE(end.said.find(kDialogEnds + std::string("[the main screen stayed]\n")), std::string::npos) << end.said;
    EXPECT_EQ(end.said.find("[the game played"), std::string::npos) << end.said;
}

INSTANTIATE_TEST_SUITE_P(Requests, CommandLineTestRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

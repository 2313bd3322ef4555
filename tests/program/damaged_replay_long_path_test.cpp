// A damaged replay named on the command line, deep in folders: its path of
// 214 characters and what is wrong with the file make a detail past the 255
// bytes of a length-prefixed text, and both reach the player whole, on
// standard error and in the alert in the game's window, every line of it
// drawn. The path has no spaces, so the detail's lines must break inside it:
// they break after a "/", between folders, never inside a name. The real
// program runs in a child process under Xvfb and reads the alert off the
// frames its window shows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "platform/app_events.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/window_drawing.h"
#include "platform/toolkit/windows.h"
#include "support/dialog_on_screen.h"
#include "support/program_child.h"

namespace {

constexpr size_t kPathLength = 214;
constexpr char kMessage[] = "This replay file is damaged and cannot be played.";
constexpr char kFault[] = ": the replay information block runs past the end of the file.";
const std::string kLine = "[line]";

// A path of kPathLength characters in the home, through folders of at most
// 20 characters without spaces, with the folders made.
std::string MakeDeepReplayPath(const std::string& home) {
    const std::string name = "/Game.ru3replay";
    const std::string folderName = "replays-of-the-winter";
    std::string path = home;
    while (path.size() + name.size() < kPathLength) {
        const size_t room = kPathLength - path.size() - name.size();
        const size_t length = room > 22 ? 20 : room;  // what is left after it is a folder too
        path += "/" + folderName.substr(0, length - 1);
        mkdir(path.c_str(), 0700);
    }
    return path + name;
}

// The child: its standard error to the parent; the replay's information
// block longer than the file; the alert read off the window, its detail's
// lines told ("[line]" and the line), and answered with Return; the program
// asked to quit on the main screen's tenth frame.
[[noreturn]] void OpenDamagedReplay(const std::string& home, const std::string& replay, int toParent) {
    dup2(toParent, STDERR_FILENO);
    close(toParent);
    PrepareProgramChild(home, false);
    std::ofstream(replay, std::ios::binary) << std::string("\x7F\xFF\xFF\xF0", 4) << std::string(60, 'x');
    PlatformPostOpenDocuments({replay});
    InstallAlertPresenter();
    PlatformKeepShownFrames(true);
    PlatformSetPresentedFrameHook([](uint32_t) {
        static WindowRef answered = nullptr;
        WindowRef dialog = PlatformFrontDialog();
        if (!dialog || dialog == answered) return;
        answered = dialog;
        std::string told = DialogOnScreenReport(ReadFrontDialogOffTheScreen());
        ControlRef detail = nullptr;  // the dialog's last static text
        for (ControlRef c : PlatformRootControl(dialog)->children)
            if (c->kind == kStaticTextKind) detail = c;
        if (detail)
            for (const std::string& line :
                 PlatformStaticTextLines(detail->text, int16_t(detail->rect.right - detail->rect.left), nullptr))
                told += kLine + line + "\n";
        std::fputs(told.c_str(), stderr);
        PlatformInjectMacKey(kKeyReturn, true);
        PlatformInjectMacKey(kKeyReturn, false);
    });
    SetScreenFrameHook([] {
        static int mainFrames = 0;
        if (GetCurrentScreen() == &mainSCREEN && ++mainFrames == 10) QuitApplication();
    });
    std::_Exit(RunProgram() == 0 ? 100 : 101);
}

// The lines told, in order.
std::vector<std::string> LinesTold(const std::string& said) {
    std::vector<std::string> lines;
    for (size_t at = said.find(kLine); at != std::string::npos; at = said.find(kLine, at + 1)) {
        const size_t start = at + kLine.size();
        lines.push_back(said.substr(start, said.find('\n', start) - start));
    }
    return lines;
}

TEST(DamagedReplayUnderALongPath, IsToldWholeInTheWindowAndOnStandardErrorBrokenBetweenFolders) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const std::string home = MakeProgramHome("damaged-replay-long-path");
    const std::string replay = MakeDeepReplayPath(home);
    ASSERT_EQ(replay.size(), kPathLength) << replay;
    ASSERT_EQ(replay.find(' '), std::string::npos) << "a path the lines must break inside: " << replay;
    const ProgramChildEnd end =
        RunProgramChildToItsEnd([&](int toParent) { OpenDamagedReplay(home, replay, toParent); });
    const std::string& said = end.said;
    ASSERT_TRUE(WIFEXITED(end.status)) << said;
    EXPECT_EQ(WEXITSTATUS(end.status), 100) << said;
    const std::string detail = replay + kFault;
    ASSERT_GT(detail.size(), 255u);
    EXPECT_NE(said.find(std::string(kMessage) + "\n" + detail + "\n"), std::string::npos)
        << "on standard error, whole: " << said;
    EXPECT_NE(said.find("[dialog shown]\n" + std::string(kMessage) + "\n" + detail + "\n"), std::string::npos)
        << "in the window, whole, every line drawn: " << said;

    // The lines make the detail again, each but the last ending after a "/"
    // of the path or before a space of the words.
    const std::vector<std::string> lines = LinesTold(said);
    ASSERT_GE(lines.size(), 4u) << said;
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        ASSERT_EQ(detail.compare(at, lines[i].size(), lines[i]), 0) << "line " << i << ": " << lines[i];
        at += lines[i].size();
        if (i + 1 == lines.size()) break;
        EXPECT_TRUE(lines[i].back() == '/' || detail[at] == ' ') << "line " << i << " breaks a name: " << lines[i];
        while (at < detail.size() && detail[at] == ' ') at++;
    }
    EXPECT_EQ(at, detail.size()) << "every line told";
}

}  // namespace

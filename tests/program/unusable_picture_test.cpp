// A picture of the data set that the program cannot place stops it, and the
// player is told which picture and whether it is not there or is there but
// damaged. The real start-up runs in a child process under Xvfb on a copy
// of the sample data set (its graphics package copied, the rest linked) in
// which the main screen's picture is taken away or cut short; the error's
// dialog is read off the window and answered.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/dialogs/alert_dialogs.h"
#include "game/core/program.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/windows.h"
#include "platform/user_folders.h"
#include "support/build_folder.h"
#include "support/dialog_on_screen.h"
#include "support/program_child.h"

namespace {

enum class Damage { Removed, CutShort };

struct Case {
    const char* name;
    Damage damage;
    const char* message;  // the dialog's first text
};

const Case kCases[] = {
    {"Missing", Damage::Removed, "Error:  Image file is missing:"},
    {"Damaged", Damage::CutShort, "Error:  Image file is damaged:"},
};

constexpr const char* kPicture = "Main Screen/Main Screen";
constexpr const char* kDialogEnds = "[end of dialog]\n";

// The sample data set in `copy`: its graphics package copied, the rest linked.
void CopyDataSet(const std::string& copy) {
    namespace fs = std::filesystem;
    fs::create_directory(copy);
    for (const fs::directory_entry& item : fs::directory_iterator(BuildFolder())) {
        const fs::path to = copy / item.path().filename();
        if (item.path().filename() == "RU3 Graphics.ru3data")
            fs::copy(item.path(), to, fs::copy_options::recursive);
        else
            fs::create_symlink(item.path(), to);
    }
}

[[noreturn]] void RunProgramWith(const Case& c, const std::string& home, int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, false);
    const std::string data = home + "/data";
    CopyDataSet(data);
    const std::string picture = data + "/RU3 Graphics.ru3data/" + kPicture + ".png";
    if (c.damage == Damage::Removed)
        std::filesystem::remove(picture);
    else
        std::filesystem::resize_file(picture, std::filesystem::file_size(picture) / 2);
    PlatformUserFolders folders = PlatformGetUserFolders();
    folders.executableFolder = data;
    PlatformSetUserFolders(folders);
    PlatformKeepShownFrames(true);
    PlatformSetPresentedFrameHook([](uint32_t) {
        if (!PlatformFrontDialog()) return;
        std::fprintf(stderr, "%s%s", DialogOnScreenReport(ReadFrontDialogOffTheScreen()).c_str(), kDialogEnds);
        PlatformInjectMacKey(kKeyReturn, true);
        PlatformInjectMacKey(kKeyReturn, false);
    });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);  // the error ends it before
}

class UnusablePicture : public testing::TestWithParam<Case> {};

TEST_P(UnusablePicture, IsNamedAndSaidMissingOrDamagedInTheWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const Case& c = GetParam();
    const std::string home = MakeProgramHome(std::string("unusable-picture-") + c.name);
    const ProgramChildEnd end = RunProgramChildToItsEnd([&](int toParent) { RunProgramWith(c, home, toParent); });
    ASSERT_TRUE(WIFEXITED(end.status)) << end.said;
    EXPECT_EQ(WEXITSTATUS(end.status), 1) << end.said;
    const std::string text = std::string(c.message) + "\n" + kPicture + "\n";
    EXPECT_NE(end.said.find("[dialog shown]\n" + text + kDialogEnds), std::string::npos) << end.said;
}

INSTANTIATE_TEST_SUITE_P(MainScreenPicture, UnusablePicture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

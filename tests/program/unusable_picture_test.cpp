// A picture of the data set that the program cannot read stops it, and the
// player is told which picture and whether it is not there or is there but
// damaged: the main screen's picture placed as the program starts, the
// pointer's picture loaded with the interface, and the panel of the
// preferences screen, read as Options opens it. The real start-up runs in a
// child process under Xvfb on a copy of the sample data set (its graphics
// package copied, the rest linked) in which the picture is taken away, cut
// short or filled with garbage; the error's dialog is read off the window
// and answered.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/app/mouse_input.h"
#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/gui/control_gl.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/main_controls.h"
#include "game/screens/preferences.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/windows.h"
#include "platform/user_folders.h"
#include "support/build_folder.h"
#include "support/dialog_on_screen.h"
#include "support/program_child.h"

namespace {

enum class Damage { Removed, CutShort, Garbage };

// Where the program reads the picture: as it starts, or as the player
// clicks Options on the main screen.
enum class ReadAt { StartUp, Options };

struct Case {
    const char* name;
    const char* picture;
    ReadAt readAt;
    Damage damage;
    const char* message;  // the dialog's first text
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr const char* kMissing = "Error:  Image file is missing:";
constexpr const char* kDamaged = "Error:  Image file is damaged:";

const Case kCases[] = {
    {"MainScreenMissing", "Main Screen/Main Screen", ReadAt::StartUp, Damage::Removed, kMissing},
    {"MainScreenCutShort", "Main Screen/Main Screen", ReadAt::StartUp, Damage::CutShort, kDamaged},
    {"CursorMissing", "Cursor", ReadAt::StartUp, Damage::Removed, kMissing},
    {"CursorCutShort", "Cursor", ReadAt::StartUp, Damage::CutShort, kDamaged},
    {"CursorGarbage", "Cursor", ReadAt::StartUp, Damage::Garbage, kDamaged},
    {"DialogMissing", "Interface/Dialog", ReadAt::Options, Damage::Removed, kMissing},
    {"DialogCutShort", "Interface/Dialog", ReadAt::Options, Damage::CutShort, kDamaged},
    {"DialogGarbage", "Interface/Dialog", ReadAt::Options, Damage::Garbage, kDamaged},
};

constexpr const char* kDialogEnds = "[end of dialog]\n";
// The main screen has faded in and takes clicks from this frame on.
constexpr int kMainScreenReady = 3;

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

void DamagePicture(const std::string& picture, Damage damage) {
    namespace fs = std::filesystem;
    const uintmax_t size = fs::file_size(picture);
    switch (damage) {
        case Damage::Removed: fs::remove(picture); break;
        case Damage::CutShort: fs::resize_file(picture, size / 2); break;
        case Damage::Garbage: {
            std::ofstream garbage(picture, std::ios::binary | std::ios::trunc);
            for (uintmax_t i = 0; i < size; i++) garbage.put(char((i * 151 + 7) & 0xFF));
            break;
        }
    }
}

// Clicks Options once the main screen is ready, with the player's hands:
// the mouse moved onto the button, pressed in one frame, let go in the next.
void ClickOptionsOnTheMainScreen() {
    static int mainFrames = 0;
    if (GetCurrentScreen() != &mainSCREEN) return;
    const int frame = mainFrames++;
    if (frame == kMainScreenReady) {
        SetGameMouse(CentreOf(mainButton[4].rect));
        PlatformInjectMouseButton(true);
    } else if (frame == kMainScreenReady + 1) {
        PlatformInjectMouseButton(false);
    }
}

[[noreturn]] void RunProgramWith(const Case& c, const std::string& home, int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, false);
    PREFS.enhancedFPS = 0;  // the main screen takes input every frame, as a click needs
    SavePreferences();
    const std::string data = home + "/data";
    CopyDataSet(data);
    DamagePicture(data + "/RU3 Graphics.ru3data/" + c.picture + ".png", c.damage);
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
    if (c.readAt == ReadAt::Options) SetScreenFrameHook(ClickOptionsOnTheMainScreen);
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
    const std::string text = std::string(c.message) + "\n" + c.picture + "\n";
    EXPECT_NE(end.said.find("[dialog shown]\n" + text + kDialogEnds), std::string::npos) << end.said;
    EXPECT_EQ(Occurrences(end.said, "[dialog shown]\n"), 1u) << "one picture, one dialog: " << end.said;
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnusablePicture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

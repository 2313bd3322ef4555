// A picture of the data set that the program cannot read is never left out
// in silence. One it cannot do without stops it, and the player is told
// which picture and whether it is not there or is there but damaged: the
// main screen's picture placed as the program starts, the pointer's picture
// loaded with the interface, the panel of the preferences screen, read as
// Options opens it, and, as a game starts in a room (--level), the masks of
// the pieces and a piece set's picture. A custom level set's piece set
// picture is told the same way, but stops only the game: the main screen
// stays. A picture the program goes on without (the sky's, an alpha
// picture) is said once on standard error with its path, and the game plays
// on; an alpha picture that is not there is no fault and is not said. The
// real start-up runs in a child process under Xvfb on a copy of the sample
// data set (the packages it changes copied, the rest linked) in which the
// picture is taken away, cut short or filled with garbage; the error's
// dialog is read off the window and answered.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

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

// What the report stops: the program, or only the game (the main screen
// stays).
enum class Stops { Program, Game };

struct Case {
    const char* name;
    const char* picture;  // its file in the data set
    const char* shown;    // its name in the dialog
    ReadAt readAt;
    Damage damage;
    const char* message;  // the dialog's first text
    const char* level = nullptr;  // a room the game starts in at once, as --level asks
    // Files of the data set left out, so that the picture is the one read.
    std::vector<const char*> hidden = {};
    Stops stops = Stops::Program;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr const char* kMissing = "Error:  Image file is missing:";
constexpr const char* kDamaged = "Error:  Image file is damaged:";

constexpr const char* kRoom = "Courtyard";
constexpr const char* kPieceSet = "RU3 Levels.ru3levels/Piece Sets/Basic Assembly.png";
constexpr const char* kPieceMasks = "RU3 Levels.ru3levels/Piece Masks (indexed).png";
// "Test Room" of the custom set "Sample" reads the set's own "Basic
// Assembly" where the built-in package has none of that name.
constexpr const char* kCustomRoom = "Test Room";
constexpr const char* kCustomPieceSet = "RU3 Custom Levels/Sample.ru3levels/Piece Sets/Basic Assembly.png";
constexpr const char* kCustomPieceSetShown = "Sample.ru3levels/Piece Sets/Basic Assembly.png";
const std::vector<const char*> kOnlyTheSetsPieceSet = {"RU3 Levels.ru3levels/Piece Sets/Basic Assembly.plist"};

const Case kCases[] = {
    {"MainScreenMissing", "RU3 Graphics.ru3data/Main Screen/Main Screen.png", "Main Screen/Main Screen",
     ReadAt::StartUp, Damage::Removed, kMissing},
    {"MainScreenCutShort", "RU3 Graphics.ru3data/Main Screen/Main Screen.png", "Main Screen/Main Screen",
     ReadAt::StartUp, Damage::CutShort, kDamaged},
    {"CursorMissing", "RU3 Graphics.ru3data/Cursor.png", "Cursor", ReadAt::StartUp, Damage::Removed, kMissing},
    {"CursorCutShort", "RU3 Graphics.ru3data/Cursor.png", "Cursor", ReadAt::StartUp, Damage::CutShort, kDamaged},
    {"CursorGarbage", "RU3 Graphics.ru3data/Cursor.png", "Cursor", ReadAt::StartUp, Damage::Garbage, kDamaged},
    {"DialogMissing", "RU3 Graphics.ru3data/Interface/Dialog.png", "Interface/Dialog", ReadAt::Options,
     Damage::Removed, kMissing},
    {"DialogCutShort", "RU3 Graphics.ru3data/Interface/Dialog.png", "Interface/Dialog", ReadAt::Options,
     Damage::CutShort, kDamaged},
    {"DialogGarbage", "RU3 Graphics.ru3data/Interface/Dialog.png", "Interface/Dialog", ReadAt::Options,
     Damage::Garbage, kDamaged},
    {"PieceSetMissing", kPieceSet, kPieceSet, ReadAt::StartUp, Damage::Removed, kMissing, kRoom},
    {"PieceSetCutShort", kPieceSet, kPieceSet, ReadAt::StartUp, Damage::CutShort, kDamaged, kRoom},
    {"PieceSetGarbage", kPieceSet, kPieceSet, ReadAt::StartUp, Damage::Garbage, kDamaged, kRoom},
    {"PieceMasksMissing", kPieceMasks, kPieceMasks, ReadAt::StartUp, Damage::Removed, kMissing, kRoom},
    {"PieceMasksCutShort", kPieceMasks, kPieceMasks, ReadAt::StartUp, Damage::CutShort, kDamaged, kRoom},
    {"PieceMasksGarbage", kPieceMasks, kPieceMasks, ReadAt::StartUp, Damage::Garbage, kDamaged, kRoom},
    {"CustomPieceSetMissing", kCustomPieceSet, kCustomPieceSetShown, ReadAt::StartUp, Damage::Removed, kMissing,
     kCustomRoom, kOnlyTheSetsPieceSet, Stops::Game},
    {"CustomPieceSetGarbage", kCustomPieceSet, kCustomPieceSetShown, ReadAt::StartUp, Damage::Garbage, kDamaged,
     kCustomRoom, kOnlyTheSetsPieceSet, Stops::Game},
};

constexpr const char* kDialogEnds = "[end of dialog]\n";
// The main screen has faded in and takes clicks from this frame on.
constexpr int kMainScreenReady = 3;

// The first item of a path within the data set: the package holding it.
std::string PackageOf(const std::string& item) { return item.substr(0, item.find('/')); }

// The sample data set in `copy`: the packages of the given items copied
// (so that they can be changed), the rest linked.
void CopyDataSet(const std::string& copy, const std::set<std::string>& changedPackages) {
    namespace fs = std::filesystem;
    fs::create_directory(copy);
    for (const fs::directory_entry& item : fs::directory_iterator(BuildFolder())) {
        const fs::path to = copy / item.path().filename();
        if (changedPackages.count(item.path().filename().string()))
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

// In the child: the program reads a copy of the data set in the home, with
// the picture damaged and the hidden files left out.
void DamageTheDataSet(const std::string& home, const std::string& picture, Damage damage,
                      const std::vector<const char*>& hidden) {
    std::set<std::string> changed = {PackageOf(picture)};
    for (const char* item : hidden) changed.insert(PackageOf(item));
    const std::string data = home + "/data";
    CopyDataSet(data, changed);
    DamagePicture(data + "/" + picture, damage);
    for (const char* item : hidden) std::filesystem::remove(data + "/" + item);
    PlatformUserFolders folders = PlatformGetUserFolders();
    folders.executableFolder = data;
    PlatformSetUserFolders(folders);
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

// Frames of the game in the room before a run that plays on ends.
constexpr int kGameFrames = 30;

// A run that starts in a room ends itself (with the signal a logout sends)
// where it went on: once the game has played a while, or once a dialog has
// been read and answered and the main screen has shown a few frames.
bool dialogAnswered = false;

void EndTheRunWhereItWentOn() {
    static int gameFrames = 0, mainFrames = 0;
    if (GetCurrentScreen() == &gameSCREEN && ++gameFrames == kGameFrames) {
        std::fprintf(stderr, "[the game played]\n");
        kill(getpid(), SIGTERM);
    }
    if (dialogAnswered && GetCurrentScreen() == &mainSCREEN && ++mainFrames == 5) kill(getpid(), SIGTERM);
}

[[noreturn]] void RunProgramWith(const Case& c, const std::string& home, int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, false);
    PREFS.enhancedFPS = 0;  // the main screen takes input every frame, as a click needs
    SavePreferences();
    DamageTheDataSet(home, c.picture, c.damage, c.hidden);
    if (c.level) StartProgramInLevel(c.level);
    ReadAndAnswerEachDialog([](const DialogOnScreen& dialog) {
        std::fprintf(stderr, "%s%s[%d pixels shown around the dialog]\n", DialogOnScreenReport(dialog).c_str(),
                     kDialogEnds, PixelsShownAroundFrontDialog());
        dialogAnswered = true;
    });
    if (c.readAt == ReadAt::Options)
        SetScreenFrameHook(ClickOptionsOnTheMainScreen);
    else if (c.level)
        SetScreenFrameHook(EndTheRunWhereItWentOn);
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);  // the error or the signal ends it before
}

class UnusablePicture : public testing::TestWithParam<Case> {};

TEST_P(UnusablePicture, IsNamedAndSaidMissingOrDamagedInTheWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const Case& c = GetParam();
    const std::string home = MakeProgramHome(std::string("unusable-picture-") + c.name);
    const ProgramChildEnd end = RunProgramChildToItsEnd([&](int toParent) { RunProgramWith(c, home, toParent); });
    ASSERT_TRUE(WIFEXITED(end.status)) << end.said;
    if (c.stops == Stops::Program)
        EXPECT_EQ(WEXITSTATUS(end.status), 1) << end.said;
    else
        EXPECT_EQ(WEXITSTATUS(end.status), 0) << "the main screen stayed: " << end.said;
    EXPECT_EQ(end.said.find("[the game played]"), std::string::npos) << "the room was entered: " << end.said;
    const std::string text = std::string(c.message) + "\n" + c.shown + "\n";
    EXPECT_NE(end.said.find("[dialog shown]\n" + text + kDialogEnds), std::string::npos) << end.said;
    EXPECT_EQ(Occurrences(end.said, "[dialog shown]\n"), 1u) << "one picture, one dialog: " << end.said;
    // Told before the main screen has laid out its controls, the dialog
    // stands alone on a black window: none of them is drawn unplaced.
    if (c.readAt == ReadAt::StartUp && !c.level) {
        EXPECT_NE(end.said.find(kDialogEnds + std::string("[0 pixels shown around the dialog]\n")), std::string::npos)
            << end.said;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnusablePicture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A picture the game plays on without, in the room it starts in.
struct GoneWithoutCase {
    const char* name;
    const char* picture;  // its file in the data set
    Damage damage;
    const char* said;  // why it cannot be used; none for a picture that may be left out
};

void PrintTo(const GoneWithoutCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kNoSuchFile = "there is no such file";
constexpr const char* kNotAPicture = "it is not a PNG picture, or it is damaged";
const GoneWithoutCase kGoneWithoutCases[] = {
    {"PieceSetAlphaGarbage", "RU3 Levels.ru3levels/Piece Sets/Basic Assembly (alpha).png", Damage::Garbage,
     kNotAPicture},
    {"PieceSetAlphaMissing", "RU3 Levels.ru3levels/Piece Sets/Basic Assembly (alpha).png", Damage::Removed,
     nullptr},
    {"SkyDayMissing", "RU3 Levels.ru3levels/Sky Maps/Castle Sky.png", Damage::Removed, kNoSuchFile},
    {"SkySunsetCutShort", "RU3 Levels.ru3levels/Sky Maps/Castle Sky (sunset).png", Damage::CutShort,
     kNotAPicture},
    {"SkyNightAlphaGarbage", "RU3 Levels.ru3levels/Sky Maps/Castle Sky (night) (alpha).png", Damage::Garbage,
     kNotAPicture},
};

class PictureGoneWithout : public testing::TestWithParam<GoneWithoutCase> {};

TEST_P(PictureGoneWithout, IsSaidOnceOnStandardErrorAndTheGamePlaysOn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const GoneWithoutCase& c = GetParam();
    const std::string home = MakeProgramHome(std::string("picture-gone-without-") + c.name);
    const ProgramChildEnd end = RunProgramChildToItsEnd([&](int toParent) {
        dup2(toParent, STDERR_FILENO);
        close(toParent);
        PrepareProgramChild(home, false);
        DamageTheDataSet(home, c.picture, c.damage, {});
        StartProgramInLevel(kRoom);
        SetScreenFrameHook(EndTheRunWhereItWentOn);
        InstallAlertPresenter();
        std::_Exit(RunProgram() == 0 ? 100 : 101);  // the signal ends it before
    });
    ASSERT_TRUE(WIFEXITED(end.status)) << end.said;
    EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.said;
    EXPECT_NE(end.said.find("[the game played]\n"), std::string::npos) << end.said;
    EXPECT_EQ(end.said.find("[dialog"), std::string::npos) << "nothing in the window: " << end.said;
    const std::string path = home + "/data/" + c.picture;
    if (c.said) {
        const std::string word = "The file \"" + path + "\" cannot be used: " + c.said + ".\n";
        EXPECT_EQ(Occurrences(end.said, word), 1u) << end.said;
    }
    EXPECT_EQ(Occurrences(end.said, path), c.said ? 1u : 0u) << "said once, or not at all: " << end.said;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureGoneWithout, testing::ValuesIn(kGoneWithoutCases),
                         [](const testing::TestParamInfo<GoneWithoutCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

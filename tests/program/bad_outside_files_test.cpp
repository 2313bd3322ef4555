// Bad outside files said plainly. Each case puts something that cannot be
// used in place of a file or folder the program reads as it starts (a FIFO,
// a folder, a symbolic-link loop, a damaged file, a file where the folder of
// the heroes, the replays or the custom level sets belongs; also a custom
// level set's piece set, read when a level of the set is started from the
// command line) and runs the real start-up in a child process under Xvfb.
// The program says once on standard error which item it is and what is
// wrong, and goes on (to its main screen, or a first start's question; past
// an alert in its window where the player is told too, as of preferences
// kept aside or a folder of custom sets that cannot be used, both met
// before the window opens), where the child ends itself with the signal a
// logout sends; only without its data folder does it stop at once, after
// showing why in a window of its own (its own window is not open yet).
#include <gtest/gtest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/dialogs/alert_dialogs.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "engine/app/main_prefs.h"
#include "engine/text/strings.h"
#include "platform/app_events.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/windows.h"
#include "platform/user_folders.h"
#include "support/dialog_on_screen.h"
#include "support/program_child.h"
#include "support/words_shown.h"

namespace {
enum class Place {
    Data,    // in the program's data set (the executable's folder)
    Home,    // in the program's data folder in the home
    Replay,  // a replay named on the command line, in the home
};

enum class Impostor { Fifo, Folder, LinkLoop, Unreadable, Damaged, File };

struct Case {
    const char* name;
    Place place;
    const char* item;  // the item's path within its place
    Impostor impostor;
    const char* words;  // what the report says is wrong
    bool films;         // the films are shown
    bool fatal;         // the program cannot go on
    // A level started from the command line, as --level starts it.
    const char* level = nullptr;
    // Items of the data set left out, so that the item is the one read.
    std::vector<const char*> hidden = {};
    // The beginning of the alert's message that the player reads in the
    // window (and answers with Return); none when nothing is shown there.
    const char* alert = nullptr;
};

constexpr const char* kNotAFile = "not a file";
constexpr const char* kLoop = "its symbolic links lead round in a loop";
constexpr const char* kFileForFolder = "a file, not a folder";
constexpr const char* kPreferencesAlert = "The preferences file cannot be used: ";

// Each group is a suite of its own, so that ctest runs them side by side:
// every case starts the whole program (the software GL, the sounds, the
// films), a few seconds each.
const Case kReplayCases[] = {
    {"ReplayFifo", Place::Replay, "Game.ru3replay", Impostor::Fifo, kNotAFile, false, false},
    {"ReplayFolder", Place::Replay, "Game.ru3replay", Impostor::Folder, kNotAFile, false, false},
    {"ReplayLinkLoop", Place::Replay, "Game.ru3replay", Impostor::LinkLoop, kLoop, false, false},
    {"ReplayUnreadable", Place::Replay, "Game.ru3replay", Impostor::Unreadable, "permission denied", false,
     false},
};

const Case kSoundCases[] = {
    {"MusicFifo", Place::Data, "RU3 Audio.ru3data/Music/Title.ogg", Impostor::Fifo, kNotAFile, true, false},
    {"SoundFolder", Place::Data, "RU3 Audio.ru3data/Sounds/Interface/Button.ogg", Impostor::Folder, kNotAFile,
     false, false},
    {"SoundDamaged", Place::Data, "RU3 Audio.ru3data/Sounds/Interface/Button.ogg", Impostor::Damaged,
     "it is not an Ogg Vorbis sound, or it is damaged", false, false},
    {"FilmDamaged", Place::Data, "RU3 Audio.ru3data/Music/LKSP_logo.ogv", Impostor::Damaged,
     "it holds no Ogg pictures or sound", true, false},
};

const Case kResourceCases[] = {
    {"FontLinkLoop", Place::Data, "Resources/Fonts/Gill Sans Bold.ttf", Impostor::LinkLoop, kLoop, false,
     false},
    {"ResourceFileFifo", Place::Data, "Resources/Duravu to Vantrel.rsrc", Impostor::Fifo, kNotAFile, false,
     false},
    {"LayoutLinkLoop", Place::Data, "Resources/Layouts/Torches.plist", Impostor::LinkLoop, kLoop, false,
     false},
};

const Case kPreferencesCases[] = {
    {"PreferencesFifo", Place::Home, "RU3 Prefs.plist", Impostor::Fifo, kNotAFile, false, false, nullptr, {},
     kPreferencesAlert},
    {"PreferencesFolder", Place::Home, "RU3 Prefs.plist", Impostor::Folder, kNotAFile, false, false, nullptr, {},
     kPreferencesAlert},
    {"PreferencesLinkLoop", Place::Home, "RU3 Prefs.plist", Impostor::LinkLoop, kLoop, false, false, nullptr, {},
     kPreferencesAlert},
};

const Case kGameFolderCases[] = {
    {"HeroesFolderIsAFile", Place::Home, "RU3 Heroes", Impostor::File, kFileForFolder, false, false, nullptr, {},
     "The \"RU3 Heroes\" folder cannot be used: no hero can be listed or saved."},
    {"ReplaysFolderIsAFile", Place::Home, "RU3 Replays", Impostor::File, kFileForFolder, false, false, nullptr, {},
     "The \"RU3 Replays\" folder cannot be used: no replay can be listed or recorded."},
    // Told as the program starts, before its window opens; the data set's
    // own folder of custom sets, beside the program, would be used instead.
    {"CustomLevelsFolderIsAFile", Place::Home, "RU3 Custom Levels", Impostor::File, kFileForFolder, false, false,
     nullptr, {"RU3 Custom Levels"},
     "The \"RU3 Custom Levels\" folder cannot be used: no custom level set can be listed or played."},
    {"DataFolderIsAFile", Place::Home, "", Impostor::File, kFileForFolder, false, true},
};

// A level of a custom set started at once: the set's own piece set is read
// where the built-in package has none of that name. The game ends at once
// and the main screen stays.
constexpr const char* kCustomPieceSet = "RU3 Custom Levels/Sample.ru3levels/Piece Sets/Basic Stamps.plist";
const std::vector<const char*> kOnlyTheSetsPieceSet = {"RU3 Levels.ru3levels/Piece Sets/Basic Stamps.plist"};
const Case kCustomSetCases[] = {
    {"CustomPieceSetFifo", Place::Data, kCustomPieceSet, Impostor::Fifo, kNotAFile, false, false, "Test Room",
     kOnlyTheSetsPieceSet},
    {"CustomPieceSetFolder", Place::Data, kCustomPieceSet, Impostor::Folder, kNotAFile, false, false, "Test Room",
     kOnlyTheSetsPieceSet},
    {"CustomPieceSetLinkLoop", Place::Data, kCustomPieceSet, Impostor::LinkLoop, kLoop, false, false, "Test Room",
     kOnlyTheSetsPieceSet},
    {"CustomPieceSetUnreadable", Place::Data, kCustomPieceSet, Impostor::Unreadable, "permission denied", false,
     false, "Test Room", kOnlyTheSetsPieceSet},
};

bool MakeImpostor(const std::string& path, Impostor impostor) {
    switch (impostor) {
        case Impostor::Fifo:
            return mkfifo(path.c_str(), 0600) == 0;
        case Impostor::Folder:
            return mkdir(path.c_str(), 0700) == 0;
        case Impostor::LinkLoop:
            return symlink((path + " again").c_str(), path.c_str()) == 0 &&
                   symlink(path.c_str(), (path + " again").c_str()) == 0;
        case Impostor::Unreadable:
            return MakeImpostor(path, Impostor::File) && chmod(path.c_str(), 0) == 0;
        case Impostor::Damaged:
        case Impostor::File: {
            FILE* file = std::fopen(path.c_str(), "w");
            return file && std::fputs("These are not the bytes this file should hold.\n", file) >= 0 &&
                   std::fclose(file) == 0;
        }
    }
    return false;
}

// A copy of the data set made of links, in which the folders on the way to
// `item` are real ones, so that the item can be replaced or left out without
// touching the set; the item itself is left out. Called again for another
// item, it makes that one's folders real too.
void MirrorDataSet(const std::string& data, const std::string& mirror, const std::string& item) {
    std::string from = data, to = mirror, rest = item;
    for (;;) {
        struct stat made {};
        if (lstat(to.c_str(), &made) != 0 || S_ISLNK(made.st_mode)) {
            unlink(to.c_str());
            mkdir(to.c_str(), 0700);
            if (DIR* folder = opendir(from.c_str())) {
                while (dirent* entry = readdir(folder)) {
                    const std::string name = entry->d_name;
                    if (name != "." && name != "..")
                        (void)!symlink((from + "/" + name).c_str(), (to + "/" + name).c_str());
                }
                closedir(folder);
            }
        }
        const size_t slash = rest.find('/');
        const std::string next = rest.substr(0, slash);
        from += "/" + next;
        to += "/" + next;
        if (slash == std::string::npos) break;
        rest = rest.substr(slash + 1);
    }
    unlink(to.c_str());
}

constexpr const char* kDialogEnds = "[end of dialog]\n";

// The child: the case's impostor in place, then the program as its
// executable runs it, until the main screen has shown a few frames. Each
// dialog its window shows is read off the frame (when the case expects one),
// told, and answered with Return.
[[noreturn]] void RunProgramWith(const Case& c, const std::string& home, const std::string& item,
                                 int errors) {
    dup2(errors, STDERR_FILENO);
    close(errors);
    PrepareProgramChild(home, c.films);
    if (c.place == Place::Data || !c.hidden.empty()) {
        PlatformUserFolders folders = PlatformGetUserFolders();
        if (c.place == Place::Data) MirrorDataSet(folders.executableFolder, home + "/data", c.item);
        for (const char* hidden : c.hidden) MirrorDataSet(folders.executableFolder, home + "/data", hidden);
        folders.executableFolder = home + "/data";
        PlatformSetUserFolders(folders);
    }
    if (c.place == Place::Home) {
        // The preferences just saved, and the data folder itself when it is the item.
        std::remove(mainPREFS.FilePath().c_str());
        if (item == ProgramDataFolder(home)) rmdir(item.c_str());
    }
    if (!MakeImpostor(item, c.impostor)) std::_Exit(103);
    // Shown frames are kept (for reading a dialog off them) only where a
    // dialog is expected, and only until it is read: keeping every frame
    // slows the run.
    if (c.alert) PlatformKeepShownFrames(true);
    if (c.place == Place::Replay) PlatformPostOpenDocuments({item});
    if (c.level) {
        CToPStr(c.level, gotoLevelNAME);
        startLevelREQUESTED = 1;
    }
    // The films and the title each end on a key; a first start (no
    // preferences to read) may wait elsewhere, and is ended there.
    PlatformSetPresentedFrameHook([](uint32_t) {
        static WindowRef answered = nullptr;
        if (WindowRef dialog = PlatformFrontDialog()) {
            if (dialog == answered) return;
            answered = dialog;
            std::fprintf(stderr, "%s%s", DialogOnScreenReport(ReadFrontDialogOffTheScreen()).c_str(), kDialogEnds);
            PlatformKeepShownFrames(false);  // read: the rest of the run keeps none
            PlatformInjectMacKey(kKeyReturn, true);
            PlatformInjectMacKey(kKeyReturn, false);
            return;
        }
        static int presented = 0;
        if (++presented == 300) kill(getpid(), SIGTERM);
        if (presented % 20 != 0 || GetCurrentScreen() == &mainSCREEN) return;
        PlatformInjectMacKey(kKeyA, true);
        PlatformInjectMacKey(kKeyA, false);
    });
    SetScreenFrameHook([] {
        static int mainFrames = 0;
        if (GetCurrentScreen() == &mainSCREEN && ++mainFrames == 5) kill(getpid(), SIGTERM);
    });
    InstallAlertPresenter();
    std::_Exit(RunProgram() == 0 ? 100 : 101);  // the signal ends it before, or a fatal error
}

// The reports of the dialogs the child read off its window, each from
// "[dialog" to kDialogEnds, taken out of what it said.
std::vector<std::string> TakeDialogReports(std::string* said) {
    std::vector<std::string> reports;
    for (size_t at = said->find("[dialog"); at != std::string::npos; at = said->find("[dialog", at)) {
        const size_t end = said->find(kDialogEnds, at);
        const size_t length = end == std::string::npos ? std::string::npos : end - at + std::strlen(kDialogEnds);
        reports.push_back(said->substr(at, length));
        said->erase(at, length);
    }
    return reports;
}

class BadOutsideFiles : public testing::TestWithParam<Case> {};

TEST_P(BadOutsideFiles, AreReportedOnceByPathAndTheProgramGoesOn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const Case& c = GetParam();
    if (c.impostor == Impostor::Unreadable && geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const std::string home = MakeProgramHome(std::string("bad-file-") + c.name);
    const std::string item = c.place == Place::Data     ? home + "/data/" + c.item
                             : c.place == Place::Replay ? home + "/" + c.item
                             : *c.item                  ? ProgramDataFolder(home) + "/" + c.item
                                                        : ProgramDataFolder(home);
    const ProgramChildEnd end =
        RunProgramChildToItsEnd([&](int toParent) { RunProgramWith(c, home, item, toParent); });
    std::string said = end.said;
    const std::vector<std::string> dialogs = TakeDialogReports(&said);
    ASSERT_TRUE(WIFEXITED(end.status)) << end.said;
    if (c.alert) {
        ASSERT_EQ(dialogs.size(), 1u) << "one dialog in the window: " << end.said;
        EXPECT_EQ(dialogs[0].rfind(std::string("[dialog shown]\n") + c.alert, 0), 0u)
            << "the alert read off the window: " << dialogs[0];
        EXPECT_NE(dialogs[0].find(c.words), std::string::npos) << dialogs[0];
    } else if (!c.fatal) {  // (the fatal error's window of its own: BadDataFolder)
        EXPECT_TRUE(dialogs.empty()) << end.said;
    }
    if (c.fatal)
        EXPECT_NE(WEXITSTATUS(end.status), 0) << said;
    else
        EXPECT_EQ(WEXITSTATUS(end.status), 0) << said;
    EXPECT_EQ(Occurrences(said, item), 1u) << said;
    EXPECT_NE(said.find(c.words), std::string::npos) << said;
    EXPECT_EQ(said.find("damaged preferences"), std::string::npos) << said;
    EXPECT_EQ(said.find("preferences file is damaged"), std::string::npos) << said;
}

// The program's error, met before its window opens, is drawn in a window
// of its own (the dialog's light grey fills most of it), and the program
// ends once it is answered.
TEST(BadDataFolder, IsShownInAWindowOfItsOwnAndEndsTheProgram) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const std::string home = MakeProgramHome("bad-data-folder-window");
    const std::string item = ProgramDataFolder(home);
    const ProgramChildEnd end = RunProgramChildToItsEnd([&](int toParent) {
        dup2(toParent, STDERR_FILENO);
        close(toParent);
        PrepareProgramChild(home, false);
        std::remove(mainPREFS.FilePath().c_str());
        rmdir(item.c_str());
        if (!MakeImpostor(item, Impostor::File)) std::_Exit(103);
        InstallAlertPresenter();
        PlatformKeepShownFrames(true);
        PlatformSetPresentedFrameHook([](uint32_t) {
            if (!PlatformFrontDialog()) return;
            const ShownFrame& frame = PlatformLastShownFrame();
            const Rect whole{0, 0, int16_t(frame.height), int16_t(frame.width)};
            const int grey = CountShown(frame, whole, ShownColour{0xE8, 0xE8, 0xE8}, 8);
            std::fprintf(stderr, "[a window of %d x %d, %d%% dialog grey]\n", frame.width, frame.height,
                         100 * grey / std::max(1, frame.width * frame.height));
            PlatformInjectMacKey(kKeyReturn, true);
            PlatformInjectMacKey(kKeyReturn, false);
        });
        std::_Exit(RunProgram() == 0 ? 100 : 101);
    });
    const std::string& said = end.said;
    ASSERT_TRUE(WIFEXITED(end.status)) << said;
    EXPECT_NE(WEXITSTATUS(end.status), 0) << said;
    EXPECT_NE(said.find("Couldn't create the game's data folder.\n" + item + ": " + kFileForFolder), std::string::npos)
        << said;
    const size_t shown = said.find("[a window of ");
    ASSERT_NE(shown, std::string::npos) << "no window showed the error: " << said;
    int width = 0, height = 0, percent = 0;
    ASSERT_EQ(std::sscanf(said.c_str() + shown, "[a window of %d x %d, %d%%", &width, &height, &percent), 3);
    EXPECT_EQ(width, 362) << "the dialog and its frame";
    EXPECT_GE(height, 122);
    EXPECT_GT(percent, 50) << said;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Replays, BadOutsideFiles, testing::ValuesIn(kReplayCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Sounds, BadOutsideFiles, testing::ValuesIn(kSoundCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Resources, BadOutsideFiles, testing::ValuesIn(kResourceCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Preferences, BadOutsideFiles, testing::ValuesIn(kPreferencesCases), CaseName);
INSTANTIATE_TEST_SUITE_P(GameFolders, BadOutsideFiles, testing::ValuesIn(kGameFolderCases), CaseName);
INSTANTIATE_TEST_SUITE_P(CustomLevelSets, BadOutsideFiles, testing::ValuesIn(kCustomSetCases), CaseName);
}  // namespace

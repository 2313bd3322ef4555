/*
 * Checks how the main preferences are saved, loaded and edited in their dialogs, against real
 * files in a temporary home folder. The settings live in the globals mainPREFS, audioPREFS and
 * windowSIZE, while a PlistTag tree carries the game's own keys in and out of the same file. The
 * file tests change the globals, call Save or Load, and compare the result code, the globals and
 * the bytes on disk. The dialog tests queue scripted steps before they open a dialog, because the
 * dialog plays them while it runs. Since the globals outlive a test, the fixtures put the
 * preference values back afterwards.
 */
#include "engine/app/main_prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/audio_prefs.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/toolkit/window_screen.h"
#include "support/fatal_error.h"
#include "support/file_size_limit.h"
#include "support/headless_dialogs.h"
#include "support/temporary_home.h"

namespace {

// Gives each test preferences with a file name but no file yet, and restores the three preference
// globals afterwards. TemporaryHome must be set up first and torn down last, because the paths are
// built from its dataHome.
class MainPrefsTest : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        savedName[0] = APPL.name[0];
        APPL.SetName("Duravu to Vantrel", "");
        savedPrefs = mainPREFS;
        savedAudio = audioPREFS;
        savedWindowSize = windowSIZE;
        // The copies above must be taken before this reset. The file name has to be set again
        // after it, since Save and Load end in a fatal error without one.
        mainPREFS = MainPrefs{};
        mainPREFS.SetFileName("RU3 Prefs");
    }
    void TearDown() override {
        tree.DeleteChildren();
        mainPREFS = savedPrefs;
        audioPREFS = savedAudio;
        windowSIZE = savedWindowSize;
        TemporaryHome::TearDown();
    }

    // Spelled out from the application name and the file name rather than taken from FilePath, so
    // the tests also check where the file is put.
    std::string PrefsPath() const { return dataHome + "/Duravu to Vantrel/RU3 Prefs.plist"; }
    std::string FileText() const {
        std::ifstream in(PrefsPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const std::string& text) {
        std::ofstream(mainPREFS.FilePath(), std::ios::binary) << text;  // makes the folder
    }

    PlistTag tree;
    Str31 savedName{};
    MainPrefs savedPrefs;
    AudioPrefs savedAudio;
    Point savedWindowSize{};
};

// With no file, Load returns -3 and sets the mode fields to their defaults, but leaves windowSIZE
// and the tree alone. A Point lists the vertical part first, so {600, 800} is 600 high and 800
// wide.
TEST_F(MainPrefsTest, MissingFileGivesTheDefaultsAndKeepsTheWindowSize) {
    windowSIZE = Point{600, 800};
    EXPECT_EQ(mainPREFS.Load(&tree), -3);
    EXPECT_EQ(mainPREFS.monitorMode, 1);
    EXPECT_EQ(mainPREFS.fullScreen, 1);
    EXPECT_EQ(mainPREFS.graphics2DMode, 1);
    EXPECT_EQ(windowSIZE, (Point{600, 800}));
    EXPECT_EQ(tree.NumChildren(), 0);
}

TEST_F(MainPrefsTest, SaveThenLoadRestoresEveryKeyAndTheGameKeys) {
    mainPREFS.monitorMode = 3;
    mainPREFS.fullScreen = 0;
    mainPREFS.graphics2DMode = 0;
    windowSIZE = Point{720, 960};
    audioPREFS.soundOn = 0;
    audioPREFS.musicVol = 77;
    audioPREFS.sampSize = 8;
    audioPREFS.stereo = 0;
    audioPREFS.numChans = 4;
    tree.SetString("Hero", "Ada");
    ASSERT_EQ(mainPREFS.Save(&tree), 0);
    EXPECT_NE(FileText().find("Sample Rate"), std::string::npos);
    EXPECT_EQ(FileText().find("Online Prefs"), std::string::npos);

    // Everything saved is wiped before loading, so the values checked below can only have come
    // from the file. A fresh tree is used for the same reason: "Hero" must not be found left over
    // from the save.
    mainPREFS = MainPrefs{};
    mainPREFS.SetFileName("RU3 Prefs");
    windowSIZE = Point{};
    audioPREFS = AudioPrefs{};
    PlistTag loaded;
    ASSERT_EQ(mainPREFS.Load(&loaded), 0);
    EXPECT_EQ(mainPREFS.monitorMode, 3);
    EXPECT_EQ(mainPREFS.fullScreen, 0);
    EXPECT_EQ(mainPREFS.graphics2DMode, 0);
    EXPECT_EQ(windowSIZE, (Point{720, 960}));
    EXPECT_EQ(audioPREFS.soundOn, 0);
    EXPECT_EQ(audioPREFS.musicVol, 77);
    EXPECT_EQ(audioPREFS.numChans, 4);
    EXPECT_EQ(audioPREFS.sampRate, 0xAC440000u);
    EXPECT_EQ(audioPREFS.outputFormat, 0) << "mono 8-bit, derived when loaded";
    std::string hero;
    loaded.GetString("Hero", &hero, 0);
    EXPECT_EQ(hero, "Ada");
    loaded.DeleteChildren();
}

// Only the keys present in the file are applied. The window size dictionary has H but no V, so
// {480, 640} becomes {480, 800}: the width is replaced and the height stays.
TEST_F(MainPrefsTest, MissingKeysKeepTheirValues) {
    PlistTag partial;
    partial.SetBoolean("Full Screen", 0);
    partial.NewDictionary("Window Size")->SetShort("H", 800);
    TextBuffer text;
    partial.SaveBuffer(&text);
    partial.DeleteChildren();
    // The buffer's length is passed explicitly, so the text needs no terminating zero.
    WriteFile(std::string(reinterpret_cast<const char*>(text.Start()), size_t(text.DataSize())));
    mainPREFS.fullScreen = 1;
    // The default for this field is 1, so a 5 that survives shows that Load neither changed nor
    // reset it.
    mainPREFS.graphics2DMode = 5;
    windowSIZE = Point{480, 640};
    ASSERT_EQ(mainPREFS.Load(&tree), 0) << FileText();
    EXPECT_EQ(mainPREFS.fullScreen, 0);
    EXPECT_EQ(mainPREFS.graphics2DMode, 5);
    EXPECT_EQ(windowSIZE, (Point{480, 800}));
}

// A damaged file gives the defaults and is kept aside, whole, where the
// next save cannot reach it; a second one finds the first copy's name taken.
// A missing file is no damage.
TEST_F(MainPrefsTest, DamagedFileGivesTheDefaultsAndIsKeptAside) {
    PlistTag full;
    full.SetBoolean("Full Screen", 0);
    // A real save supplies the text that is cut in half below, so the first damaged file begins as
    // a valid one and then breaks off. The second was never a property list at all.
    ASSERT_EQ(mainPREFS.Save(&full), 0);
    full.DeleteChildren();
    const std::string text = FileText();
    const std::string folder = dataHome + "/Duravu to Vantrel/";
    const std::string damaged[] = {text.substr(0, text.size() / 2), "not a property list"};
    const std::string copies[] = {folder + "RU3 Prefs (damaged).plist", folder + "RU3 Prefs (damaged 2).plist"};
    for (int i = 0; i < 2; i++) {
        WriteFile(damaged[i]);
        // Set to the opposite of the default, so the 1 expected after Load shows that the defaults
        // were really applied.
        mainPREFS.fullScreen = 0;
        EXPECT_EQ(mainPREFS.Load(&tree), MainPrefs::kDamagedFile);
        EXPECT_EQ(mainPREFS.fullScreen, 1);
        EXPECT_EQ(mainPREFS.graphics2DMode, 1);
        EXPECT_EQ(mainPREFS.DamagedCopyPath(), copies[i]);
        EXPECT_EQ(ReadFile(copies[i]), damaged[i]);
        EXPECT_FALSE(Exists(PrefsPath())) << "the next save must not overwrite it";
    }
    // Both damaged files have been moved away, so the place is empty again and Load reports a
    // missing file, not a damaged one.
    EXPECT_EQ(mainPREFS.Load(&tree), -3);
}

// An item that is no file in the preferences file's place (a FIFO, a
// folder, a link loop) gives the defaults without waiting on it and is kept
// aside as a damaged file is; the next save writes a file that reads back.
TEST_F(MainPrefsTest, AnItemThatIsNoFileIsKeptAsideAndTheNextSaveWritesTheFile) {
    const std::string copy = dataHome + "/Duravu to Vantrel/RU3 Prefs (damaged).plist";
    // Each make function returns 0 on success, and keptKind is the file type the kept copy must
    // still have. The link points to its own path, so following it never arrives anywhere.
    const struct {
        const char* kind;
        std::function<int(const std::string&)> make;
        mode_t keptKind;
    } cases[] = {
        {"FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0600); }, S_IFIFO},
        {"folder", [](const std::string& path) { return mkdir(path.c_str(), 0700); }, S_IFDIR},
        {"link loop", [](const std::string& path) { return symlink(path.c_str(), path.c_str()); }, S_IFLNK},
    };
    for (const auto& c : cases) {
        // FilePath makes the folder, which must exist before an item can be created in it.
        const std::string path = mainPREFS.FilePath();
        ASSERT_EQ(c.make(path), 0) << c.kind;
        mainPREFS.fullScreen = 0;
        EXPECT_EQ(mainPREFS.Load(&tree), MainPrefs::kUnusableItem) << c.kind;
        EXPECT_EQ(mainPREFS.fullScreen, 1) << c.kind;
        EXPECT_EQ(mainPREFS.DamagedCopyPath(), copy) << c.kind;
        struct stat kept {};
        // lstat looks at the link itself. stat would follow the loop and fail, though the copy is
        // there.
        EXPECT_EQ(lstat(copy.c_str(), &kept), 0) << c.kind;
        EXPECT_EQ(kept.st_mode & S_IFMT, c.keptKind) << c.kind;

        // The setting is 0 when saved and is changed to 1 before loading, so the final 0 must have
        // been read from the new file.
        mainPREFS.fullScreen = 0;
        ASSERT_EQ(mainPREFS.Save(&tree), 0) << c.kind;
        mainPREFS.fullScreen = 1;
        ASSERT_EQ(mainPREFS.Load(&tree), 0) << c.kind;
        EXPECT_EQ(mainPREFS.fullScreen, 0) << c.kind << ": the saved setting reads back";
        // Both names must be free for the next kind. A copy left behind would make the next one
        // "(damaged 2)" and fail the path check. remove also deletes the folder, since it is
        // empty.
        ASSERT_EQ(std::remove(path.c_str()), 0);
        ASSERT_EQ(std::remove(copy.c_str()), 0);
    }
}

TEST_F(MainPrefsTest, FailedSaveLeavesTheOldFileWhole) {
    ASSERT_EQ(mainPREFS.Save(&tree), 0);
    const std::string before = FileText();
    // A file-size limit below the new text's size makes the write fail
    // part-way, as a full disk would.
    tree.SetString255("Notes", std::string(200, 'n').c_str());
    int16_t result = 0;
    // The 200 letters of "Notes" take the new text past the 16 spare bytes, so the write is cut
    // short. The old file must still match byte for byte, which rules out writing over it in
    // place.
    WithFileSizeLimit(before.size() + 16, [&] { result = mainPREFS.Save(&tree); });
    EXPECT_EQ(result, -3);
    EXPECT_EQ(FileText(), before);
}

// Save adds the dictionary to the caller's tree, so it can be looked up there without loading the
// file. The flag is global and is cleared before the checks, so that a failed one cannot leave it
// set.
TEST_F(MainPrefsTest, OnlineFlagAddsAnEmptyOnlineDictionary) {
    APPL.onlinePrefs = 1;
    ASSERT_EQ(mainPREFS.Save(&tree), 0);
    APPL.onlinePrefs = 0;
    ASSERT_NE(tree.FindDictionary("Online Prefs", 0), nullptr);
    EXPECT_EQ(tree.FindDictionary("Online Prefs", 0)->NumChildren(), 0);
}

TEST_F(MainPrefsTest, NoFileNameOrNoTreeIsFatal) {
    struct Case {
        const char* name;
        PlistTag* tree;
        const char* message;
        int16_t result;
    } cases[] = {
        {"", &tree, "Must call MainPrefs::SetFileName() before MainPrefs:Load()", -1},
        {"RU3 Prefs", nullptr, "MainPrefs:Load() requires a valid PLIST dictionary to return custom prefs.", -2},
    };
    for (const Case& c : cases) {
        mainPREFS.SetFileName(c.name);
        // Save and Load make the same two checks and share their messages, so the text names Load
        // even when Save was called.
        for (bool save : {false, true}) {
            std::string text;
            EXPECT_TRUE(EndsInFatalError([&] { save ? mainPREFS.Save(c.tree) : mainPREFS.Load(c.tree); }, &text));
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
}

// Runs the real dialogs without a screen, driven by a queue of scripted steps. Each test must
// queue all its steps before calling the dialog function, which returns only when the dialog has
// closed.
class MainPrefsDialogTest : public MainPrefsTest {
protected:
    void SetUp() override {
        MainPrefsTest::SetUp();
        PlatformClearDialogScript();
        testing::internal::CaptureStderr();
    }
    void TearDown() override {
        // Ends the capture begun in SetUp and drops the text. Google Test allows one stderr
        // capture at a time, so one left open would break the next test.
        testing::internal::GetCapturedStderr();
        // A step still queued means the dialog closed earlier than the test meant. The queue is
        // then cleared so that the step cannot run in another test's dialog.
        EXPECT_EQ(PlatformDialogScriptLength(), 0u);
        PlatformClearDialogScript();
        APPL.gamePrefs = 0;
        APPL.keysPrefs = 0;
        MainPrefsTest::TearDown();
    }
    // The array of five chars takes exactly four characters and the closing zero, so a code of
    // another length does not compile.
    static ControlRef Find(WindowRef window, const char (&command)[5]) {
        return PlatformFindControlByCommand(PlatformRootControl(window), FourCC(command));
    }

private:
    HeadlessDialogs headlessDialogs;
};

TEST_F(MainPrefsDialogTest, CancelChangesNothing) {
    mainPREFS.fullScreen = 1;
    mainPREFS.graphics2DMode = 1;
    // The check box is clicked before Escape (0x1B) closes the dialog, so there is a change to
    // throw away and the test would notice if it were kept.
    PlatformScriptDialogClick(FourCC("full"));
    PlatformScriptDialogKey(0x1B);
    EXPECT_EQ(MainPrefsDialog(0), FourCC("not!"));
    EXPECT_EQ(mainPREFS.fullScreen, 1);
    EXPECT_EQ(mainPREFS.graphics2DMode, 1);
}

TEST_F(MainPrefsDialogTest, OkTakesTheCheckBoxAndTheSecondModeButton) {
    mainPREFS.fullScreen = 1;
    mainPREFS.graphics2DMode = 1;
    mainPREFS.monitorMode = 4;
    // An inspection runs at its place in the queue, so this one sees the controls as the dialog
    // first set them, before the clicks that follow.
    PlatformScriptDialogInspect([](WindowRef window) {
        // The title is a Pascal string: its first byte is the length and the text starts at the
        // second.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(window->title + 1), window->title[0]),
                  "Duravu to Vantrel Preferences");
        EXPECT_FALSE(Find(window, "quit")->visible);
        EXPECT_FALSE(Find(window, "inpu")->enabled);
        EXPECT_EQ(Find(window, "full")->value, 1);
        // A button's index in the group equals the mode it stands for: child 1 is on for mode 1,
        // and clicking child 0 below makes the mode 0.
        EXPECT_EQ(Find(window, "graf")->children[1]->value, 1);
    });
    PlatformScriptDialogClick(FourCC("full"));
    PlatformScriptDialogInspect([](WindowRef window) {
        PlatformClickControl(Find(window, "graf")->children[0]);
    });
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(MainPrefsDialog(0), FourCC("ok  "));
    EXPECT_EQ(mainPREFS.fullScreen, 0);
    EXPECT_EQ(mainPREFS.graphics2DMode, 0);
    // None of the steps touches the monitor mode, so OK must hand it back as it was.
    EXPECT_EQ(mainPREFS.monitorMode, 4);
}

TEST_F(MainPrefsDialogTest, GameAndKeysButtonsWidenTheWindowAndCallTheirHooks) {
    APPL.gamePrefs = 1;
    APPL.keysPrefs = 1;
    // Static, so that the hooks' lambdas can reach the counters without a capture. They keep their
    // values between runs, hence the reset on the next line.
    static int gameCalls, keyCalls;
    gameCalls = keyCalls = 0;
    APPL.hooks.PrefsDialog = [](WindowRef) -> int8_t { return int8_t(++gameCalls); };
    APPL.hooks.KeyboardDialog = [] { keyCalls++; };
    PlatformScriptDialogInspect([](WindowRef window) {
        const Rect b = PlatformGetWindowBounds(window);
        // The plain width is 330, and the two extra buttons add 64 each: 330 + 128 = 458.
        EXPECT_EQ(b.right - b.left, 330 + 128);
        ControlRef audio = Find(window, "audi");
        ControlRef game = Find(window, "game");
        ControlRef keys = Find(window, "keys");
        // Stops the inspection before a missing button is dereferenced below.
        ASSERT_TRUE(game && keys);
        EXPECT_EQ(game->rect.left, audio->rect.left + 64);
        EXPECT_EQ(keys->rect.left, game->rect.left + 64);
        EXPECT_EQ(game->rect.bottom - game->rect.top, audio->rect.bottom - audio->rect.top);
        EXPECT_EQ(Find(window, "onln"), nullptr);
    });
    PlatformScriptDialogClick(FourCC("game"));
    PlatformScriptDialogClick(FourCC("keys"));
    PlatformScriptDialogClick(FourCC("ok  "));
    EXPECT_EQ(MainPrefsDialog(0), FourCC("ok  "));
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(keyCalls, 1);
    // The fixture's TearDown clears the two flags but not the hooks, so they are removed here.
    APPL.hooks.PrefsDialog = nullptr;
    APPL.hooks.KeyboardDialog = nullptr;
}

TEST_F(MainPrefsDialogTest, OnlineSettingsAnswerTheLowByteOfTheirCommand) {
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_FALSE(Find(window, "camr")->visible);
        EXPECT_TRUE(PlatformControlIsVisible(Find(window, "port")));
    });
    PlatformScriptDialogKey(0x1B);
    // The result is a single byte, the last character of the command, so Escape gives '!' here
    // where the main dialog gives the whole "not!".
    EXPECT_EQ(OnlinePrefsDialog(nullptr), uint8_t('!'));
}

}  // namespace

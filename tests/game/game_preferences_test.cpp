// The game's preferences in the preferences file: saved and loaded back,
// keys missing or of another kind, the defaults, over-long names and a
// failed save; and the cursor functions by the "Hardware Cursor" choice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/audio_prefs.h"
#include "engine/app/main_prefs.h"
#include "engine/app/startup.h"
#include "engine/core/application.h"
#include "engine/gui/cursor_gl.h"
#include "engine/text/strings.h"
#include "engine/dialogs/dialog_params.h"
#include "game/core/menus.h"
#include "game/core/replay_skip.h"
#include "game/screens/game_prefs_dialog.h"
#include "game/screens/game_cursor.h"
#include "game/screens/preferences.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/toolkit/window_screen.h"
#include "support/file_size_limit.h"
#include "support/headless_dialogs.h"
#include "support/temporary_home.h"

namespace {

// Exercises the preferences through global state: SavePreferences writes PREFS, prevHERO and
// prevLEVEL to the file that mainPREFS names, and LoadPreferences reads them back or reports a
// first start through prefsNEW. Tests write that file by hand, damage it or replace it, then
// compare the globals and the text sent to standard error. Two further fixtures cover the cursor
// functions, which branch on PREFS.hardwareCursor, and the preferences sheet, which takes its
// clicks from a queued script. Each fixture copies the globals it changes and restores them
// afterwards.
class GamePreferences : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        APPL.SetName("Duravu to Vantrel", "");
        savedMain = mainPREFS;
        savedAudio = audioPREFS;
        mainPREFS = MainPrefs{};
        // The line above replaced the whole object, so the file name has to be set again before
        // any path is asked for.
        mainPREFS.SetFileName("RU3 Prefs");
        savedPrefs = PREFS;
        PREFS = Preferences{};
        // These are length-prefixed strings, so a zero first byte is enough to empty them.
        prevHERO[0] = prevLEVEL[0] = 0;
        prefsNEW = 0;
    }
    void TearDown() override {
        PREFS = savedPrefs;
        prevHERO[0] = prevLEVEL[0] = 0;
        prefsNEW = 0;
        mainPREFS = savedMain;
        audioPREFS = savedAudio;
        TemporaryHome::TearDown();
    }

    // Reads in binary so that two calls can be compared byte for byte. A file that cannot be
    // opened gives an empty string.
    std::string FileText() const {
        std::ifstream in(mainPREFS.FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A preferences file holding these entries of its dictionary.
    void WriteFile(const std::string& entries) {
        // The entries go in unescaped, so the caller supplies finished XML. The stream is a
        // temporary that closes at the end of the statement, so the text is on disk before a load
        // follows.
        std::ofstream(mainPREFS.FilePath(), std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            << entries << "</dict>\n</plist>\n";
    }

    Preferences savedPrefs{};
    MainPrefs savedMain;
    AudioPrefs savedAudio;
};

// The first byte holds the length and the characters start at the second, with no terminator
// relied on.
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// Every flag by its key, for the tables below.
struct Flag {
    const char* key;
    // A pointer to member, so one table can read and write the flag in any Preferences object,
    // such as PREFS and a saved copy.
    uint8_t Preferences::*field;
};
// The order matters: the expected defaults are listed by the same index, and the first nine
// entries run parallel to kBoxes.
constexpr Flag kFlags[] = {
    {"Enhanced FPS", &Preferences::enhancedFPS},         {"Skip Frames", &Preferences::skipFrames},
    {"Show FPS", &Preferences::showFPS},                 {"Show Replay Info", &Preferences::showReplayInfo},
    {"Smooth Scaling", &Preferences::smoothScaling},     {"Sprite Shadows", &Preferences::spriteShadows},
    {"Sky Objects", &Preferences::skyObjects},           {"Show Intros", &Preferences::showIntros},
    {"Check Updates", &Preferences::checkUpdates},       {"Hardware Cursor", &Preferences::hardwareCursor},
    {"BlackWhite Unlock", &Preferences::blackWhiteUnlock}, {"Sepia Unlock", &Preferences::sepiaUnlock},
    {"Grayscale Unlock", &Preferences::grayscaleUnlock}, {"Mirror Unlock", &Preferences::mirrorUnlock},
};

TEST_F(GamePreferences, EveryFlagAndBothNamesComeBackFromTheFile) {
    // Alternate flags on, then the other half, so that each key is seen
    // both ways.
    for (int pattern = 0; pattern < 2; pattern++) {
        // Pattern 0 sets the odd indexes and pattern 1 the even ones, so a key that was swapped
        // with its neighbour or stuck at one value would show.
        for (size_t i = 0; i < std::size(kFlags); i++) PREFS.*kFlags[i].field = uint8_t((i + pattern) % 2);
        CToPStr("Corvin", prevHERO);
        CToPStr("Great Hall & Tower", prevLEVEL);
        SavePreferences();
        // Copied before PREFS and the names are wiped, so that whatever matches after the load can
        // only have come from the file.
        const Preferences saved = PREFS;
        PREFS = Preferences{};
        prevHERO[0] = prevLEVEL[0] = 0;
        LoadPreferences();
        for (const Flag& f : kFlags) EXPECT_EQ(PREFS.*f.field, saved.*f.field) << f.key << " pattern " << pattern;
        EXPECT_EQ(Text(prevHERO), "Corvin");
        EXPECT_EQ(Text(prevLEVEL), "Great Hall & Tower") << "carried as it was read";
        EXPECT_EQ(prefsNEW, 0);
    }
    const std::string text = FileText();
    // Fixes the order of keys in the file: the unlock flags, then the two names, then the cursor
    // choice.
    EXPECT_LT(text.find("<key>Mirror Unlock</key>"), text.find("<key>Previous Hero</key>"));
    EXPECT_LT(text.find("<key>Previous Level</key>"), text.find("<key>Hardware Cursor</key>"));
    EXPECT_NE(text.find("<key>Audio Prefs</key>"), std::string::npos) << "the engine's keys beside the game's";
}

TEST_F(GamePreferences, AKeyMissingOrOfAnotherKindKeepsTheFlagAsItWas) {
    struct Case {
        const char* entry;
        uint8_t before, after;
    } cases[] = {
        {"", 0, 0},  // missing at start-up: 0, not the default 1
        {"", 1, 1},
        {"<key>Enhanced FPS</key>\n<string>true</string>\n", 0, 0},
        {"<key>Enhanced FPS</key>\n<integer>1</integer>\n", 1, 1},
        {"<key>Enhanced FPS</key>\n<true/>\n", 0, 1},
        {"<key>Enhanced FPS</key>\n<false/>\n", 1, 0},
    };
    for (const Case& c : cases) {
        WriteFile(c.entry);
        // The value in memory before the load decides what a skipped key leaves. A string "true"
        // over 0 stays 0 and an integer 1 over 1 stays 1; only a real true or false element
        // replaces the flag.
        PREFS.enhancedFPS = c.before;
        PREFS.skyObjects = 1;
        LoadPreferences();
        EXPECT_EQ(PREFS.enhancedFPS, c.after) << c.entry << " over " << int(c.before);
        EXPECT_EQ(PREFS.skyObjects, 1) << "a missing key leaves the others alone too";
        // A file with an empty dictionary still counts as a file, so this is no first start.
        EXPECT_EQ(prefsNEW, 0);
    }
}

// A name of 31 characters is the longest that is accepted. One of 32 is dropped whole rather than
// cut to 31.
TEST_F(GamePreferences, NamesOfThirtyTwoCharactersOrMoreReadAsEmpty) {
    struct Case {
        std::string name, read;
    } cases[] = {{std::string(31, 'h'), std::string(31, 'h')}, {std::string(32, 'h'), ""}, {"", ""}};
    for (const Case& c : cases) {
        WriteFile("<key>Previous Hero</key>\n<string>" + c.name + "</string>\n<key>Previous Level</key>\n<string>" +
                  c.name + "</string>\n");
        // Starts from a name that is not empty, so that an empty result proves the load cleared
        // it.
        CToPStr("Someone", prevHERO);
        LoadPreferences();
        EXPECT_EQ(Text(prevHERO), c.read) << c.name.size() << " characters";
        EXPECT_EQ(Text(prevLEVEL), c.read);
    }
    WriteFile("");
    CToPStr("Someone", prevHERO);
    LoadPreferences();
    EXPECT_EQ(Text(prevHERO), "") << "a missing name is empty";
}

// A damaged file starts the player afresh as a missing one does; he is told
// once, in an alert naming the copy kept aside, and the next start finds no
// file to report.
TEST_F(GamePreferences, ADamagedFileIsKeptAsideAndReportedOnce) {
    std::ofstream(mainPREFS.FilePath(), std::ios::binary) << "<plist><dict><key>Show";
    testing::internal::CaptureStderr();  // every alert's text goes there
    // Both loads run inside one capture, so a second report would appear in the same text.
    LoadPreferences();
    EXPECT_EQ(prefsNEW, 1) << "a first start";
    // Cleared so that the second load has to set it again by itself.
    prefsNEW = 0;
    LoadPreferences();
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string message = "The preferences file is damaged";
    ASSERT_NE(told.find(message), std::string::npos) << told;
    // Searching from one character past the first match finds nothing if the alert was given once.
    EXPECT_EQ(told.find(message, told.find(message) + 1), std::string::npos) << "told twice: " << told;
    EXPECT_NE(told.find("RU3 Prefs (damaged).plist"), std::string::npos) << told;
    EXPECT_EQ(ReadFile(mainPREFS.DamagedCopyPath()), "<plist><dict><key>Show");
    EXPECT_EQ(prefsNEW, 1) << "the second start found no file";
}

// A FIFO or a folder in the file's place starts the player afresh too, told
// once in an alert that says what it is and where it is kept; the next save
// writes the player's settings to a file that the start after reads.
TEST_F(GamePreferences, AnItemThatIsNoFileIsKeptAsideReportedOnceAndSavedOver) {
    const struct {
        const char* kind;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        int (*make)(const char* path);
        const char* words;
    } cases[] = {
        {"FIFO", [](const char* path) { return mkfifo(path, 0600); }, "it is a named pipe (FIFO), not a file"},
        {"folder", [](const char* path) { return mkdir(path, 0700); }, "it is a folder, not a file"},
    };
    for (const auto& c : cases) {
        // mkfifo and mkdir both fail on a name that exists, so the path must be free here; the
        // remove that ends each round frees it for the next.
        ASSERT_EQ(c.make(mainPREFS.FilePath().c_str()), 0) << c.kind;
        testing::internal::CaptureStderr();  // every alert's text goes there
        LoadPreferences();
        EXPECT_EQ(prefsNEW, 1) << c.kind << ": a first start";
        const std::string told = testing::internal::GetCapturedStderr();
        const std::string message = std::string("The preferences file cannot be used: ") + c.words;
        ASSERT_NE(told.find(message), std::string::npos) << told;
        EXPECT_EQ(told.find(message, told.find(message) + 1), std::string::npos) << "told twice: " << told;
        EXPECT_NE(told.find(mainPREFS.DamagedCopyPath()), std::string::npos) << told;
        // The closing bracket is left out of the search, so a copy whose name has more text after
        // "damaged" matches too.
        EXPECT_NE(mainPREFS.DamagedCopyPath().find("RU3 Prefs (damaged"), std::string::npos);

        // Saved as 1 and then set to 0 in memory, so the 1 seen after the load must have come from
        // the file.
        PREFS.showFPS = 1;
        SavePreferences();
        PREFS.showFPS = 0;
        prefsNEW = 0;
        LoadPreferences();
        EXPECT_EQ(prefsNEW, 0) << c.kind << ": the file saved is read";
        EXPECT_EQ(PREFS.showFPS, 1) << c.kind;
        ASSERT_EQ(std::remove(mainPREFS.FilePath().c_str()), 0);
    }
}

TEST_F(GamePreferences, WithoutAFileTheDefaultsAreTakenAndTheHandbookAsked) {
    // Three flags start at 1 to tell apart what Defaults keeps from what it resets: the cursor
    // choice at index 9 stays 1, while the sepia and mirror unlocks at 11 and 13 go back to 0.
    PREFS.hardwareCursor = 1;
    PREFS.sepiaUnlock = PREFS.mirrorUnlock = 1;
    CToPStr("Corvin", prevHERO);
    LoadPreferences();
    EXPECT_EQ(prefsNEW, 1);
    const uint8_t expected[] = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(kFlags); i++)
        EXPECT_EQ(PREFS.*kFlags[i].field, expected[i]) << kFlags[i].key;
    EXPECT_EQ(Text(prevHERO), "Corvin") << "Defaults keeps the names";

    PREFS.hardwareCursor = 0;
    PREFS.Defaults();
    EXPECT_EQ(PREFS.hardwareCursor, 0) << "Defaults keeps the cursor choice either way";
}

TEST_F(GamePreferences, EnhancedFpsReadsOffWhileAReplaySkipsOnly) {
    PREFS.enhancedFPS = 1;
    EXPECT_EQ(PREFS.EnhancedFPS(), 1);
    // This global is not part of what the fixture restores, so the test sets it back to 0 itself.
    replaySKIP.skipping = 1;
    EXPECT_EQ(PREFS.EnhancedFPS(), 0);
    EXPECT_EQ(PREFS.enhancedFPS, 1) << "the flag itself stays";
    replaySKIP.skipping = 0;
    PREFS.SetEnhancedFPS(0);
    EXPECT_EQ(PREFS.EnhancedFPS(), 0);
}

TEST_F(GamePreferences, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    PREFS.Defaults();
    SavePreferences();
    const std::string before = FileText();
    // An empty text would mean that no file was written, and the comparison after the failed save
    // would then prove nothing.
    ASSERT_FALSE(before.empty());
    PREFS.showFPS = 1;
    // The name adds 31 characters where the limit below allows only 8 bytes of growth, so the new
    // text cannot fit. Turning showFPS on does not make up for it, as "true" is just one letter
    // shorter than "false".
    CToPStr(std::string(31, 'n').c_str(), prevLEVEL);  // a longer file than before
    std::string report;
    WithFileSizeLimit(before.size() + 8, [&] {
        testing::internal::CaptureStderr();
        SavePreferences();
        report = testing::internal::GetCapturedStderr();
    });
    EXPECT_EQ(FileText(), before);
    EXPECT_NE(report.find("The preferences could not be saved"), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << "one line";
}

// The cursor functions on the GL cursor (the hardware cursor off) and on the
// system cursor.
class GameCursor : public testing::Test {
protected:
    void SetUp() override {
        savedPrefs = PREFS;
        // The count is global and the tests check exact values, so it has to start from 0.
        mainCURS.showCount = 0;
        mainCURS.obscured = 0;
    }
    void TearDown() override {
        PREFS = savedPrefs;
        mainCURS.showCount = 0;
        cursorVIS = 0;
    }
    Preferences savedPrefs{};
};

TEST_F(GameCursor, TheGlShowCountNeverGoesBelowZeroAndTheSystemCursorFollowsItsFlag) {
    PREFS.hardwareCursor = 0;
    // Hides at zero are not stored up. Were the count to reach -3, the single show that follows
    // would leave it at -2 and the cursor hidden.
    for (int i = 0; i < 3; i++) HideCursorRU3();
    EXPECT_EQ(mainCURS.showCount, 0);
    EXPECT_EQ(CursorVisibleRU3(), 0);
    ShowCursorRU3();
    EXPECT_EQ(CursorVisibleRU3(), 1) << "one show after many hides";
    ObscureCursorRU3();
    EXPECT_EQ(mainCURS.obscured, 1);
    ShowCursorRU3();
    EXPECT_EQ(mainCURS.obscured, 0) << "a show ends the obscured spell";
    // Two shows since the count was 0; obscuring sets its own flag and leaves the count alone.
    EXPECT_EQ(mainCURS.showCount, 2);

    PREFS.hardwareCursor = 1;
    cursorVIS = 0;
    ShowCursorRU3();
    EXPECT_EQ(cursorVIS, 1);
    EXPECT_EQ(CursorVisibleRU3(), 1);
    // The system cursor keeps a flag and not a count, so the second hide changes nothing.
    HideCursorRU3();
    HideCursorRU3();
    EXPECT_EQ(cursorVIS, 0);
    EXPECT_EQ(mainCURS.showCount, 2) << "the GL count is not the hardware cursor's";
}

// Each switch hides the cursor being left and shows the one taken up, so a visible cursor stays
// visible: the GL count goes 1, 0, 1 while cursorVIS goes 0, 1, 0.
TEST_F(GameCursor, SwitchingTheHardwareCursorHandsTheCursorOver) {
    PREFS.hardwareCursor = 0;
    mainCURS.showCount = 1;
    cursorVIS = 0;
    ToggleHardwareCursor(1);
    EXPECT_EQ(PREFS.hardwareCursor, 1);
    EXPECT_EQ(mainCURS.showCount, 0);
    EXPECT_EQ(cursorVIS, 1);
    ToggleHardwareCursor(0);
    EXPECT_EQ(PREFS.hardwareCursor, 0);
    EXPECT_EQ(cursorVIS, 0);
    EXPECT_EQ(mainCURS.showCount, 1);
    EXPECT_EQ(CursorVisibleRU3(), 1);
}

}  // namespace

namespace {

// The "Game Prefs" sheet driven by a script, alone (no parent window).
class GamePrefsSheet : public testing::Test {
protected:
    void SetUp() override {
        savedPrefs = PREFS;
        OpenMainNib();
        PlatformClearDialogScript();
    }
    void TearDown() override {
        // Steps still queued would mean that the dialog ended before it took the whole script.
        EXPECT_EQ(PlatformDialogScriptLength(), 0u);
        PlatformClearDialogScript();
        PREFS = savedPrefs;
    }
    Preferences savedPrefs{};

private:
    // As a member it is in place before SetUp runs and lasts until after TearDown.
    HeadlessDialogs headlessDialogs;
};

// Four characters and a terminator each, in the order of the first nine kFlags, since the results
// are checked by index.
constexpr char kBoxes[9][5] = {"30fp", "skip", "sfps", "repl", "smot", "shad", "sobj", "intr", "upda"};

TEST_F(GamePrefsSheet, OkTakesTheNineBoxesAndCancelNone) {
    for (uint32_t ending : {kOKCommand, kCancelCommand}) {
        PREFS = Preferences{};
        std::string shown;
        // Queued ahead of the clicks, so it records the boxes as the sheet opened. It holds shown
        // by reference and runs inside PrefsDialog below, while that string is still alive.
        PlatformScriptDialogInspect([&](WindowRef window) {
            for (const auto& box : kBoxes)
                shown += std::to_string(PlatformFindControlByCommand(PlatformRootControl(window), FourCC(box))->value);
        });
        // Every box starts at 0, so one click each turns all nine on. Cancel must then leave PREFS
        // at 0 although the boxes had changed.
        for (const auto& box : kBoxes) PlatformScriptDialogClick(FourCC(box));
        PlatformScriptDialogClick(ending);
        EXPECT_EQ(PrefsDialog(nullptr), ending == kOKCommand ? 32 : 33);
        EXPECT_EQ(shown, "000000000") << "the boxes show the flags";
        const uint8_t set = ending == kOKCommand ? 1 : 0;
        for (size_t i = 0; i < 9; i++) EXPECT_EQ(PREFS.*kFlags[i].field, set) << kFlags[i].key;
        for (size_t i = 9; i < std::size(kFlags); i++)
            EXPECT_EQ(PREFS.*kFlags[i].field, 0) << kFlags[i].key << " is not in the sheet";
    }
}

}  // namespace

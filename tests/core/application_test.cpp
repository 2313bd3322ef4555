/*
 * Checks the application record: its defaults, the optional hooks behind its methods, and the
 * length-prefixed texts built from names and the creator code. Most tests use a local record, so
 * nothing carries over between them. The last one installs a hook in the global APPL, because that
 * is the record the fatal error path consults, and must take it out again.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.h"
#include "support/fatal_error.h"

namespace {

// The first byte holds the length and the text follows without a terminator, so the length is
// passed on and bytes of any value survive.
std::string Text(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

}  // namespace

TEST(ApplInfo, FreshRecordHasDefaultsAndEmptyHooksAnswerTheirDefaults) {
    ApplInfo appl;
    EXPECT_EQ(appl.gameWidth, 640);
    EXPECT_EQ(appl.gameHeight, 480);
    EXPECT_EQ(appl.windowWidth, 640);
    EXPECT_EQ(appl.windowHeight, 480);
    EXPECT_EQ(appl.bundleApp, 1);
    EXPECT_EQ(Text(appl.presetVersionText), "8.6");
    EXPECT_EQ(Text(appl.name), "");
    EXPECT_EQ(appl.creatorCode, 0u);
    EXPECT_EQ(appl.level, nullptr);

    // A method whose hook is empty must not call through it but return a fixed answer, which
    // differs by method: null, 0 or -1.
    EXPECT_EQ(appl.CustomGWorldDraw(), nullptr);
    EXPECT_EQ(appl.PrefsDialog(nullptr), 0);
    EXPECT_EQ(appl.AE_OpenFile(nullptr), -1);
    EXPECT_EQ(appl.CalcCustomPieceProp(nullptr, 7), -1);
    EXPECT_EQ(appl.SaveReplay(), 0);
    // Callers without an answer do nothing at all.
    appl.InitLocalMenus();
    appl.UpdateLocalMenus();
    appl.InitLocalAppleEvents();
    appl.CustomEvents();
    appl.AboutDialog();
    appl.VideoFadeIn();
    appl.VideoFadeOut();
    appl.CustomGLDraw();
    appl.Shutdown();
    appl.LockLocalPixMaps();
    appl.UnlockLocalPixMaps();
    appl.SaveReplayPrefs();
    appl.RestoreReplayPrefs();
    appl.KeyboardDialog();
    appl.AE_OpenFilesDone();
    appl.AE_GetURL("https://example.org");
    appl.ErrorTrap();
}

namespace {
// The hooks below are lambdas without captures, so what they record has to live at namespace
// scope.
int hookCalls = 0;
uint16_t lastPiece = 0;
}  // namespace

TEST(ApplInfo, InstalledHooksAreCalledAndTheirAnswersPassedOn) {
    ApplInfo appl;
    hookCalls = 0;
    appl.hooks.AboutDialog = [] { hookCalls++; };
    appl.hooks.PrefsDialog = [](WindowRef) -> int8_t { return -7; };
    appl.hooks.AE_OpenFile = [](const FSRef*) -> int16_t { return 0; };
    appl.hooks.CalcCustomPieceProp = [](PieceSet*, uint16_t piece) -> int16_t {
        lastPiece = piece;
        return 12;
    };
    appl.hooks.SaveReplay = []() -> uint8_t { return 200; };
    appl.AboutDialog();
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(appl.PrefsDialog(nullptr), -7);
    EXPECT_EQ(appl.AE_OpenFile(nullptr), 0);
    // 513 does not fit in 8 bits; cut to a byte it would arrive as 1.
    EXPECT_EQ(appl.CalcCustomPieceProp(nullptr, 513), 12);
    EXPECT_EQ(lastPiece, 513);
    EXPECT_EQ(appl.SaveReplay(), 1);  // any true answer folds to 1
}

TEST(ApplInfo, SetNameRefusesRatherThanCuts) {
    // Names hold at most 31 characters. The suffix " Scores" takes 7, so a short name of 28 would
    // need 35 and is stored without it. An empty short name is replaced by the long one.
    const std::string name31(31, 'n'), name32(32, 'n'), short28(28, 's');
    struct Case {
        std::string longName, shortName;
        std::string name, shortNameField, scores;
    } cases[] = {
        {"Duravu to Vantrel", "RU3", "Duravu to Vantrel", "RU3", "RU3 Scores"},
        {"Duravu to Vantrel", "", "Duravu to Vantrel", "Duravu to Vantrel", "Duravu to Vantrel Scores"},
        {"Duravu", short28, "Duravu", short28, short28},  // " Scores" would pass 31
        {name31, "X", name31, "X", "X Scores"},
        {name32, "X", "", "X", "X Scores"},           // the long name is refused
        {name32, "", "", "", " Scores"},              // so is the short name taken from it
    };
    for (const Case& c : cases) {
        // A new record for each case makes a refused name show as empty instead of as the name of
        // the case before.
        ApplInfo appl;
        appl.SetName(c.longName.c_str(), c.shortName.c_str());
        EXPECT_EQ(Text(appl.name), c.name) << c.longName;
        EXPECT_EQ(Text(appl.shortName), c.shortNameField) << c.longName;
        EXPECT_EQ(Text(appl.scoresName), c.scores) << c.longName;
    }
    ApplInfo appl;
    appl.SetName("First", "F");
    appl.SetName(name32.c_str(), "F");
    EXPECT_EQ(Text(appl.name), "First");  // a refused name keeps the previous one
}

TEST(ApplInfo, SetCreatorCodeKeepsEveryByte) {
    ApplInfo appl;
    // The last byte is above 0x7F, so it would spoil the others if it were sign-extended while the
    // code is split or joined.
    uint32_t code = FourCC("VT3\xC6");
    appl.SetCreatorCode(code);
    EXPECT_EQ(appl.creatorCode, code);
    ASSERT_EQ(appl.creatorText[0], 4);
    EXPECT_EQ(Text(appl.creatorText), "VT3\xC6");
    // The length is a fixed 4, not a count up to the first zero byte, so a code of zero still
    // gives four characters.
    appl.SetCreatorCode(0);
    EXPECT_EQ(appl.creatorText[0], 4);
}

namespace {
int trapCalls = 0;
}

TEST(ApplInfo, FatalErrorCallsTheErrorTrapOnceEvenWhenTheTrapFails) {
    trapCalls = 0;
    APPL.hooks.ErrorTrap = [] {
        trapCalls++;
        ErrorDialog("Trap failed", "", 0, 1);  // a second error during shutdown only calls the hook
    };
    // The error calls the trap, and the trap raises another error. A guard has to keep that inner
    // error from calling the trap again, or the two would call each other without end.
    EXPECT_TRUE(EndsInFatalError([] { ErrorDialog("First", "", 0, 1); }));
    EXPECT_EQ(trapCalls, 1);
    EXPECT_TRUE(EndsInFatalError([] { ErrorDialog("Again", "", 0, 1); }));
    EXPECT_EQ(trapCalls, 2);  // the guard is cleared once the trap returns
    // APPL outlives this test; a trap left here would run on fatal errors raised by later tests.
    APPL.hooks.ErrorTrap = nullptr;
}

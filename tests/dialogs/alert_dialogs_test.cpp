/*
 * Puts up the engine's alert, error and standard dialogs with no user present and checks their
 * layout, their answers and what they write to standard error. A test first queues script steps
 * (an inspection of the window, a key, a click) and then makes the dialog call, which takes them
 * in order while it runs, so a step queued after the call would come too late. Where no key is
 * queued, an alert is answered by its default button. The options in dlogPARAMS, the ErrorTrap
 * hook, errorShutdown, mainWIND and the ParamText_ strings are global and outlive a test, so what
 * a test sets there has to be undone before the next one.
 */
#include "engine/core/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/application.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/text/string_classes.h"
#include "engine/display/game_window.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/window_drawing.h"
#include "support/dialog_fixture.h"
#include "support/fatal_error.h"

namespace {

using AlertDialogTest = DialogTest;

std::string TextOf(ControlRef c) { return c->text; }

TEST_F(AlertDialogTest, AlertWithDefaultsHasTheStandardGeometryAndAnswersReturn) {
    // The checks sit inside the callback, so a dialog that never came up would pass them
    // unnoticed; this flag proves that the callback ran.
    bool inspected = false;
    PlatformScriptDialogInspect([&](WindowRef window) {
        inspected = true;
        EXPECT_EQ(Size(window), (Rect{0, 0, 120, 360}));
        ControlRef ok = Find(window, FourCC("ok  "));
        ASSERT_NE(ok, nullptr);
        // Rectangles are top, left, bottom, right. The button is 70 by 20 and ends 20 short of the
        // dialog's edges: 360 - 20 = 340 and 120 - 20 = 100.
        EXPECT_EQ(ok->rect, (Rect{80, 270, 100, 340}));
        EXPECT_TRUE(ok->isDefault);
        auto icons = OfKind(window, kIconKind);
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0]->standardIcon, 1);  // note
        EXPECT_EQ(icons[0]->rect, (Rect{10, 20, 42, 52}));
        auto texts = OfKind(window, kStaticTextKind);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->rect, (Rect{10, 75, 73, 337}));
        EXPECT_EQ(TextOf(texts[0]), "Saved.");
        // The detail ends at 268, two short of the button's left edge at 270, and its 16 rows are
        // the standard height that the growing dialogs further down start from.
        EXPECT_EQ(texts[1]->rect, (Rect{92, 75, 108, 268}));
        EXPECT_EQ(TextOf(texts[1]), "42");
    });
    PlatformScriptDialogKey(0x0D);
    AlertDialog("Saved.", 42, "OK");
    EXPECT_TRUE(inspected);
    EXPECT_EQ(StandardError(), "Saved.\n42\n");
}

TEST_F(AlertDialogTest, IconIdOfTheOptionsShowsOnceAndIsReset) {
    // Neither the icon asked for (0) nor the reset value (-1), so an inspection that never ran
    // cannot look like a result.
    int16_t shown = -2;
    dlogPARAMS.iconID = 0;
    dlogPARAMS.extraWidth = 40;
    PlatformScriptDialogInspect([&](WindowRef window) {
        shown = OfKind(window, kIconKind)[0]->standardIcon;
        // The extra width is added to the standard one: 360 + 40 = 400.
        EXPECT_EQ(Size(window), (Rect{0, 0, 120, 400}));
    });
    AlertDialog("Stop", "", "OK");  // answered by its default
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(dlogPARAMS.iconID, -1);
    EXPECT_EQ(dlogPARAMS.extraWidth, 0);
}

// An error is laid out as an alert is: its detail beside the button, not far
// below its message.
TEST_F(AlertDialogTest, ErrorDialogIsLaidOutAsAnAlertWithAndWithoutTheViewFlag) {
    // The view flag must make no difference, so both passes expect the same rectangles as the
    // plain alert.
    for (uint8_t view : {0, 1}) {
        bool inspected = false;
        PlatformScriptDialogInspect([&](WindowRef window) {
            inspected = true;
            EXPECT_EQ(Size(window), (Rect{0, 0, 120, 360}));
            EXPECT_EQ(Find(window, FourCC("ok  "))->rect, (Rect{80, 270, 100, 340}));
            EXPECT_EQ(OfKind(window, kPushButtonKind).size(), 1u);
            EXPECT_EQ(OfKind(window, kIconKind)[0]->standardIcon, 2);  // caution
            auto texts = OfKind(window, kStaticTextKind);
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(TextOf(texts[0]), "Error:  Disk full");
            EXPECT_EQ(texts[0]->rect, (Rect{10, 75, 73, 337}));
            EXPECT_EQ(texts[1]->rect, (Rect{92, 75, 108, 268}));
            EXPECT_EQ(TextOf(texts[1]), "-34");
        });
        // The detail goes in as an int16_t here and as a string in other tests; the dialog shows
        // it in decimal. The last argument 0 lets the call return, where 1 would end in a fatal
        // error.
        ErrorDialog("Disk full", int16_t(-34), view, 0);
        EXPECT_TRUE(inspected) << int(view);
    }
    EXPECT_EQ(StandardError(), "Error:  Disk full\n-34\nError:  Disk full\n-34\n");
}

// The bands of rows of the rectangle in the window's picture that hold dark
// (text) pixels: one for each line of text drawn there.
int TextLinesDrawn(WindowRef window, const Rect& r) {
    GWorld* picture = PlatformDrawWindowPicture(window, true);
    // -1 can never be a count of lines, so a missing picture fails the caller's comparison instead
    // of passing as "no text".
    if (!picture) return -1;
    int lines = 0;
    bool inLine = false;
    for (int v = r.top; v < r.bottom; v++) {
        bool dark = false;
        // One dark pixel settles the row, so the scan stops there.
        for (int h = r.left; h < r.right && !dark; h++) {
            const uint32_t argb = ReadPixel(&picture->pixMap, h, v);
            // Dark means that red, green and blue are all under 0x80; alpha is ignored. 0xFF000000
            // counts, 0xFFFF0000 does not because its red is 0xFF.
            dark = ((argb >> 16) & 0xFF) < 0x80 && ((argb >> 8) & 0xFF) < 0x80 && (argb & 0xFF) < 0x80;
        }
        // Counts only the step from a light row to a dark one: rows dark, dark, light, dark give
        // 2. Lines with no light row between them would count as one.
        if (dark && !inLine) lines++;
        inLine = dark;
    }
    return lines;
}

// A detail longer than its line (a file's path and what is wrong with it)
// wraps and shows whole: the dialog grows by the lines it adds, which the
// detail takes above its line, beside the button; the message keeps its
// standard room.
TEST_F(AlertDialogTest, ADetailLongerThanItsLineGrowsTheDialogAndShowsWhole) {
    const char* detail =
        "/home/player/.local/share/Duravu to Vantrel/RU3 Replays/Game.ru3replay: the replay information block "
        "does not decipher into a property list.";
    // The lambdas capture detail by reference, so the cases must not outlive this test's locals.
    struct Case {
        const char* what;
        std::function<void()> show;
        int16_t baseHeight;
        int16_t detailBottom;  // above the bottom of the dialog
    };
    const Case cases[] = {
        {"alert", [&] { AlertDialog("This replay file is damaged and cannot be played.", detail, "OK"); }, 120, 12},
        {"error", [&] { ErrorDialog("The replay cannot be played.", detail, 0, 0); }, 120, 12},
    };
    for (const Case& c : cases) {
        bool inspected = false;
        PlatformScriptDialogInspect([&](WindowRef window) {
            inspected = true;
            const Rect size = Size(window);
            auto texts = OfKind(window, kStaticTextKind);
            ASSERT_EQ(texts.size(), 2u);
            const Rect info = texts[1]->rect, message = texts[0]->rect;
            // Measured at the width the dialog really gave the detail, so the expectation follows
            // the font in use and no line count is written down here.
            const int16_t needed = PlatformStaticTextHeight(detail, int16_t(info.right - info.left));
            // A single letter cannot wrap, so this is the height of one line.
            const int16_t line = PlatformStaticTextHeight("x", 100);
            EXPECT_GE(needed, 3 * line) << c.what << ": the detail takes several lines";
            // The explicit <int> is needed because needed is an int16_t and 16 an int, from which
            // std::max could not deduce one type.
            EXPECT_EQ(info.bottom - info.top, std::max<int>(needed, 16)) << c.what;
            // Only what goes past the standard 16 rows is added. If needed is 48, the dialog is
            // 120 + 32 = 152 high, the detail ends at 152 - 12 = 140 and starts at 92, and OK ends
            // at 132.
            EXPECT_EQ(size.bottom, c.baseHeight + std::max(0, needed - 16)) << c.what;
            EXPECT_EQ(info.bottom, size.bottom - c.detailBottom) << c.what;
            // 120 - 57 = 63 rows, as in the standard alert (10 to 73); the message must not pay
            // for the longer detail.
            EXPECT_EQ(message.bottom - message.top, c.baseHeight - 57) << c.what << ": the message keeps its room";
            EXPECT_EQ(Find(window, FourCC("ok  "))->rect.bottom, size.bottom - 20) << c.what;
            // The detail grows in height next to the button, so it may never reach under it.
            EXPECT_LT(info.right, Find(window, FourCC("ok  "))->rect.left) << c.what;
            // The height divided by that of one line is the number of lines, which must match the
            // bands of text found in the picture.
            EXPECT_EQ(TextLinesDrawn(window, info), needed / line) << c.what << ": every line is drawn";
        });
        c.show();
        EXPECT_TRUE(inspected) << c.what;
    }
}

// A detail past the 255 bytes of a length-prefixed text (a long path and
// what is wrong with its file) reaches the dialog and standard error whole.
TEST_F(AlertDialogTest, ADetailPast255BytesIsCarriedWhole) {
    // 1 + 240 + 48 = 289 characters. A single length byte cannot hold that, so the text must
    // travel in another form all the way to the control.
    const std::string detail = "/" + std::string(240, 'p') + "/Game.ru3replay: the hero data block is missing.";
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* message;
    };
    const Case cases[] = {
        {"alert", [&] { AlertDialog("Damaged.", detail.c_str(), "OK"); }, "Damaged."},
        {"error", [&] { ErrorDialog("Damaged.", detail.c_str(), 0, 0); }, "Error:  Damaged."},
    };
    // Collects what both cases should print, since standard error is read once, after the loop.
    std::string expected;
    for (const Case& c : cases) {
        std::string shown;
        PlatformScriptDialogInspect([&](WindowRef window) { shown = TextOf(OfKind(window, kStaticTextKind)[1]); });
        c.show();
        EXPECT_EQ(shown, detail) << c.what;
        expected += std::string(c.message) + "\n" + detail + "\n";
    }
    EXPECT_EQ(StandardError(), expected);
}

TEST_F(AlertDialogTest, ErrorMessageIsCutAt255Characters) {
    std::string shown;
    PlatformScriptDialogInspect([&](WindowRef window) { shown = TextOf(OfKind(window, kStaticTextKind)[0]); });
    // The prefix has 8 characters, so the joined text would have 308, over the 255 that fit.
    ErrorDialog(std::string(300, 'x').c_str(), "", 0, 0);
    // "Error:  " and a message too long to join: the message is left out.
    EXPECT_LE(shown.size(), 255u);
    EXPECT_EQ(shown.substr(0, 8), "Error:  ");
}

TEST_F(AlertDialogTest, FatalErrorWritesItsMessageCallsTheHookOnceAndEnds) {
    StandardError();
    // Static so that the lambda can count without a capture. It also keeps its value if the test
    // is repeated in one process, hence the reset on the next line.
    static int hookCalls;
    hookCalls = 0;
    APPL.hooks.ErrorTrap = [] { hookCalls++; };
    std::string text;
    // The last argument 1 makes the error fatal. The count is read after this call, so the lambda
    // has to run in this process, not in a child whose changes would be lost.
    EXPECT_TRUE(EndsInFatalError([] { ErrorDialog("Out of memory.", "operator new", 0, 1); }, &text));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_NE(text.find("Error:  Out of memory.\noperator new\n"), std::string::npos);
    // The hook is global; left in place, it would be called by the errors of later tests.
    APPL.hooks.ErrorTrap = nullptr;
}

TEST_F(AlertDialogTest, HookThatRaisesAnErrorIsNotCalledAgainAndShowsNoSecondDialog) {
    StandardError();
    static int hookCalls;
    hookCalls = 0;
    // The hook raises a fatal error of its own from inside the first one. Without a guard in
    // ErrorDialog that would call the hook again and never end.
    APPL.hooks.ErrorTrap = [] {
        hookCalls++;
        ErrorDialog("Replay could not be saved.", "SaveReplay()", 0, 1);
    };
    // Each dialog takes one inspection and one Return; a second dialog would
    // take the second pair.
    int dialogsShown = 0;
    for (int i = 0; i < 2; i++) {
        PlatformScriptDialogInspect([&](WindowRef) { dialogsShown++; });
        PlatformScriptDialogKey(0x0D);
    }
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { ErrorDialog("First", "", 0, 1); }, &text));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_NE(text.find("Error:  Replay could not be saved."), std::string::npos);
    // The second pair is still queued, and its callback refers to dialogsShown, a local of this
    // test, so it has to go before the test returns.
    PlatformClearDialogScript();
    APPL.hooks.ErrorTrap = nullptr;
}

TEST_F(AlertDialogTest, AfterAFatalErrorLaterErrorsOnlyCallTheHook) {
    static int hookCalls;
    hookCalls = 0;
    APPL.hooks.ErrorTrap = [] { hookCalls++; };
    // Puts the program in the state after a fatal error by hand, since a real one would not return
    // here.
    errorShutdown = 1;
    int dialogsShown = 0;
    PlatformScriptDialogInspect([&](WindowRef) { dialogsShown++; });
    ErrorDialog("Later", "", 0, 0);
    // In this state even a last argument of 1 returns instead of ending, and the hook runs for
    // each error, fatal or not.
    ErrorDialog("Later fatal", "", 0, 1);
    EXPECT_EQ(hookCalls, 2);
    EXPECT_EQ(dialogsShown, 0);
    // Left at 1, this would keep the error dialogs of later tests from showing.
    errorShutdown = 0;
    PlatformClearDialogScript();
    APPL.hooks.ErrorTrap = nullptr;
}

TEST_F(AlertDialogTest, PlacementOverTheScreenAndOverTheGameWindow) {
    const Rect screen{0, 0, 768, 1024};
    PlatformSetMainScreenBounds(&screen);
    // Across the screen the dialog is centred: (1024 - 360) / 2 = 332.
    EXPECT_EQ(DlogPosition(360, 120, 0), (Rect{236, 332, 356, 692}));

    WindowRef game = PlatformNewWindow(kDocumentWindowClass, Rect{50, 100, 530, 740}, nullptr);
    mainWIND = game;
    EXPECT_EQ(DlogPosition(360, 120, 0).left, 332) << "an invisible game window is not used";
    PlatformShowWindow(game);
    // The window is 640 by 480 from (50, 100). The left edge is 100 + (640 - 360) / 2 = 240; down,
    // 120 of the 360 spare rows lie above the dialog, so its top is 50 + 120 = 170.
    EXPECT_EQ(DlogPosition(360, 120, 0), (Rect{170, 240, 290, 600}));

    WindowRef dialog = NewStandardDialog(&screen, nullptr, 0);
    // Created at the size of the screen and then cut to 120 by 360, so that centring it must give
    // the same rectangle as DlogPosition above.
    PlatformSetWindowBounds(dialog, Rect{0, 0, 120, 360});
    CenterDialogInWindow(dialog, game);
    EXPECT_EQ(PlatformGetWindowBounds(dialog), (Rect{170, 240, 290, 600}));
    PlatformDisposeWindow(dialog);

    // Cleared before the window is disposed of, so the global never points at a dead window.
    mainWIND = nullptr;
    PlatformDisposeWindow(game);
    PlatformSetMainScreenBounds(nullptr);
}

TEST_F(AlertDialogTest, StandardGeometryTable) {
    // Places count from the right, each 70 wide and 12 apart, so one step is 82. Place 0 starts at
    // 270, place 1 at 270 - 82 = 188 and place 3 at 270 - 246 = 24.
    EXPECT_EQ(ButtonPosition_Dlog(360, 120, 1), (Rect{80, 188, 100, 258}));
    EXPECT_EQ(ButtonPosition_Dlog(360, 120, 3), (Rect{80, 24, 100, 94}));
    // The same rule with the width and margin given: place 0 starts at 300 - 10 - 80 = 210 and
    // place 1 at 210 - 92 = 118.
    EXPECT_EQ(ButtonPosition_Wind(300, 100, 1, 80, 10), (Rect{70, 118, 90, 198}));
    EXPECT_EQ(FoldDownPosition(300, 100), (Rect{44, 8, 56, 20}));
}

// A dialog made in the test, run with the standard handler.
struct TestDialog {
    TestDialog() {
        // 360 wide and 120 high, the size passed to ButtonPosition_Dlog below; the buttons would
        // sit wrongly if only one of the two were changed.
        const Rect bounds{100, 100, 220, 460};
        window = NewStandardDialog(&bounds, nullptr, 0);
        Rect r = ButtonPosition_Dlog(360, 120, 0);
        ok = NewDialogControl(window, &r, kPushButtonKind, PStr("OK"), 0, 0, 1);
        // Makes Return and Enter press this button and the run answer "ok  ". SetCancelControl
        // does the same for Escape, Command-period and "not!".
        SetDefaultControl(ok, 1);
        r = ButtonPosition_Dlog(360, 120, 1);
        cancel = NewDialogControl(window, &r, kPushButtonKind, PStr("Cancel"), 0, 0, 1);
        SetCancelControl(cancel, 1);
        // Left and right are both 75: the check box has no width of its own here and takes it from
        // its title.
        r = Rect{10, 75, 26, 75};
        check = NewDialogControl(window, &r, kCheckBoxKind, PStr("Sound"), 0, 0, 0);
        r = ButtonPosition_Dlog(360, 120, 2);
        // Neither default nor cancel, so it has no key and no command, and a click on it ends the
        // run with 0.
        plain = NewDialogControl(window, &r, kPushButtonKind, PStr("Other"), 0, 0, 1);
    }
    // The controls belong to the window and are not disposed of one by one.
    ~TestDialog() { PlatformDisposeWindow(window); }
    uint32_t Run() { return RunStandardDialog(window, nullptr, 0); }

    WindowRef window;
    ControlRef ok, cancel, check, plain;
};

TEST_F(AlertDialogTest, KeysAndClicksEndTheRunWithTheirCommands) {
    struct Case {
        const char* name;
        void (*script)();
        uint32_t result;
    } cases[] = {
        {"Return", [] { PlatformScriptDialogKey(0x0D); }, FourCC("ok  ")},
        {"Enter", [] { PlatformScriptDialogKey(0x03); }, FourCC("ok  ")},
        {"Escape", [] { PlatformScriptDialogKey(0x1B); }, FourCC("not!")},
        {"Command-period", [] { PlatformScriptDialogKey('.', kCommandModifier); }, FourCC("not!")},
        {"check box, then OK",
         [] {
             // A Point is row, then column. (18, 80) lies in the check box, which toggles but does
             // not end the run, so the click on OK has to follow.
             PlatformScriptDialogClickAt(Point{18, 80});
             PlatformScriptDialogClick(FourCC("ok  "));
         },
         FourCC("ok  ")},
        {"button without a command", [] { PlatformScriptDialogClickAt(Point{90, 120}); }, 0},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that a toggled check box or an ended run does not carry
        // over.
        TestDialog dialog;
        c.script();
        EXPECT_EQ(dialog.Run(), c.result) << c.name;
    }
}

TEST_F(AlertDialogTest, CheckBoxTakesItsTitleWidthAndToggles) {
    TestDialog dialog;
    EXPECT_GT(dialog.check->rect.right - dialog.check->rect.left, 28);
    EXPECT_EQ(dialog.check->maximum, 1);
    PlatformScriptDialogClickAt(Point{18, 80});
    // Sits between the two clicks in the script, so it sees the box on; the second click turns it
    // off again before Return ends the run.
    PlatformScriptDialogInspect([&](WindowRef) { EXPECT_EQ(dialog.check->value, 1); });
    PlatformScriptDialogClickAt(Point{18, 80});
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(dialog.Run(), FourCC("ok  "));
    EXPECT_EQ(dialog.check->value, 0);
}

TEST_F(AlertDialogTest, DisabledOrHiddenButtonsIgnoreTheirKeys) {
    TestDialog dialog;
    PlatformSetControlEnabled(dialog.cancel, false);
    PlatformSetControlVisible(dialog.cancel, false);
    PlatformSetControlEnabled(dialog.ok, false);
    // Escape finds the hidden cancel button and does nothing; Return finds
    // the disabled OK and does nothing; the click on the other button ends it.
    PlatformScriptDialogKey(0x1B);
    PlatformScriptDialogKey(0x0D);
    PlatformScriptDialogClickAt(Point{90, 120});
    // 0 can only come from the button without a command: had Escape or Return worked, the answer
    // would be "not!" or "ok  ".
    EXPECT_EQ(dialog.Run(), 0u);
}

TEST_F(AlertDialogTest, RunWithNothingToAnswerReturnsCancel) {
    TestDialog dialog;
    // Nothing is scripted, and no enabled button is left that a key could press. The run then
    // answers as cancel does instead of waiting for ever.
    PlatformSetControlEnabled(dialog.ok, false);
    PlatformSetControlEnabled(dialog.cancel, false);
    dlogPARAMS.extraWidth = 9;
    EXPECT_EQ(dialog.Run(), FourCC("not!"));
    EXPECT_EQ(dlogPARAMS.extraWidth, 0) << "the run consumes the options";
}

TEST_F(AlertDialogTest, ParamTextReplacesMarkersOfStaticTexts) {
    // The first string replaces ^0, the second ^1. They stay set for later dialogs, so the last
    // line of the test clears them.
    ParamText_(PStr("hero"), PStr("Ada"), nullptr, nullptr);
    std::string shown;
    PlatformScriptDialogInspect([&](WindowRef window) { shown = OfKind(window, kStaticTextKind)[0]->text; });
    AlertDialog("Delete the ^0 \"^1\"?", "", "OK");
    EXPECT_EQ(shown, "Delete the hero \"Ada\"?");
    ParamText_(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

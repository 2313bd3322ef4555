/*
 * Drives the confirmation, input and password dialogs through scripted keys, clicks and typed
 * text, and checks the four-character command each one returns. Options are written into
 * dlogPARAMS just before a call and used up by it, so a second call in the same test starts from
 * the defaults again. The text buffers are length-prefixed and serve for both input and output:
 * what they hold goes into the field, and what the field holds comes back. The last test needs no
 * dialog and checks how byte counts are written.
 */
#include "engine/dialogs/confirm_dialogs.h"

#include <gtest/gtest.h>

#include "engine/dialogs/dialog_extras.h"
#include "engine/dialogs/input_dialog.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "platform/clock.h"
#include "support/dialog_fixture.h"

namespace {

using ConfirmDialogTest = DialogTest;

// The title's first byte is its length and the characters follow it, so the string is built from
// title + 1 with that count and needs no closing zero.
std::string TitleOf(ControlRef c) { return std::string(reinterpret_cast<const char*>(c->title + 1), c->title[0]); }

TEST_F(ConfirmDialogTest, ModeZeroHasOkAndCancelAnsweringReturnAndEscape) {
    dlogPARAMS.SetOKString("Delete");
    PlatformScriptDialogInspect([](WindowRef window) {
        ControlRef ok = DialogTest::Find(window, FourCC("ok  "));
        ControlRef cancel = DialogTest::Find(window, FourCC("not!"));
        EXPECT_EQ(ok->rect, (Rect{80, 270, 100, 340}));
        EXPECT_EQ(TitleOf(ok), "Delete");
        EXPECT_EQ(cancel->rect, (Rect{80, 188, 100, 258}));
        EXPECT_EQ(TitleOf(cancel), "Cancel");
        EXPECT_EQ(DialogTest::OfKind(window, kPushButtonKind).size(), 2u);
    });
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(ConfirmDialog("Delete the hero?", 0), FourCC("ok  "));
    // The first byte is the length: 6 for "Delete", back to 2 once the dialog has used the option.
    EXPECT_EQ(dlogPARAMS.okString[0], 2) << "the options are reset";
    // Queued only after the first dialog has returned, so that the first run cannot take the
    // Escape.
    PlatformScriptDialogKey(0x1B);
    EXPECT_EQ(ConfirmDialog("Delete the hero?", 0), FourCC("not!"));
}

TEST_F(ConfirmDialogTest, ThirdButtonByModeAndTitle) {
    // Mode 2 without a title: "No" answers 0 and Escape presses OK.
    PlatformScriptDialogInspect([](WindowRef window) {
        auto buttons = DialogTest::OfKind(window, kPushButtonKind);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(TitleOf(buttons[1]), "No");
        EXPECT_EQ(buttons[1]->rect, (Rect{80, 188, 100, 258}));
    });
    PlatformScriptDialogKey(0x1B);
    EXPECT_EQ(ConfirmDialog("Save?", 2), FourCC("ok  "));
    // "No" answers 0 and has no command to be found by, so the click goes to a spot inside it: row
    // 90, column 200, within 188 to 258.
    PlatformScriptDialogClickAt(Point{90, 200});
    EXPECT_EQ(ConfirmDialog("Save?", 2), 0u);

    // Mode 1 with a title: a third button at the far left answering "dont".
    CopyString(PStr("Don't Save"), dlogPARAMS.dontString);
    PlatformScriptDialogInspect([](WindowRef window) {
        ControlRef dont = DialogTest::Find(window, FourCC("dont"));
        ASSERT_NE(dont, nullptr);
        // Place 3 in the row of buttons: 270 less three steps of 82 is 24.
        EXPECT_EQ(dont->rect, (Rect{80, 24, 100, 94}));
        EXPECT_EQ(TitleOf(dont), "Don't Save");
    });
    PlatformScriptDialogClick(FourCC("dont"));
    EXPECT_EQ(ConfirmDialog("Save?", 1), FourCC("dont"));
}

TEST_F(ConfirmDialogTest, ExtraButtonWidthWidensOkAndMovesCancel) {
    dlogPARAMS.extraButtonWidth = 20;
    PlatformScriptDialogInspect([](WindowRef window) {
        // OK keeps its right edge at 340 and grows to the left, from 270 to 250. Cancel stays 70
        // wide and moves by the same 20, which keeps the gap of 12.
        EXPECT_EQ(DialogTest::Find(window, FourCC("ok  "))->rect, (Rect{80, 250, 100, 340}));
        EXPECT_EQ(DialogTest::Find(window, FourCC("not!"))->rect, (Rect{80, 168, 100, 238}));
    });
    EXPECT_EQ(ConfirmDialog("Change the resolution?", 0), FourCC("ok  "));
}

TEST_F(ConfirmDialogTest, TimedConfirmationGivesUpAfterItsDelay) {
    // On the virtual clock time passes only when a test advances it, so the time-out neither fires
    // by chance nor costs real waiting.
    PlatformUseVirtualClock(true);
    // The keys press the confirm button (1: OK).
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(ConfirmDialog2(PStr("Keep this display mode?"), 600, 1, 2), FourCC("ok  "));
    // With nothing pressed the time-out button (2: Cancel) ends it: the
    // script waits on the virtual clock first.
    PlatformScriptDialogInspect([](WindowRef) { PlatformAdvanceVirtualClock(11'000'000'000ull); });
    // No key is queued. The inspection has moved the clock past the delay, so the button named by
    // the last argument answers.
    EXPECT_EQ(ConfirmDialog2(PStr("Keep this display mode?"), 600, 1, 2), FourCC("not!"));
    // The clock is global, and later tests expect it to run by itself.
    PlatformUseVirtualClock(false);
}

TEST_F(ConfirmDialogTest, ConfirmDontDialogHidesWhatItIsNotAskedFor) {
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_EQ(DialogTest::Size(window), (Rect{0, 0, 104, 352}));
        ControlRef dont = DialogTest::Find(window, FourCC("dont"));
        ASSERT_NE(dont, nullptr);
        EXPECT_EQ(TitleOf(dont), "Don't Quit");
        // In a dialog 352 wide place 0 starts at 352 - 20 - 70 = 262 and place 1 at 180, which the
        // extra 24 moves to 156; the right edge stays at 250.
        EXPECT_EQ(dont->rect, (Rect{64, 156, 84, 250})) << "position 1 widened 24 to the left";
        // A hidden button is still listed among the controls, so counting buttons would not show
        // that it is hidden.
        EXPECT_FALSE(DialogTest::OfKind(window, kPushButtonKind)[1]->visible);
    });
    PlatformScriptDialogClick(FourCC("dont"));
    EXPECT_EQ(ConfirmDontDialog(PStr("Quit now?"), PStr("Quit"), 2, 0, 1), FourCC("dont"));
}

using InputDialogTest = DialogTest;

TEST_F(InputDialogTest, DefaultsGeometryAndTheTextComesBackAfterCancel) {
    Str255 text{};
    CopyString255(PStr("Level"), text);
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_EQ(DialogTest::Size(window), (Rect{0, 0, 120, 300}));
        ControlRef field = DialogTest::Find(window, FourCC("inpu"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->rect, (Rect{42, 75, 58, 277}));
        EXPECT_EQ(field->selStart, 0);
        EXPECT_EQ(field->selEnd, 5) << "the text is selected";
        EXPECT_EQ(PlatformKeyboardFocus(window), field);
    });
    // The whole text is selected when the dialog opens, so typing replaces "Level" instead of
    // adding to it.
    PlatformScriptDialogText("Crypt");
    PlatformScriptDialogKey(0x1B);
    EXPECT_EQ(InputDialog(PStr("Name of the level:"), text), FourCC("not!"));
    // The buffer is written on cancel too, so a caller that wants to keep the old text has to look
    // at the answer or hold a copy.
    EXPECT_EQ(Str(text), Str("Crypt"));
}

TEST_F(InputDialogTest, LimitOf31CharactersAndOkOnlyWithText) {
    dlogPARAMS.limitChars = 1;
    dlogPARAMS.extraHeight = -30;
    Str255 text{};
    PlatformScriptDialogInspect([](WindowRef window) {
        // The same height as in the test without extraHeight, in spite of the -30.
        EXPECT_EQ(DialogTest::Size(window).bottom, 120);
        EXPECT_FALSE(DialogTest::Find(window, FourCC("ok  "))->enabled) << "empty: OK disabled";
    });
    PlatformScriptDialogKey(0x0D);  // refused: OK is disabled
    // The field takes 31 and drops the last. Backspace leaves 30, then "b" fits as the 31st and
    // "c" is dropped, which gives 30 times "a" and one "b".
    PlatformScriptDialogText(std::string(32, 'a'));
    PlatformScriptDialogKey(0x08);  // Backspace still works at the limit
    PlatformScriptDialogText("bc");
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(InputDialog(PStr("Name:"), text), FourCC("ok  "));
    EXPECT_EQ(Str(text), Str(std::string(30, 'a').append("b").c_str()));
}

TEST_F(InputDialogTest, NumberAndLetterFields) {
    dlogPARAMS.numberField = 1;
    dlogPARAMS.numberMin = 10;
    dlogPARAMS.numberMax = 99;
    Str255 text{};
    // "x" and "-" are refused, so the field holds 5. That is under the minimum, and Return turns
    // it into 10.
    PlatformScriptDialogText("x-5");
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(InputDialog(PStr("Count:"), text), FourCC("ok  "));
    EXPECT_EQ(Str(text), Str("10")) << "only digits typed, then raised to the minimum when the focus left";

    // The number options went with the first dialog; if they still held, no letter could be typed
    // here.
    dlogPARAMS.lettersOnly = 1;
    PlatformScriptDialogText("R2 D2");
    PlatformScriptDialogKey(0x0D);
    // The buffer still holds "10" from the first dialog and would otherwise be shown as the
    // starting text.
    ClearString(text);
    EXPECT_EQ(InputDialog(PStr("Name:"), text), FourCC("ok  "));
    // Only the digits are dropped; the space counts as allowed.
    EXPECT_EQ(Str(text), Str("R D"));
}

TEST_F(InputDialogTest, WithoutCancelAndWithoutTextNothingCanAnswer) {
    dlogPARAMS.showCancel = 0;
    Str255 text{};
    // OK is disabled while the field is empty and there is no cancel button, so the run gives the
    // cancel answer instead of waiting.
    EXPECT_EQ(InputDialog(PStr("Name:"), text), FourCC("not!"));
}

TEST_F(InputDialogTest, PasswordCheckTakesThreeAttempts) {
    // Each wrong answer shows a sheet that the next Return dismisses.
    PlatformScriptDialogText("guess");
    PlatformScriptDialogKey(0x0D);
    PlatformScriptDialogKey(0x0D);
    PlatformScriptDialogText("x");
    PlatformScriptDialogKey(0x0D);
    PlatformScriptDialogKey(0x0D);
    // The third attempt, with nothing typed for it: one Return answers and the next dismisses its
    // sheet. After that the dialog gives up with the cancel answer.
    PlatformScriptDialogKey(0x0D);
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(PasswordDialog(PStr("Password:"), PStr("secret")), FourCC("not!"));
    EXPECT_NE(StandardError().find("The password is not correct."), std::string::npos);
}

TEST_F(InputDialogTest, PasswordCheckAcceptsTheRightOne) {
    PlatformScriptDialogText("secret");
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(PasswordDialog(PStr("Password:"), PStr("secret")), FourCC("ok  "));
}

TEST_F(InputDialogTest, NewPasswordMustMatchAndNoneClearsIt) {
    Str255 password{};
    PlatformScriptDialogText("abc");
    PlatformScriptDialogKey(0x09);  // to the second field
    PlatformScriptDialogText("abd");
    PlatformScriptDialogKey(0x0D);  // no match: says so, first field again
    PlatformScriptDialogKey(0x0D);  // dismisses the sheet
    // Only the first field is typed again. It replaces "abc" and now matches the "abd" still in
    // the second field.
    PlatformScriptDialogText("abd");
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(NewPasswordDialog(PStr("New password:"), password, PStr("Remove?")), FourCC("ok  "));
    EXPECT_EQ(Str(password), Str("abd"));
    EXPECT_NE(StandardError().find("The passwords do not match."), std::string::npos);

    PlatformScriptDialogClick(FourCC("clea"));  // the clear confirmation answers OK by default
    EXPECT_EQ(NewPasswordDialog(PStr("New password:"), password, PStr("Remove?")), FourCC("ok  "));
    // A length of 0 means no password; the answer is the same "ok  " as for a new one, so a caller
    // has to look at the buffer to tell them apart.
    EXPECT_EQ(password[0], 0);
}

}  // namespace

namespace {
TEST(DialogExtras, SizesInKAndM) {
    // One decimal is kept and the rest cut off, not rounded: 1048575 / 1024 is 1023.999 and gives
    // "1023.9 K". One byte more is 1024 * 1024, where M begins.
    struct Case {
        uint32_t bytes;
        const char* text;
    } cases[] = {{0, "0.0 K"}, {1536, "1.5 K"}, {1048575, "1023.9 K"}, {1048576 * 3 + 1048576 / 2, "3.5 M"}};
    for (const Case& c : cases) {
        Str255 text{};
        // The size is added after what the string already holds, so each case starts from a fresh
        // prefix.
        CopyString255(PStr("Size: "), text);
        AddBytesToString(c.bytes, text);
        EXPECT_EQ(Str(text), Str((std::string("Size: ") + c.text).c_str())) << c.bytes;
    }
}
}  // namespace

/*
 * Runs the save-replay dialog against scripted input and checks its layout, its answers and the
 * name it hands back. The dialog keeps control until it is answered, so inspections, clicks, text
 * and keys are queued first and take effect inside the call. The name buffer serves both ways: its
 * content is the suggestion shown, and after Save it holds what was typed.
 */
#include "engine/dialogs/save_replay_dialog.h"

#include <gtest/gtest.h>

#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "support/dialog_fixture.h"

namespace {

using SaveReplayDialogTest = DialogTest;

// The first byte of a Pascal string is its length and the characters follow without a terminator.
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

TEST_F(SaveReplayDialogTest, LayoutOfItsButtonsPromptAndNameField) {
    Str31 name{};
    CopyString(PStr("New Replay"), name);
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_EQ(Size(window), (Rect{0, 0, 120, 340}));
        ControlRef save = Find(window, FourCC("ok  "));
        EXPECT_EQ(save->rect, (Rect{80, 250, 100, 320}));
        EXPECT_EQ(Find(window, FourCC("not!"))->rect, (Rect{80, 168, 100, 238}));
        EXPECT_TRUE(Find(window, FourCC("not!"))->visible);
        EXPECT_EQ(Find(window, FourCC("dont"))->rect, (Rect{80, 20, 100, 90}));
        EXPECT_EQ(OfKind(window, kStaticTextKind)[0]->rect, (Rect{10, 75, 25, 317}));
        ControlRef field = Find(window, FourCC("inpu"));
        EXPECT_EQ(field->rect, (Rect{42, 75, 58, 317}));
        EXPECT_EQ(field->selEnd, 10) << "the name is selected";
        EXPECT_EQ(PlatformKeyboardFocus(window), field);
    });
    PlatformScriptDialogClick(FourCC("dont"));
    EXPECT_EQ(SaveReplayDialog(PStr("Save replay as:"), name), FourCC("dont"));
    // Escape gives the same answer as the Cancel button.
    PlatformScriptDialogKey(0x1B);
    EXPECT_EQ(SaveReplayDialog(PStr("Save replay as:"), name), FourCC("not!"));
}

// At most 31 characters; "Save" only while the name is not empty; without
// Cancel, Escape cannot go on with the recording.
TEST_F(SaveReplayDialogTest, NameOf31CharactersSaveOnlyWithANameAndCancelHidden) {
    Str31 name{};
    // This option holds for one dialog: the call sets it back to 1, so it must be set before each
    // dialog that hides Cancel.
    dlogPARAMS.showCancel = 0;
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_FALSE(Find(window, FourCC("ok  "))->enabled) << "an empty name cannot be saved";
        EXPECT_FALSE(Find(window, FourCC("not!"))->visible);
    });
    PlatformScriptDialogKey(0x0D);  // refused: Save is disabled
    // Typing enables Save, so the second Return is accepted; 33 characters are sent and 31 fit.
    PlatformScriptDialogText(std::string(33, 'r'));
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(SaveReplayDialog(PStr("Save replay as:"), name), FourCC("ok  "));
    EXPECT_EQ(Text(name), std::string(31, 'r'));
    EXPECT_EQ(dlogPARAMS.showCancel, 1) << "the options are reset";
}

}  // namespace

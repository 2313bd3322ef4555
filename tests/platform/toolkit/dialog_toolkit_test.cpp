// The dialog toolkit on its own: controls and their tree, what keys and
// clicks do to them, the order in which handlers see events, the modal
// loop's answers without a display, and the toolkit's drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/control_events.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/toolkit/drawing.h"
#include "platform/events.h"
#include "platform/toolkit/field_editing.h"
#include "platform/toolkit/modal_loop.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/window_drawing.h"
#include "platform/toolkit/window_screen.h"
#include "support/headless_dialogs.h"

namespace {

// A Pascal string: the length byte comes first.
const unsigned char kOK[] = {2, 'O', 'K'};

// Gives every test a window 120 high and 360 wide with two edit fields, the first holding the
// focus, and an OK button. Rects are top, left, bottom, right and points are v before h; controls
// are placed from the top left corner of the window's content, not of the screen.
class DialogToolkitTest : public testing::Test {
protected:
    void SetUp() override {
        window = PlatformNewWindow(kMovableAlertWindowClass, Rect{100, 100, 220, 460}, nullptr);
        field = PlatformNewControl(window, nullptr, kEditTextKind, Rect{10, 10, 26, 200}, nullptr, 0, 0, 0);
        second = PlatformNewControl(window, nullptr, kEditTextKind, Rect{40, 10, 56, 200}, nullptr, 0, 0, 0);
        ok = PlatformNewControl(window, nullptr, kPushButtonKind, Rect{80, 270, 100, 340}, kOK, 0, 0, 1);
        ok->command = FourCC("ok  ");
        PlatformSetKeyboardFocus(window, field);
    }
    void TearDown() override {
        PlatformDisposeWindow(window);
        PlatformClearDialogScript();
    }
    // Sends the bytes one by one as key presses to the window, which passes them on to whatever
    // holds the focus. The modifiers apply to all of them.
    void Type(const std::string& keys, uint16_t modifiers = 0) {
        for (char c : keys) PlatformDialogKey(window, uint8_t(c), 0xFF, modifiers, false);
    }

    WindowRef window = nullptr;
    ControlRef field = nullptr, second = nullptr, ok = nullptr;

private:
    // A member lives from before SetUp until after TearDown, so it covers the window's whole life.
    HeadlessDialogs headlessDialogs;
};

TEST_F(DialogToolkitTest, FieldEditingWithSelectionArrowsAndDeletes) {
    // A hex escape swallows any hex digits after it, so a character typed right after one must not
    // be a digit or a letter from a to f; X and Z are fine. In the left arrow case the caret goes
    // from 3 to 1, X goes in there, and the caret ends at 2.
    struct Case {
        const char* name;
        std::string keys;
        std::string text;
        uint16_t caret;
    } cases[] = {
        {"typing", "abc", "abc", 3},
        {"backspace", "abc\x08", "ab", 2},
        {"left arrow then insert", "abc\x1C\x1CX", "aXbc", 2},
        {"home and forward delete", "abc\x01\x7F", "bc", 0},
        {"end after home", "abc\x01\x04Z", "abcZ", 4},
        {"return, enter and escape type nothing", "a\x0D\x03\x1B", "a", 1},
        {"backspace at the start", "\x08", "", 0},
    };
    for (const Case& c : cases) {
        // The field is shared by all cases, so text and caret go back to empty and 0 first.
        PlatformSetControlText(field, "");
        PlatformSetControlSelection(field, 0, 0);
        Type(c.keys);
        EXPECT_EQ(field->text, c.text) << c.name;
        EXPECT_EQ(field->selEnd, c.caret) << c.name;
    }
    PlatformSetControlText(field, "hello");
    // From 1 to 4 covers "ell", which leaves "h" and "o" around the typed letter.
    PlatformSetControlSelection(field, 1, 4);
    Type("i");
    EXPECT_EQ(field->text, "hio") << "typing replaces the selection";
}

TEST_F(DialogToolkitTest, TabMovesThroughTheFieldsAndSelectsTheirText) {
    PlatformSetControlText(second, "two");
    Type("\t");
    EXPECT_EQ(PlatformKeyboardFocus(window), second);
    EXPECT_EQ(second->selStart, 0);
    EXPECT_EQ(second->selEnd, 3);
    // From the last field Tab wraps round to the first; the OK button is no stop on the way.
    Type("\t");
    EXPECT_EQ(PlatformKeyboardFocus(window), field);
    PlatformSetControlEnabled(second, false);
    Type("\t");
    EXPECT_EQ(PlatformKeyboardFocus(window), field) << "a disabled field is passed over";
}

TEST_F(DialogToolkitTest, CommandKeysCutCopyPasteAndCommandPeriodIsEscape) {
    Type("word");
    PlatformSetControlSelection(field, 0, 4);
    Type("x", kCommandModifier);
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(PlatformClipboardText(), "word");
    Type("v", kCommandModifier);
    // The first paste must not leave its text selected, or this one would replace it and the field
    // would hold a single "word".
    Type("v", kCommandModifier);
    EXPECT_EQ(field->text, "wordword");
    Type("q", kCommandModifier);
    EXPECT_EQ(field->text, "wordword") << "other Command keys type nothing";

    // Static because the handler captures nothing, and cleared because a static outlives a
    // repeated run of the test.
    static std::vector<uint8_t> seen;
    seen.clear();
    PlatformInstallWindowHandler(window, kKeyEventBits, [](DialogEvent& event, void*) {
        seen.push_back(event.character);
        return true;
    }, nullptr);
    Type(".", kCommandModifier);
    // The period reaches handlers already turned into 0x1B, the escape character.
    EXPECT_EQ(seen, std::vector<uint8_t>{0x1B});
}

TEST_F(DialogToolkitTest, HandlersSeeEventsLatestFirstFieldBeforeWindow) {
    static std::vector<std::string> order;
    order.clear();
    PlatformInstallWindowHandler(window, kKeyEventBits, [](DialogEvent&, void*) {
        order.push_back("window");
        return false;
    }, nullptr);
    PlatformInstallControlHandler(field, kKeyEventBits, [](DialogEvent&, void*) {
        order.push_back("field first");
        return false;
    }, nullptr);
    // The reference is kept because the second half of the test removes this handler.
    DialogHandlerRef later = PlatformInstallControlHandler(field, kKeyEventBits, [](DialogEvent&, void*) {
        order.push_back("field later");
        return false;
    }, nullptr);
    // A separate event, sent once the key handlers of the field and the window have all let the
    // key pass.
    PlatformInstallControlHandler(field, DialogEventBit(DialogEventKind::KeyReachedField), [](DialogEvent&, void*) {
        order.push_back("reached");
        return false;
    }, nullptr);
    Type("a");
    EXPECT_EQ(order, (std::vector<std::string>{"field later", "field first", "window", "reached"}));
    EXPECT_EQ(field->text, "a");

    order.clear();
    PlatformRemoveHandler(later);
    PlatformInstallControlHandler(field, kKeyEventBits, [](DialogEvent&, void*) {
        order.push_back("refuses");
        return true;
    }, nullptr);
    // The handler installed last runs first and returns true, which stops the key before "field
    // first", the window, the reached event and the typing itself.
    Type("b");
    EXPECT_EQ(order, (std::vector<std::string>{"refuses"}));
    EXPECT_EQ(field->text, "a") << "a handled key does no work of its own";
}

TEST_F(DialogToolkitTest, ClicksToggleChooseSelectAndFollowTheMouse) {
    ControlRef box = PlatformNewControl(window, nullptr, kCheckBoxKind, Rect{60, 10, 76, 100}, nullptr, 0, 0, 1);
    // The two buttons below take the group as their parent. The group's value is the one-based
    // place of the chosen button: 2 for b, then 1 for a, which also turns b off.
    ControlRef group = PlatformNewControl(window, nullptr, kRadioGroupKind, Rect{60, 110, 76, 300}, nullptr, 0, 0, 0);
    ControlRef a = PlatformNewControl(window, group, kRadioButtonKind, Rect{60, 110, 76, 200}, nullptr, 0, 0, 1);
    ControlRef b = PlatformNewControl(window, group, kRadioButtonKind, Rect{60, 200, 76, 300}, nullptr, 0, 0, 1);
    ControlRef slider = PlatformNewControl(window, nullptr, kSliderKind, Rect{100, 10, 116, 122}, nullptr, 0, 0, 100);

    EXPECT_EQ(PlatformDialogClick(window, Point{68, 20}), box);
    EXPECT_EQ(box->value, 1);
    PlatformDialogClick(window, Point{68, 250});
    EXPECT_EQ(b->value, 1);
    EXPECT_EQ(group->value, 2);
    PlatformDialogClick(window, Point{68, 150});
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(b->value, 0);
    EXPECT_EQ(group->value, 1);

    // The slider follows the mouse while the button is held.
    PlatformDialogMouseDown(window, Point{108, 16});
    EXPECT_EQ(slider->value, 0);
    PlatformDialogMouseDrag(window, Point{108, 66});
    // At h 66 the mouse is halfway between the slider's edges, 10 and 122, hence 50 out of 100.
    EXPECT_EQ(slider->value, 50);
    // The release lies far outside the slider and leaves the value of the last drag.
    PlatformDialogMouseUp(window, Point{108, 500});
    EXPECT_EQ(slider->value, 50);

    // A press that leaves the button before the release is no click.
    PlatformDialogMouseDown(window, Point{90, 300});
    EXPECT_EQ(ok->highlight, 1);
    PlatformDialogMouseDrag(window, Point{10, 10});
    EXPECT_EQ(ok->highlight, 0);
    EXPECT_EQ(PlatformDialogMouseUp(window, Point{10, 10}), nullptr);

    PlatformSetControlEnabled(box, false);
    EXPECT_EQ(PlatformDialogClick(window, Point{68, 20}), nullptr);
    EXPECT_EQ(box->value, 1);
    EXPECT_EQ(PlatformDialogClick(window, Point{34, 300}), nullptr) << "the window's background";
    // The focus is taken away first, so that it can come to the second field only from the click.
    PlatformSetKeyboardFocus(window, nullptr);
    PlatformDialogClick(window, Point{48, 50});
    EXPECT_EQ(PlatformKeyboardFocus(window), second);
}

TEST_F(DialogToolkitTest, DisposingAControlTakesItsHandlersFocusAndChildren) {
    ControlRef pane = PlatformNewControl(window, nullptr, kUserPaneKind, Rect{0, 0, 120, 360}, nullptr, 0, 0, 0);
    // Embedding makes the field a child of the pane, so disposing the pane takes the field along;
    // the fixture's reference to it must not be used afterwards.
    PlatformEmbedControl(field, pane);
    DialogHandlerRef handler =
        PlatformInstallControlHandler(field, kKeyEventBits, [](DialogEvent&, void*) { return true; }, nullptr);
    ASSERT_NE(handler, nullptr);
    PlatformDisposeControl(pane);
    EXPECT_EQ(PlatformKeyboardFocus(window), nullptr);
    // The OK button lies within the pane's rectangle too but was never embedded in it: the tree
    // decides what is disposed, not the position.
    EXPECT_EQ(PlatformFindControlByCommand(PlatformRootControl(window), FourCC("ok  ")), ok);
    PlatformRemoveHandler(handler);  // already gone: ignored
    Type("z");                       // no focus: nothing happens
}

TEST_F(DialogToolkitTest, HeadlessLoopEchoesTheTextsAndAnswersItsDefault) {
    PlatformNewControl(window, nullptr, kStaticTextKind, Rect{10, 220, 40, 350},
                       reinterpret_cast<const unsigned char*>("\x0B" "Caf\x8E" " open?"), 0, 0, 0);
    // The headless loop gives its default answer as a Return key through the handlers, so it takes
    // a handler that quits on 0x0D to end the loop with 0.
    PlatformInstallWindowHandler(window, kKeyEventBits, [](DialogEvent& event, void*) {
        if (event.character == 0x0D) PlatformQuitModalLoop(event.window);
        return true;
    }, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlatformRunModalLoop(window), 0);
    // The byte 0x8E is an e with an acute accent in Mac Roman and comes out as its UTF-8 form, C3
    // A9. The button that was answered follows in brackets.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caf\xC3\xA9 open?\n[OK]\n");
}

TEST_F(DialogToolkitTest, HeadlessLoopWithNothingToAnswerItEnds) {
    testing::internal::CaptureStderr();
    // No handler quits the loop here, so it gives up with an error instead of waiting for ever.
    EXPECT_EQ(PlatformRunModalLoop(window), kModalNoAnswerErr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(PlatformModalDepth(), 0);
}

TEST_F(DialogToolkitTest, PictureShowsTitleBarDefaultButtonAndFocusedField) {
    PlatformSetWindowTitle(window, reinterpret_cast<const unsigned char*>("\x05" "Title"));
    ok->isDefault = true;
    PlatformSetControlText(field, "text");
    GWorld* picture = PlatformDrawWindowPicture(window, true);
    ASSERT_NE(picture, nullptr);
    const Rect frame = PlatformWindowFrameRect(window);
    // In the content's own coordinates: one pixel of border left, right and below the 120 by 360
    // content, and 23 rows above it with the title bar.
    EXPECT_EQ(frame, (Rect{-23, -1, 121, 361}));
    // Takes h before v, in the same coordinates as the frame, so the rows of the title bar are
    // negative.
    auto colour = [&](int h, int v) { return PixelToColor(ReadPixel(&picture->pixMap, h, v), &picture->pixMap); };
    // This point is 6 pixels in from the button's left edge and 5 below its top, clear of the
    // title in the middle.
    EXPECT_GT(colour(276, 85).blue, 0xE000) << "the default button is blue";
    EXPECT_LT(colour(276, 85).red, 0x4000);
    EXPECT_EQ(colour(100, 20).red, 0xFFFF) << "the field is white";
    // Holds only while a stroke of the first letter falls on this pixel, so it depends on the font
    // and on the text's inset in the field.
    EXPECT_LT(colour(11, 18).red, 0x4000) << "with its text";
    EXPECT_EQ(colour(0, -23).red, 0x8080) << "the frame";
}

}  // namespace

/*
 * Checks the calls that set fonts, pictures, offsets and text on a single control, by reading the
 * control's fields back directly. The fixture makes a window with one bevel button for each test,
 * and no dialog is run. Font settings go through the global ctrlPARAMS, which one SetControlFont
 * call applies and then puts back to its defaults.
 */
#include "engine/dialogs/control_properties.h"

#include <gtest/gtest.h>

#include "engine/dialogs/dialog_controls.h"
#include "engine/text/string_classes.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/icons.h"
#include "support/dialog_fixture.h"

namespace {

// The window is made after the base fixture is set up and disposed of before it is torn down; the
// control goes with its window.
class ControlPropertiesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        const Rect bounds{0, 0, 100, 200};
        window = NewStandardDialog(&bounds, nullptr, 0);
        Rect r{10, 10, 30, 100};
        control = NewDialogControl(window, &r, kBevelButtonKind, PStr("Go"), 0, 0, 1);
    }
    void TearDown() override {
        PlatformDisposeWindow(window);
        DialogTest::TearDown();
    }
    WindowRef window = nullptr;
    ControlRef control = nullptr;
};

TEST_F(ControlPropertiesTest, SetControlFontAppliesTheRecordOnceAndResetsIt) {
    // With the record untouched this applies the defaults, against which the changed values below
    // stand out.
    SetControlFont(control);
    EXPECT_EQ(control->style.size, 12);
    EXPECT_EQ(control->style.face, 0);
    EXPECT_EQ(control->style.font, 0);
    ctrlPARAMS.font = 3;
    ctrlPARAMS.style = 1;
    ctrlPARAMS.foreColor = RGBColor{0xFFFF, 0, 0};
    SetControlFont(control);
    EXPECT_EQ(control->style.font, 3);
    EXPECT_EQ(control->style.face, 1);
    EXPECT_EQ(control->style.foreColor.red, 0xFFFF);
    EXPECT_EQ(ctrlPARAMS.font, 0);
    EXPECT_EQ(ctrlPARAMS.flags, 255);
    ctrlPARAMS.size = 30;
    // A null control is reported on standard error, but the record is reset all the same (30 back
    // to 12), so a failed call cannot pass its font on to the next control.
    SetControlFont(nullptr);
    EXPECT_EQ(ctrlPARAMS.size, 12);
    EXPECT_NE(StandardError().find("SetControlFont() failed."), std::string::npos);
}

TEST_F(ControlPropertiesTest, DataTagsAndPictures) {
    SetIconOffset(control, 3, 5);
    Point offset{};
    EXPECT_EQ(PlatformGetControlData(control, FourCC("goff"), &offset, sizeof offset), int32_t(sizeof offset));
    // The call takes the horizontal offset first, while a Point holds the vertical one first, so
    // 3, 5 reads back as (5, 3).
    EXPECT_EQ(offset, (Point{5, 3}));
    IconRef picture = PlatformNewIcon(2, 2, nullptr);
    EXPECT_EQ(SetControlPict(control, picture), 0);
    EXPECT_EQ(control->icon, picture);
    EXPECT_EQ(SetControlPict(control, nullptr), 0);
    EXPECT_EQ(control->icon, nullptr);
    // Taking the picture away leaves the control showing.
    EXPECT_TRUE(control->visible);
    PlatformReleaseIcon(picture);
    EXPECT_EQ(SetControlPict(nullptr, nullptr), -1);
    void* list = nullptr;
    EXPECT_EQ(GetListBoxListHandle(nullptr, &list), -50);
}

TEST_F(ControlPropertiesTest, TextViewsTakeTheirTextAndCollapseTheSelectionWhenLeft) {
    Rect r{40, 10, 90, 190};
    ControlRef view = NewDialogControl(window, &r, kEditTextKind, PStr(""), 0, 0, 0);
    // Length -1 takes the text up to its closing zero; 3 in the call below takes only "abc" of
    // "abcdef". The \r is stored as it is.
    EXPECT_EQ(SetTextViewText(view, "first line\rsecond", -1, 1), 0);
    EXPECT_EQ(view->text, "first line\rsecond");
    SetTextViewText(view, "abcdef", 3, 0);
    EXPECT_EQ(view->text, "abc");
    // Text without digits reads as 0, not as an error.
    EXPECT_EQ(GetControlTextAsNumber(view), 0);
    MakeTextViewTransparent(view);
    // The view needs the focus before it can lose it: moving the focus away is what collapses the
    // selection from 1 to 3 down to 0.
    PlatformSetKeyboardFocus(window, view);
    PlatformSetControlSelection(view, 1, 3);
    PlatformSetKeyboardFocus(window, nullptr);
    EXPECT_EQ(view->selStart, 0);
    EXPECT_EQ(view->selEnd, 0);
}

}  // namespace

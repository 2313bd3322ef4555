/*
 * Opens dialog windows from the engine's interface file, installs handlers on their controls and
 * checks how typed keys, clicks, focus changes and timers act on them. The fixture keeps one
 * "Online Settings" window open with the keyboard focus in its "port" field, so a test installs a
 * handler on that field, sends keys through the window and reads the field's text back. Rules
 * applied when a field is left need the focus to move away and return. Dialogs that run until
 * answered, such as the scaling one, get their clicks and keys queued before the call that opens
 * them.
 */
#include "engine/dialogs/nib_windows.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/dialogs/control_handlers.h"
#include "engine/dialogs/control_lookup.h"
#include "engine/dialogs/custom_handlers.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/progress_dialog.h"
#include "engine/text/string_classes.h"
#include "engine/dialogs/window_event_loop.h"
#include "platform/clock.h"
#include "platform/toolkit/icons.h"
#include "platform/timers.h"
#include "support/dialog_fixture.h"
#include "support/fatal_error.h"

namespace {

class NibWindowTest : public DialogTest {
protected:
    // The base fixture goes first, as the window is made on what it sets up. A failed ASSERT here
    // keeps the test body from running, so the tests can use window and field without checking
    // them again.
    void SetUp() override {
        DialogTest::SetUp();
        LoadJXEngineNib();
        window = GetNibWindow(JXEngineNIB, "Online Settings");
        ASSERT_NE(window, nullptr);
        field = GetControlByCommand(window, FourCC("port"));
        ASSERT_NE(field, nullptr);
        PlatformSetKeyboardFocus(window, field);
    }
    void TearDown() override {
        PlatformDisposeWindow(window);
        DialogTest::TearDown();
    }
    void Type(const std::string& keys) {
        // The cast keeps a character above 127 from turning into a negative number where char is
        // signed.
        for (char c : keys) PlatformDialogKey(window, uint8_t(c), 0xFF, 0, false);
    }
    // Leaves the field and comes back, as a click elsewhere would.
    void LeaveField() {
        // Taking the focus away is what makes a handler constrain the text; giving it back lets a
        // later Type or LeaveField work on the same field.
        PlatformSetKeyboardFocus(window, nullptr);
        PlatformSetKeyboardFocus(window, field);
    }

    WindowRef window = nullptr;
    ControlRef field = nullptr;
};

TEST_F(NibWindowTest, EngineInterfaceHoldsItsWindowsAndUnknownNamesGiveNil) {
    for (const char* name : {"Main Prefs", "Online Settings", "Audio Settings", "Password", "Password Wrong", "Progress",
                             "Scale Image"}) {
        WindowRef made = GetNibWindow(JXEngineNIB, name);
        EXPECT_NE(made, nullptr) << name;
        // A window comes out of the interface file hidden, so whoever asks for it has to show it.
        EXPECT_FALSE(PlatformWindowVisible(made)) << name;
        PlatformDisposeWindow(made);
    }
    EXPECT_EQ(GetNibWindow(JXEngineNIB, "Nothing"), nullptr);
    EXPECT_EQ(GetNibWindow(nullptr, "Progress"), nullptr);
    IBNibRef other = nullptr;
    EXPECT_NE(CreateNibReference("Other", &other), 0);
    // A dialog whose window cannot be made answers like Cancel and reports the failure on standard
    // error, so a caller cannot tell the two apart by the answer.
    EXPECT_EQ(StandardDialog("JX Engine", "Nothing", nullptr, 0), FourCC("not!"));
    EXPECT_NE(StandardError().find("CreateWindowFromNib() failed."), std::string::npos);
}

TEST_F(NibWindowTest, WholeNumberFieldRefusesOtherKeysAndIsConstrainedWhenLeft) {
    NumberParams params;
    params.minimum = 1024;
    params.maximum = 65535;
    // With allowEmpty set, an emptied field stays empty when left instead of being raised to the
    // minimum.
    params.allowEmpty = 1;
    InstallNumberFieldHandler(field, &params);
    // The minus and the letter are refused one by one, leaving 80. That is below the minimum of
    // 1024 yet stays until the field is left, since a number being typed passes through values
    // outside its range.
    Type("-8a0");
    EXPECT_EQ(field->text, "80");
    LeaveField();
    EXPECT_EQ(field->text, "1024");
    SetControlText(field, "");
    LeaveField();
    EXPECT_EQ(field->text, "");
    SetControlText(field, "70000");
    LeaveField();
    EXPECT_EQ(field->text, "65535");
}

TEST_F(NibWindowTest, DecimalFieldTakesMinusOnlyBelowZeroAndRoundsWhenLeft) {
    NumberParams params;
    // A minimum below zero is what lets the minus through; the x at the end is still refused.
    params.minimum = -1;
    params.maximum = 10;
    InstallRealNumberFieldHandler(field, &params);
    Type("-0.5x");
    EXPECT_EQ(field->text, "-0.5");
    // 3.14159 lies within -1 to 10, so the change to 3.14 comes from rounding to two decimals and
    // not from the range.
    SetControlText(field, "3.14159");
    LeaveField();
    EXPECT_EQ(field->text, "3.14");

    WindowRef other = GetNibWindow(JXEngineNIB, "Audio Settings");
    ControlRef second = GetControlByCommand(other, FourCC("sprc"));
    NumberParams positive;
    // The minimum keeps its default here, and with it the field takes no minus.
    positive.maximum = 100;
    InstallRealNumberFieldHandler(second, &positive);
    PlatformSetKeyboardFocus(other, second);
    PlatformDialogKey(other, '-', 0xFF, 0, false);
    EXPECT_EQ(second->text, "");
    // The fixture disposes of its own window alone, so a test that makes another has to dispose of
    // that one itself.
    PlatformDisposeWindow(other);
}

TEST_F(NibWindowTest, CharacterLimitRefusesTheKeyPastItAndCutsPastedText) {
    CharLimitParams limit(31);
    InstallCharLimitHandler(field, &limit);
    // Installing writes the control into the parameters, so the structure is changed by the call
    // and not just read.
    EXPECT_EQ(limit.control, field);
    Type(std::string(32, 'k'));
    EXPECT_EQ(field->text.size(), 31u);
    // Editing keys have to pass even when the field is full. The arrow moves the caret before the
    // last of the 31 characters and Backspace deletes the one ahead of it, leaving 30.
    PlatformDialogKey(window, 0x1C, 0xFF, 0, false);  // left arrow
    PlatformDialogKey(window, 0x08, 0xFF, 0, false);  // Backspace
    EXPECT_EQ(field->text.size(), 30u);
    // Emptied first so that the length after the paste is that of the pasted text alone, 40.
    SetControlText(field, "");
    PlatformDialogEditCommand(window, kEditPaste, std::string(40, 'p').c_str());
    EXPECT_EQ(field->text.size(), 40u);
    LeaveField();
    EXPECT_EQ(field->text.size(), 31u);
}

TEST_F(NibWindowTest, ReadOnlyFieldRefusesTypingAndPasteButSelectsOnClick) {
    SetControlText(field, "fixed");
    InstallReadOnlyHandler(field);
    Type("abc");
    PlatformDialogEditCommand(window, kEditPaste, "x");
    EXPECT_EQ(field->text, "fixed");
    // The focus is dropped so that the click has to bring it back itself, along with the selection
    // of all five characters.
    PlatformSetKeyboardFocus(window, nullptr);
    PlatformClickControl(field);
    EXPECT_EQ(PlatformKeyboardFocus(window), field);
    EXPECT_EQ(field->selStart, 0);
    EXPECT_EQ(field->selEnd, 5);
}

TEST_F(NibWindowTest, TabsSkipADisabledPaneAndShowOnePaneAtATime) {
    ControlRef tabs = GetControlByCommand(window, FourCC("tabs"));
    InstallTabsControlHandler(tabs);
    // The panes share the tabs control's signature and are told apart by the ids 1 to 3, which
    // match the value of the tabs control when each is showing.
    const uint32_t s = GetControlSignature(tabs);
    PlatformSetControlEnabled(GetControlBySignature(window, s, 2), false);
    const int16_t tabWidth = int16_t((tabs->rect.right - tabs->rect.left) / 3);
    // Aims 5 pixels into the second third of the control, the tab of the disabled pane; the value
    // must end at 3, not 2. With tabs 300 pixels wide that is 105 pixels from the left edge.
    PlatformDialogClick(window, Point{int16_t(tabs->rect.top + 5), int16_t(tabs->rect.left + tabWidth + 5)});
    EXPECT_EQ(tabs->value, 3);
    EXPECT_FALSE(GetControlBySignature(window, s, 1)->visible);
    EXPECT_FALSE(GetControlBySignature(window, s, 2)->visible);
    EXPECT_TRUE(GetControlBySignature(window, s, 3)->visible);
    // The focus the fixture gave to the field does not survive the change of pane.
    EXPECT_EQ(PlatformKeyboardFocus(window), nullptr);
}

TEST_F(NibWindowTest, LookupsReachIntoContainersAndMissingCommandsGiveZero) {
    ControlRef pane = GetControlBySignature(window, FourCC("tabs"), 2);
    Rect box{60, 84, 160, 380};
    ControlRef group = PlatformNewControl(window, pane, kGroupBoxKind, box, nullptr, 0, 0, 0);
    // The button sits in a group inside a pane, so a lookup that stopped at direct children would
    // miss it. Its value of 1 sets it apart from the 0 given for a missing command.
    ControlRef button = PlatformNewControl(window, group, kPushButtonKind, Rect{70, 90, 90, 160}, nullptr, 1, 0, 1);
    button->command = FourCC("deep");
    EXPECT_EQ(GetControlByCommand(window, FourCC("deep")), button);
    EXPECT_EQ(SearchSubControlsByCommand(pane, FourCC("deep")), button);
    EXPECT_EQ(GetControlValueByCommand(window, FourCC("deep")), 1);
    EXPECT_EQ(GetControlValueByCommand(window, FourCC("gone")), 0);
    Str255 text{};
    // Marks the length byte: a lookup that finds nothing leaves the buffer as it was, so callers
    // must fill in their own default first.
    text[0] = 7;
    GetControlTextByCommand(window, FourCC("gone"), text);
    EXPECT_EQ(text[0], 7);
}

TEST_F(NibWindowTest, SlidersScaleToRealValuesAndBack) {
    ControlRef slider = GetControlByCommand(window, FourCC("volm"));
    SetControlValues(slider, 25, 0, 100);
    // 25 of 100 is a quarter of the way, hence 250 in 0 to 1000.
    EXPECT_EQ(SliderToRealValue(slider, 0, 1000), 250);
    // Works in the other direction and also moves the slider: 600 of 1000 becomes 60 of 100, both
    // returned and set.
    EXPECT_EQ(RealValueToSlider(600, slider, 0, 1000), 60);
    EXPECT_EQ(slider->value, 60);
    // A real range narrower than the slider's no longer divides by zero.
    EXPECT_EQ(RealValueToSlider(5, slider, 0, 10), 50);
    EXPECT_EQ(SliderToRealValue(nullptr, 0, 1), 0);
}

TEST_F(NibWindowTest, ButtonHandlerAndFieldMonitor) {
    static int clicks;
    // Statics outlive the test, so each counter is cleared before use; the handlers capture
    // nothing and could not reach a local one.
    clicks = 0;
    ControlRef ok = GetControlByCommand(window, FourCC("ok  "));
    InstallButtonHandler(ok, [](ControlRef) {
        clicks++;
        // Returning false ends the click here, which is why the window's own handler below counts
        // no hit.
        return false;
    });
    static int hits;
    hits = 0;
    PlatformInstallWindowHandler(window, DialogEventBit(DialogEventKind::ControlHit), [](DialogEvent&, void*) {
        hits++;
        return false;
    }, nullptr);
    PlatformClickControl(ok);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hits, 0) << "the procedure stopped the click";

    FieldMonitor monitor;
    static int changes;
    changes = 0;
    monitor.proc = [](ControlRef, void* data) { changes += *static_cast<int*>(data); };
    int step = 1;
    // The address of step comes back to the procedure as its data, so each change adds 1 and the
    // two typed characters make 2.
    InstallFieldMonitor(&monitor, field, &step);
    Type("12");
    EXPECT_EQ(changes, 2);
}

TEST_F(NibWindowTest, FieldMonitorWithoutAProcedureIsFatal) {
    StandardError();
    FieldMonitor monitor;
    // Installing without a procedure goes through; the error comes with the first change of the
    // text.
    InstallFieldMonitor(&monitor, field, nullptr);
    EXPECT_TRUE(EndsInFatalError([&] { Type("1"); }));
}

TEST_F(NibWindowTest, ScaleImageFitsFillsOrStretches) {
    // Rectangles read top, left, bottom, right. The image is 100 high and 600 wide, the target 100
    // by 300, so the ratios are 1.0 and 0.5. Fit gives 50 by 300 and fill 100 by 600, both from
    // the image's own corner at 10, 10, while stretch takes over the target rectangle itself.
    struct Case {
        int32_t method;
        Rect expected;
    } cases[] = {
        {2, Rect{0, 0, 100, 300}},  // stretch
        {3, Rect{10, 10, 60, 310}},  // fit: the smaller ratio (0.5)
        {1, Rect{10, 10, 110, 610}},  // fill: the larger ratio (1.0)
    };
    for (const Case& c : cases) {
        // Made anew for each case because the dialog writes its result into it.
        Rect image{10, 10, 110, 610};
        const Rect target{0, 0, 100, 300};
        PlatformScriptDialogInspect([&](WindowRef sheet) {
            ControlRef group = GetControlBySignature(sheet, FourCC("mthd"), 0);
            int32_t index = 0;
            // The methods count from 1 in the order of the group's radio buttons.
            for (ControlRef radio : group->children)
                if (++index == c.method) PlatformClickControl(radio);
            EXPECT_EQ(group->value, c.method);
        });
        PlatformScriptDialogKey(0x0D);
        EXPECT_EQ(ScaleDimensionsDialog(PStr("Scale?"), 0, nullptr, &image, &target, nullptr), FourCC("ok  "));
        EXPECT_EQ(image, c.expected) << c.method;
    }
}

TEST_F(NibWindowTest, ProgressWindowCountsStepsAndCloses) {
    const uint32_t pixel = 0xFF336699;
    IconRef icon = PlatformNewIcon(1, 1, &pixel);
    // Registered before the window opens, and unregistered at the end before it is released, so
    // the registry never points at a released icon.
    PlatformRegisterIcon(APPL.creatorCode, FourCC("APPL"), icon);
    OpenProgressDialog(PStr("Copying"), 1, PStr("Starting"));
    ASSERT_TRUE(ProgressDialogVisible());
    EXPECT_TRUE(progressBAR->indeterminate);
    UpdateProgressDialog(PStr("One"), 1);
    // The first updates turn the indeterminate bar into a counting one: two steps of 1 give the
    // value 2.
    UpdateProgressDialog(PStr("Two"), 1);
    EXPECT_FALSE(progressBAR->indeterminate);
    EXPECT_EQ(progressBAR->value, 2);
    EXPECT_EQ(progressFIELD->text, "Two");
    // Opening again while the window is up starts over with an indeterminate bar, and a single
    // close is then enough.
    OpenProgressDialog(PStr("Again"), 0, PStr("Three"));
    EXPECT_TRUE(progressBAR->indeterminate);
    CloseProgressDialog();
    EXPECT_FALSE(ProgressDialogVisible());
    UpdateProgressDialog(PStr("ignored"), 1);
    PlatformUnregisterIcon(APPL.creatorCode, FourCC("APPL"));
    PlatformReleaseIcon(icon);
}

}  // namespace

namespace {
TEST_F(NibWindowTest, PeriodicProceduresOfAWindowAndOfAControlWithItsDelay) {
    // On the virtual clock time moves when the test advances it, so the number of calls does not
    // depend on the machine's speed.
    PlatformUseVirtualClock(true);
    static int windowCalls, controlCalls;
    windowCalls = controlCalls = 0;
    WindowEventLoop windowLoop, controlLoop;
    windowLoop.interval = 0.1;
    controlLoop.interval = 0.1;
    controlLoop.firstDelay = 0.25;
    EXPECT_EQ(InstallWindowEventLoop(&windowLoop, window, [](WindowEventLoop*, void* data) {
        // Counts a call only if it was handed data that is not null.
        windowCalls += data != nullptr;
    }), 0);
    EXPECT_EQ(InstallControlEventLoop(&controlLoop, field, [](WindowEventLoop*, void*) { controlCalls++; }), 0);
    PlatformFireDueTimers();
    EXPECT_EQ(windowCalls, 1) << "a window's procedure runs at once";
    EXPECT_EQ(controlCalls, 0);
    for (int i = 0; i < 3; i++) {
        // Steps of 0.1 seconds, given in nanoseconds. The window's procedure runs at each, 1 + 3 =
        // 4 calls; the control's first falls due at 0.25 seconds and so runs once, at the step to
        // 0.3.
        PlatformAdvanceVirtualClock(100'000'000);
        PlatformFireDueTimers();
    }
    EXPECT_EQ(windowCalls, 4);
    EXPECT_EQ(controlCalls, 1) << "after its delay";
    // Both loops are locals, so their timers must be gone before the test returns.
    RemoveWindowEventLoop(&windowLoop);
    RemoveWindowEventLoop(&controlLoop);
    PlatformAdvanceVirtualClock(100'000'000);
    PlatformFireDueTimers();
    EXPECT_EQ(windowCalls, 4);
    // A missing procedure is refused with an error code, unlike the field monitor's fatal error.
    EXPECT_EQ(InstallWindowEventLoop(&windowLoop, window, nullptr), -50);
    PlatformUseVirtualClock(false);
}
}  // namespace

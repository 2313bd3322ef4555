// Pop-up buttons: the item a button shows, where its list opens, and what
// clicks and keys do while the list is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/control_events.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/popup_buttons.h"
#include "platform/toolkit/window_drawing.h"
#include "platform/toolkit/window_screen.h"
#include "support/headless_dialogs.h"

namespace {

const unsigned char kTitle[] = {7, 'C', 'h', 'o', 'o', 's', 'e', ':'};

// A 120-pixel-high window with a pop-up of four items showing the second,
// and a check box that the open list covers.
class PopupButtonTest : public testing::Test {
protected:
    void SetUp() override {
        window = PlatformNewWindow(kMovableAlertWindowClass, Rect{100, 100, 220, 460}, nullptr);
        popup = PlatformNewControl(window, nullptr, kPopupButtonKind, Rect{50, 10, 70, 150}, kTitle, 2, 1, 4);
        popup->itemTitles = {"2", "4", "6", "8"};
        box = PlatformNewControl(window, nullptr, kCheckBoxKind, Rect{86, 20, 102, 140}, nullptr, 0, 0, 1);
        PlatformInstallWindowHandler(window, DialogEventBit(DialogEventKind::ControlHit) | kKeyEventBits,
                                     [](DialogEvent& event, void* data) {
                                         static_cast<std::vector<std::string>*>(data)->push_back(
                                             event.kind == DialogEventKind::ControlHit
                                                 ? (event.control->kind == kPopupButtonKind ? "item " : "box ") +
                                                       std::to_string(event.part)
                                                 : "key");
                                         return false;
                                     },
                                     &seen);
    }
    void TearDown() override {
        PlatformDisposeWindow(window);
    }

    WindowRef window = nullptr;
    ControlRef popup = nullptr, box = nullptr;
    std::vector<std::string> seen;  // the hits and keys the window's handler saw

private:
    HeadlessDialogs headlessDialogs;
};

// Content points: the button's middle, the rows of items 3 and 4 of the
// list opened on item 2 (rows from 33, 18 high; item 4 lies over the check
// box), and the window's empty right side.
constexpr Point kButton{60, 80};
constexpr Point kItem3{78, 80};
constexpr Point kItem4OverBox{95, 30};
constexpr Point kElsewhere{60, 300};
constexpr Point kBox{94, 30};

TEST_F(PopupButtonTest, ClicksOpenTheListChooseAnItemOrCloseItUnchanged) {
    struct Case {
        const char* name;
        std::vector<Point> clicks;
        int32_t value;
        bool open;
        std::vector<std::string> seen;
        int32_t boxValue;
    } cases[] = {
        {"a click on the button opens the list", {kButton}, 2, true, {}, 0},
        {"a click on an item chooses it", {kButton, kItem3}, 3, false, {"item 3"}, 0},
        {"the chosen item again is a choice too", {kButton, Point{60, 80}}, 2, false, {"item 2"}, 0},
        {"the list hides what lies under it", {kButton, kItem4OverBox}, 4, false, {"item 4"}, 0},
        {"a click elsewhere only closes it", {kButton, kElsewhere}, 2, false, {}, 0},
        {"once closed, clicks reach the controls again", {kButton, kElsewhere, kBox}, 2, false, {"box 1"}, 1},
    };
    for (const Case& c : cases) {
        PlatformSetControlValue(popup, 2);
        PlatformSetControlValue(box, 0);
        seen.clear();
        for (Point p : c.clicks) PlatformDialogClick(window, p);
        EXPECT_EQ(popup->value, c.value) << c.name;
        EXPECT_EQ(PlatformOpenPopupOf(window) == popup, c.open) << c.name;
        EXPECT_EQ(seen, c.seen) << c.name;
        EXPECT_EQ(box->value, c.boxValue) << c.name;
        PlatformClosePopupList(window);
    }

    // Pressed on one item and released on another: the item released on.
    PlatformDialogClick(window, kButton);
    PlatformDialogMouseDown(window, kItem3);
    PlatformDialogMouseDrag(window, kItem4OverBox);
    EXPECT_EQ(PlatformDialogMouseUp(window, kItem4OverBox), popup);
    EXPECT_EQ(popup->value, 4);
}

TEST_F(PopupButtonTest, ShowsTheChosenItemAndItsListStaysInsideTheWindow) {
    EXPECT_EQ(PlatformPopupShownText(popup), "4");
    PlatformSetControlValue(popup, 9);
    EXPECT_EQ(popup->value, 4) << "values stay within the items";
    EXPECT_EQ(PlatformPopupShownText(popup), "8");
    popup->itemTitles.clear();
    EXPECT_EQ(PlatformPopupShownText(popup), "Choose:") << "without items, the title";
    PlatformClickControl(popup);
    EXPECT_EQ(PlatformOpenPopupOf(window), nullptr) << "and no list to open";
    popup->itemTitles = {"2", "4", "6", "8"};

    // The list is 4 rows of 18 and a frame: 74 high, in content 120 high.
    struct Case {
        int16_t buttonTop;
        int32_t value;
        int16_t listTop;
    } cases[] = {
        {30, 1, 30},   // the chosen row over the button
        {50, 2, 32},
        {50, 4, 0},    // would start above the content
        {100, 1, 46},  // would end below it
    };
    for (const Case& c : cases) {
        PlatformSetControlRect(popup, Rect{c.buttonTop, 10, int16_t(c.buttonTop + 20), 150});
        PlatformSetControlValue(popup, c.value);
        const Rect list = PlatformPopupListRect(popup);
        EXPECT_EQ(list, (Rect{c.listTop, 10, int16_t(c.listTop + 74), 150})) << c.buttonTop << " " << c.value;
        EXPECT_EQ(PlatformPopupItemAt(popup, Point{int16_t(list.top + 1 + 18 * (c.value - 1)), 20}), c.value);
    }
}

TEST_F(PopupButtonTest, AKeyClosesTheListAndGoesNoFurther) {
    PlatformDialogClick(window, kButton);
    GWorld* picture = PlatformDrawWindowPicture(window, true);
    ASSERT_NE(picture, nullptr);
    auto colour = [&](Point p) { return PixelToColor(ReadPixel(&picture->pixMap, p.h, p.v), &picture->pixMap); };
    EXPECT_GT(colour(Point{60, 140}).blue, 0xE000) << "the chosen item's row is marked";
    EXPECT_LT(colour(Point{60, 140}).red, 0x4000);
    EXPECT_EQ(colour(Point{94, 31}).red, 0xFFFF) << "the list covers the check box's frame";

    PlatformDialogKey(window, 0x0D, 0xFF, 0, false);
    EXPECT_EQ(PlatformOpenPopupOf(window), nullptr);
    EXPECT_EQ(popup->value, 2);
    EXPECT_TRUE(seen.empty()) << "Return closed the list and pressed nothing";
    PlatformDialogKey(window, 0x0D, 0xFF, 0, false);
    EXPECT_EQ(seen, std::vector<std::string>{"key"});

    // Hidden, disabled or gone, a pop-up takes its list with it.
    PlatformDialogClick(window, kButton);
    PlatformSetControlVisible(popup, false);
    EXPECT_EQ(PlatformOpenPopupOf(window), nullptr);
    PlatformSetControlVisible(popup, true);
    PlatformDialogClick(window, kButton);
    PlatformSetControlEnabled(popup, false);
    EXPECT_EQ(PlatformOpenPopupOf(window), nullptr);
    PlatformDialogClick(window, kButton);
    EXPECT_EQ(PlatformOpenPopupOf(window), nullptr) << "a disabled pop-up does not open";
    PlatformSetControlEnabled(popup, true);
    PlatformDialogClick(window, kButton);
    PlatformDisposeControl(popup);
    EXPECT_EQ(PlatformOpenPopupOf(window), nullptr);
}

}  // namespace

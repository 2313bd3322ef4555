#include <gtest/gtest.h>

#include <string>

#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"
#include "engine/gui/control_navigation.h"
#include "engine/gui/list_gl.h"
#include "engine/gui/slider_gl.h"
#include "gui/gui_fixture.h"

namespace {

// A column: a button, a list of 5 entries on 3 lines with its two arrows
// beside it, a check box. Up and Down lead from one to the next; the list's
// own map leads to its arrows, and the arrows on to the neighbours.
class FocusNavigation : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        top.rect = Rect{0, 0, 20, 100};
        list.rect = Rect{30, 0, 90, 200};
        for (int i = 0; i < 5; i++) list.AddEntry(("Line " + std::to_string(i)).c_str());
        for (int16_t i = 0; i < 3; i++)
            list.lines.push_back(Rect{int16_t(30 + i * 20), 0, int16_t(50 + i * 20), 200});
        list.arrows[0].rect = Rect{30, 210, 40, 230};
        list.arrows[1].rect = Rect{80, 210, 90, 230};
        box.rect = Rect{100, 0, 116, 80};
        top.navigation["Down"] = &list;
        list.arrows[0].navigation["Up"] = &top;
        list.arrows[1].navigation["Down"] = &box;
        box.navigation["Up"] = &list;
        SetInputMode(0);
    }
    void TearDown() override {
        SetInputMode(0);
        GuiTest::TearDown();
    }
    // The focus after each step, by name.
    std::string Walk(const char* direction, int steps) {
        std::string path;
        for (int i = 0; i < steps; i++) {
            const uint8_t moved = NavigateControl(direction);
            path += moved ? Name(navCONTROL) : std::string("stop");
            path += " ";
        }
        return path;
    }
    std::string Name(const ControlGL* c) {
        if (c == &top) return "top";
        if (c == &box) return "box";
        if (c == &list.arrows[0]) return "upArrow";
        if (c == &list.arrows[1]) return "downArrow";
        if (c == &list) return "line" + std::to_string(list.navEntry);
        return "?";
    }
    ButtonGL top;
    ListGL list;
    CheckboxGL box;
};

TEST_F(FocusNavigation, DownGoesThroughTheListLineByLineAndOutToItsArrow) {
    SetInputMode(1);
    SetNavigationControl(&top);
    // The down arrow shows (more entries than lines), so the list leaves
    // through it, then on to the check box.
    list.arrows[1].visible = 1;
    EXPECT_EQ(Walk("Down", 5), "line0 line1 line2 downArrow box ");
    EXPECT_EQ(Walk("Up", 4), "line2 line1 line0 upArrow ");
    EXPECT_EQ(Walk("Up", 1), "top ");
}

TEST_F(FocusNavigation, HiddenControlsAreSkippedAndAHiddenDeadEndStops) {
    SetNavigationControl(&list);
    list.navEntry = 2;
    list.arrows[1].visible = 0;
    EXPECT_EQ(Walk("Down", 1), "box ");
    list.arrows[1].navigation.erase("Down");
    SetNavigationControl(&list);
    EXPECT_EQ(Walk("Down", 1), "stop ");
    EXPECT_EQ(navCONTROL, &list);
}

TEST_F(FocusNavigation, ARingOfHiddenNeighboursStops) {
    ButtonGL a, b;
    a.visible = b.visible = 0;
    top.navigation["Right"] = &a;
    a.navigation["Right"] = &b;
    b.navigation["Right"] = &a;
    SetNavigationControl(&top);
    EXPECT_EQ(NavigateControl("Right"), 0);
    EXPECT_EQ(navCONTROL, &top);
    // A ring back to a visible control lands there.
    b.navigation["Right"] = &top;
    EXPECT_EQ(NavigateControl("Right"), 1);
    EXPECT_EQ(navCONTROL, &top);
}

TEST_F(FocusNavigation, UpIntoAShortListLandsOnItsLastEntry) {
    list.entries.resize(2);
    SetNavigationControl(&box);
    EXPECT_EQ(Walk("Up", 1), "line1 ");
    EXPECT_EQ(NavigateControl("Missing"), 0);
    EXPECT_EQ(list.navigation.count("Missing"), 1u) << "the lookup adds an empty entry";
}

TEST_F(FocusNavigation, TheMouseSnapsOnlyInJoystickMode) {
    const Point before = GetGameMouse();
    SetNavigationControl(&top);
    NavigateControl("Down");
    EXPECT_EQ(navCONTROL, &list);
    EXPECT_EQ(GetGameMouse(), before);

    // In joystick mode the mouse moves (the points themselves are checked
    // over the game's window by the overlay scenario).
    SetInputMode(1);
    SetNavigationControl(&top);
    ASSERT_EQ(NavigateControl("Down"), 1);
    EXPECT_EQ(list.navEntry, 0);
    EXPECT_NE(GetGameMouse(), before);
    // A list that never had a focused line takes the focus only in mouse
    // mode.
    list.navEntry = -1;
    EXPECT_EQ(SnapMouseToControl(&list), 0);
    SetInputMode(0);
    EXPECT_EQ(SnapMouseToControl(&list), 1);
    box.visible = 0;
    EXPECT_EQ(SnapMouseToControl(&box), 0);
    EXPECT_EQ(SnapMouseToControl(nullptr), 0);
}

}  // namespace

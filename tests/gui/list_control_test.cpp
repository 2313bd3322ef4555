/*
 * Drives a list control with made-up mouse frames and checks its scrolling, selection, opening
 * clicks, arrows and press requests. Input goes in through HandleInput or straight into fields
 * such as scrollBy, and results are read from the list's state, the out byte and the fixture's
 * records of sounds and draws. Tick times travel in the mouse record, so double clicks are tested
 * without waiting. Sound counts add up within a test, so each expected count includes the steps
 * before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/list_gl.h"
#include "gui/gui_fixture.h"
#include "platform/events.h"

namespace {

// A list of 20 entries on 9 lines 20 pixels high (rows 0..180, columns
// 0..200), its arrows above and below it.
class ListControl : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        list.rect = Rect{0, 0, 180, 200};
        for (int i = 0; i < 20; i++) list.AddEntry(("Entry " + std::to_string(i)).c_str());
        for (int16_t i = 0; i < 9; i++)
            list.lines.push_back(Rect{int16_t(i * 20), 0, int16_t(i * 20 + 20), 200});
        list.arrows[0].rect = Rect{-30, 90, -10, 110};
        list.arrows[1].rect = Rect{190, 90, 210, 110};
    }
    void TearDown() override {
        // The double-click time outlives the test that raises it to 200, so 30 ticks, which the
        // click tests count on, are set again.
        PlatformSetDoubleClickTicks(30);
        GuiTest::TearDown();
    }
    // A press and its release on a point, at a tick time.
    ListGL* Click(int16_t h, int16_t v, uint32_t when) {
        UserInput in = Mouse(1, h, v, when);
        // The press's answer is the one handed back; the release that follows only ends the press,
        // so that the next click can begin.
        ListGL* result = list.HandleInput(&in, &out);
        in = Mouse(0, h, v, when);
        list.HandleInput(&in, &out);
        return result;
    }
    ListGL list;
    uint8_t out = 0;
};

TEST_F(ListControl, TwentyEntriesOnNineLinesScrollFromZeroToEleven) {
    EXPECT_FALSE(list.UpArrowShown());
    EXPECT_TRUE(list.DownArrowShown());
    // The last top position is 20 - 9 = 11, so a step of 100 ends there.
    list.scrollBy = 100;
    EXPECT_EQ(list.Scroll(1), 1);
    EXPECT_EQ(list.top, 11);
    EXPECT_TRUE(list.UpArrowShown());
    EXPECT_FALSE(list.DownArrowShown());
    EXPECT_EQ(SoundsOf(&mainGUI.listScrollSound), 1u);

    // At the last position a further step changes and plays nothing.
    list.scrolled = 0;
    list.scrollBy = 1;
    EXPECT_EQ(list.Scroll(1), 0);
    EXPECT_EQ(list.top, 11);
    EXPECT_EQ(SoundsOf(&mainGUI.listScrollSound), 1u);

    list.top = 2;
    // 2 - 5 would be -3; the top stops at 0 and, having moved, still plays the sound.
    list.scrollBy = -5;
    list.Scroll(1);
    EXPECT_EQ(list.top, 0);
    EXPECT_EQ(SoundsOf(&mainGUI.listScrollSound), 2u);
}

TEST_F(ListControl, AScrollWaitsWhileEveryEntryFits) {
    list.entries.resize(9);
    list.scrollBy = 3;
    EXPECT_EQ(list.Scroll(1), 0);
    EXPECT_EQ(list.scrollBy, 3);
    EXPECT_FALSE(list.UpArrowShown());
    EXPECT_FALSE(list.DownArrowShown());
}

TEST_F(ListControl, ClicksSelectAndAQuickSecondClickOpens) {
    list.top = 4;
    EXPECT_EQ(Click(50, 3 * 20 + 5, 100), &list);
    EXPECT_EQ(list.selected, 7);
    EXPECT_EQ(list.NavigationEntry(), 3);
    EXPECT_EQ(navCONTROL, &list);
    EXPECT_EQ(SoundsOf(&mainGUI.listSelectSound), 1u);
    EXPECT_EQ(list.clickKind, 0);

    // 110 - 100 = 10 ticks is within 30, so this opens; the entry was already selected, so no
    // select sound is added.
    Click(50, 65, 110);
    EXPECT_EQ(list.clickKind, 2);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(SoundsOf(&mainGUI.listSelectSound), 1u);

    // Both are cleared by hand so that an old 2 can't pass for a new one. The next click comes 90
    // ticks later, too late for a double click.
    list.clickKind = out = 0;
    Click(50, 65, 200);
    EXPECT_EQ(list.selected, 7);
    EXPECT_EQ(list.clickKind, 0);
    EXPECT_EQ(SoundsOf(&mainGUI.listSelectSound), 1u);

    // The double-click time is the platform's.
    PlatformSetDoubleClickTicks(200);
    // 390 - 200 = 190 ticks, a double click only under the new limit of 200.
    Click(50, 65, 390);
    EXPECT_EQ(list.clickKind, 2);
}

TEST_F(ListControl, SingleClickOpensAndEmptyLinesDeselect) {
    list.singleClickOpens = 1;
    Click(50, 5, 100);
    EXPECT_EQ(list.clickKind, 2);
    list.singleClickOpens = 0;
    list.clickKind = 0;

    list.entries.resize(5);
    Click(50, 7 * 20 + 5, 300);
    EXPECT_EQ(list.selected, -1);
    EXPECT_EQ(SoundsOf(&mainGUI.listSelectSound), 1u) << "the first click's only";
    list.selectEmptyLines = 1;
    Click(50, 7 * 20 + 5, 400);
    EXPECT_EQ(list.selected, 7);
    EXPECT_EQ(list.GetEntryText(7), "");
    EXPECT_EQ(list.GetEntryText(-1), "");
    EXPECT_EQ(list.GetEntryText(4), "Entry 4");
}

TEST_F(ListControl, TheDownArrowScrollsByOneWithTheButtonAndScrollSounds) {
    UserInput in = Mouse(1, 100, 200);
    // The press only sounds the button; the scroll waits for the release.
    list.HandleInput(&in, &out);
    EXPECT_EQ(SoundsOf(&mainGUI.buttonSound), 1u);
    EXPECT_EQ(list.top, 0);
    in = Mouse(0, 100, 200);
    list.HandleInput(&in, &out);
    EXPECT_EQ(list.top, 1);
    EXPECT_EQ(list.scrolled, 1);
    EXPECT_EQ(SoundsOf(&mainGUI.listScrollSound), 1u);
}

TEST_F(ListControl, TheArrowPicturePulsesAndTheDownArrowIsDrawnFlipped) {
    mainGUI.listArrowImage.alpha = 1.0f;
    list.arrowFade = 1;
    UserInput idle = Mouse(0, 0, 0);
    list.HandleInput(&idle, nullptr);
    EXPECT_FLOAT_EQ(mainGUI.listArrowImage.alpha, 1.0f);
    EXPECT_EQ(list.arrowFade, -1);
    // Each frame changes alpha by 1/8, so eight frames go from 1 to 0, and the direction turns in
    // the frame that reaches the end.
    for (int i = 0; i < 8; i++) list.HandleInput(&idle, nullptr);
    EXPECT_FLOAT_EQ(mainGUI.listArrowImage.alpha, 0.0f);
    EXPECT_EQ(list.arrowFade, 1);
    list.enabled = 0;
    for (int i = 0; i < 4; i++) list.HandleInput(&idle, nullptr);
    EXPECT_FLOAT_EQ(mainGUI.listArrowImage.alpha, 0.5f) << "the pulse runs while disabled";

    list.enabled = 1;
    list.top = 5;
    list.DrawArrows();
    ASSERT_EQ(drawn.size(), 2u);
    // The 16 x 16 picture is centred in the 20 x 20 arrow rectangle, 2 in from each side: -30 + 2
    // = -28.
    EXPECT_EQ(drawn[0].dest, R(-28, 92, -12, 108));
    EXPECT_EQ(drawn[0].flipV, 0);
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.5f);
    EXPECT_EQ(drawn[1].dest, R(192, 92, 208, 108));
    EXPECT_EQ(drawn[1].flipV, 1);
    // Both arrows share one picture, so the flip must be undone after drawing.
    EXPECT_EQ(mainGUI.listArrowImage.flipV, 0);
}

TEST_F(ListControl, APressRequestClicksTheFocusedLine) {
    list.SelectEntry(2);
    list.Press(1);
    UserInput in = Mouse(0, 0, 0);
    EXPECT_EQ(list.HandleInput(&in, &out), &list);
    EXPECT_EQ(list.selected, 2);
    EXPECT_EQ(pressedCONTROL, &list);
    // Without a focused line the request is dropped.
    list.navEntry = -1;
    list.Press(1);
    in = Mouse(0, 0, 0);
    EXPECT_EQ(list.HandleInput(&in, &out), nullptr);
}

}  // namespace

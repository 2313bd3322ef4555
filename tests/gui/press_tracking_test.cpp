/*
 * Checks how controls share one mouse press: who may take it, who holds it while the mouse
 * wanders, and when a release becomes a click. Two buttons are handled in a fixed order, frame by
 * frame, and pressedCONTROL, navCONTROL, hilites and recorded sounds show the outcome. A press
 * belongs to the control it began on, and a release has to come before another can start. The last
 * tests cover controls being destroyed and the limits of titles and toggling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/button_gl.h"
#include "gui/gui_fixture.h"

namespace {

// Two buttons side by side, A at 10..50 and B at 60..100 (rows 10..30);
// each frame handles A, then B, with the frame's mouse.
class PressTracking : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        a.rect = Rect{10, 10, 30, 50};
        b.rect = Rect{10, 60, 30, 100};
    }
    // The clicks of one frame: "A", "B", "AB" or "".
    std::string Frame(uint8_t down, int16_t h) {
        // Row 20 is inside both buttons, so the column alone decides which is hit. A sees the
        // frame before B, and the origin rule depends on that order.
        UserInput in = Mouse(down, h, 20);
        std::string clicks;
        if (a.HandleInput(&in, 0, 0)) clicks += "A";
        if (b.HandleInput(&in, 0, 0)) clicks += "B";
        return clicks;
    }
    ButtonGL a, b;
};

TEST_F(PressTracking, PressesFollowTheGoodOriginRule) {
    constexpr int16_t kOutside = 150, kInA = 20, kInB = 70;
    struct MouseFrame {
        uint8_t down;
        int16_t h;
    };
    struct Case {
        const char* name;
        std::vector<MouseFrame> frames;
        std::string clicks;  // the frames' clicks, one letter or '.' each
        int pressSounds;
    };
    // Pressing and clicking are separate: a press taken on A sounds at once, so "out and released
    // outside" expects one sound but no click. In the jump onto B, A is handled first and finds
    // the origin bad, so B refuses in that same frame.
    const Case cases[] = {
        // The origin is judged in the frame after the press began, by the
        // first control handled: a drag reaches A a frame later, B at once.
        {"a drag in from outside presses nothing",
         {{1, kOutside}, {1, kOutside}, {1, kInA}, {0, kInA}},
         "....",
         0},
        {"a jump onto a later control presses nothing", {{1, kOutside}, {1, kInB}, {0, kInB}}, "...", 0},
        {"after that release the next press works",
         {{1, kOutside}, {1, kOutside}, {1, kInA}, {0, kInA}, {1, kInA}, {0, kInA}},
         ".....A",
         1},
        {"out and released outside: no click", {{1, kInA}, {1, kOutside}, {0, kOutside}}, "...", 1},
        {"out and back in: a click", {{1, kInA}, {1, kOutside}, {1, kInA}, {0, kInA}}, "...A", 1},
        {"another control holds the press", {{1, kInA}, {1, kInB}, {0, kInB}}, "...", 1},
        {"another control holds it, back home", {{1, kInA}, {1, kInB}, {1, kInA}, {0, kInA}}, "...A", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame(0, kOutside);  // a release between cases, as between presses
        sounds.clear();
        std::string clicks;
        for (const MouseFrame& f : c.frames) {
            const std::string got = Frame(f.down, f.h);
            // A frame without a click adds a dot, so a letter's position tells the frame in which
            // the click came.
            clicks += got.empty() ? "." : got;
            if (f.down && f.h == kInB) {
                EXPECT_EQ(b.hilite, 0) << "B never takes a press begun elsewhere";
            }
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(SoundsOf(&mainGUI.buttonSound), size_t(c.pressSounds));
        EXPECT_EQ(pressedCONTROL, nullptr);
    }
}

TEST_F(PressTracking, HiliteFollowsTheMouseWhileTheButtonHoldsThePress) {
    Frame(1, 20);
    EXPECT_EQ(a.hilite, 1);
    EXPECT_EQ(pressedCONTROL, &a);
    EXPECT_EQ(navCONTROL, &a);
    // Outside, the button loses its hilite but keeps the press, which is why coming back lights it
    // again.
    Frame(1, 150);
    EXPECT_EQ(a.hilite, 0);
    EXPECT_EQ(pressedCONTROL, &a);
    Frame(1, 20);
    EXPECT_EQ(a.hilite, 1);
}

TEST_F(PressTracking, OnePressRequestGivesExactlyOneClick) {
    a.Press(1);
    // The mouse is up and off both buttons, so the request alone does this: the first frame
    // presses and sounds, the second releases and clicks, the third has nothing left.
    EXPECT_EQ(Frame(0, 150), "");
    EXPECT_EQ(pressedCONTROL, &a);
    EXPECT_EQ(navCONTROL, &a);
    EXPECT_EQ(SoundsOf(&mainGUI.buttonSound), 1u);
    EXPECT_EQ(Frame(0, 150), "A");
    EXPECT_EQ(Frame(0, 150), "");
    EXPECT_EQ(SoundsOf(&mainGUI.buttonSound), 1u);
}

TEST_F(PressTracking, DisabledOrHiddenControlsRefuseRequestsAndPresses) {
    a.enabled = 0;
    a.Press(1);
    // The request is dropped at once, not kept until the control is enabled again.
    EXPECT_EQ(a.pressRequest, 0);
    b.visible = 0;
    b.Press(1);
    EXPECT_EQ(b.pressRequest, 0);
    Frame(1, 20);
    Frame(1, 70);
    EXPECT_EQ(pressedCONTROL, nullptr);
    EXPECT_EQ(Frame(0, 70), "");
}

TEST_F(PressTracking, AnEmptyHotRectIsBorrowedFromRectAndStaysEmpty) {
    Frame(1, 20);
    // The hit test used rect without writing it into hotRect; a stored copy would go stale if rect
    // moved later.
    EXPECT_EQ(a.hotRect, (Rect{0, 0, 0, 0}));
    EXPECT_EQ(Frame(0, 20), "A");
    // A hot rectangle of its own is where the control is hit.
    a.hotRect = Rect{10, 10, 30, 20};
    // Column 30 is inside rect but outside the new hot rectangle (10..20), so it no longer hits.
    Frame(1, 30);
    EXPECT_EQ(pressedCONTROL, nullptr);
    // Needed before the next press: without the release, column 15 would count as a drag from a
    // bad origin.
    Frame(0, 30);
    Frame(1, 15);
    EXPECT_EQ(pressedCONTROL, &a);
    EXPECT_EQ(Frame(0, 15), "A");
}

TEST_F(PressTracking, AHoldingControlKeepsThePressThroughAReleaseUntilCleared) {
    UserInput in = Mouse(1, 20, 20);
    // The 4 is kept as pressOffset, and the 1 makes the control hold the press. The release below
    // passes 0 for both and still doesn't end it.
    a.HandleInput(&in, 4, 1);
    EXPECT_EQ(a.pressOffset, 4);
    in = Mouse(0, 20, 20);
    EXPECT_EQ(a.HandleInput(&in, 0, 0), nullptr);
    EXPECT_EQ(pressedCONTROL, &a);
    EXPECT_EQ(AnyControlGLPressed(), 1);
    ClearPressedControl();
    EXPECT_EQ(AnyControlGLPressed(), 0);
}

TEST_F(PressTracking, AControlThatGoesAwayHoldsNothingAnyMore) {
    // On the heap, so that the test chooses when it goes. Each of the four globals points to it by
    // then, and each must be cleared, or a later frame would use freed memory.
    auto* gone = new ButtonGL;
    gone->rect = Rect{40, 10, 60, 50};
    UserInput in = Mouse(1, 20, 50);
    gone->HandleInput(&in, 0, 0);
    selectedCONTROL = gone;
    ASSERT_EQ(pressedCONTROL, gone);
    ASSERT_EQ(navCONTROL, gone);
    ASSERT_EQ(firstCONTROL, gone);
    delete gone;
    EXPECT_EQ(pressedCONTROL, nullptr);
    EXPECT_EQ(navCONTROL, nullptr);
    EXPECT_EQ(firstCONTROL, nullptr);
    EXPECT_EQ(selectedCONTROL, nullptr);
    navCONTROL = &a;
    { ButtonGL other; }
    EXPECT_EQ(navCONTROL, &a) << "another control's going leaves them";
}

TEST(ControlTitle, ThirtyTwoCharactersOrMoreAreRefused) {
    ControlGL control;
    control.SetTitle("Thirty-one characters of title.");
    EXPECT_EQ(control.GetTitle().size(), 31u);
    control.SetTitle("Thirty-two characters of a title");
    // The longer title is refused whole, not cut to 31 characters, so the old one stays.
    EXPECT_EQ(control.GetTitle(), "Thirty-one characters of title.");
    // A value other than 0 or 1 counts as on: 3 toggles to 0, then 0 to 1.
    control.value = 3;
    control.Toggle();
    EXPECT_EQ(control.value, 0);
    control.Toggle();
    EXPECT_EQ(control.value, 1);
}

}  // namespace

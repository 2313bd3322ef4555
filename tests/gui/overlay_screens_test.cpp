/*
 * Checks the global list of overlays: which one is in front, the order in which they are processed
 * and drawn, and how the list copes with overlays that close, reopen or are destroyed. Small
 * counting overlays record their calls, and some close themselves or each other from inside
 * ProcessScreens. The list and frontScreen are shared by the whole process, so each test has to
 * leave its overlays closed.
 */
#include "engine/gui/overlay_screens.h"

#include <gtest/gtest.h>

#include "engine/app/mouse_input.h"
#include "gl/gl_fixture.h"
#include "support/kept_value.h"

namespace {

// An overlay that counts its calls and may close itself in Process.
class CountingScreen : public ScreenGL {
public:
    void Process() override {
        processed++;
        if (closeInProcess) Close();
        if (closeOther) closeOther->Close();
    }
    // The number comes from a counter shared by all the overlays, so comparing two gives their
    // drawing order; 0 means not drawn. The counter isn't reset between tests, so its absolute
    // value says nothing.
    void Draw() override { drawnAt = ++drawCounter; }
    int processed = 0;
    int drawnAt = 0;
    bool closeInProcess = false;
    ScreenGL* closeOther = nullptr;
    static inline int drawCounter = 0;
};

// The overlays run in the event pump's world: the test window's context.
class OverlayScreens : public GLTest {
protected:
    void TearDown() override {
        // Closed before the base's teardown, so that no overlay of this test stays in the shared
        // list.
        for (CountingScreen* s : {&a, &b, &c})
            if (s->IsOpen()) s->Close();
        GLTest::TearDown();
    }
    CountingScreen a, b, c;
};

// The list an earlier test of the process made (the first overlay opened
// makes it) is taken aside meanwhile.
TEST_F(OverlayScreens, WithoutAnyListNothingRunsAndNothingCounts) {
    const Kept<decltype(screenList)> foundList(screenList);
    screenList = nullptr;
    ProcessScreens();
    DrawScreens();
    EXPECT_EQ(AnyScreenOpen(), 0);
    EXPECT_EQ(CountScreensWithIDString(""), 0);
    EXPECT_EQ(CountScreensWithIDNum(-1), 0);
}

TEST_F(OverlayScreens, TheFrontPassesDownAsOverlaysClose) {
    a.Open(1);
    b.Open(1);
    EXPECT_EQ(frontScreen, &b);
    EXPECT_EQ(a.IsFront(), 0);
    EXPECT_EQ(b.IsFront(), 1);
    b.Close();
    EXPECT_EQ(b.justClosed, 1);
    EXPECT_EQ(b.IsOpen(), 0);
    EXPECT_EQ(a.IsFront(), 1);
    a.Close();
    EXPECT_EQ(frontScreen, nullptr);
    EXPECT_EQ(AnyScreenOpen(), 0);
}

TEST_F(OverlayScreens, ProcessAndDrawRunBackToFrontAndAnOverlayMayCloseItself) {
    a.Open(1);
    b.Open(1);
    c.Open(1);
    b.closeInProcess = true;
    // The walk must survive its current entry leaving the list: c, in front of b, still gets its
    // turn.
    ProcessScreens();
    EXPECT_EQ(a.processed, 1);
    EXPECT_EQ(b.processed, 1);
    EXPECT_EQ(c.processed, 1);
    EXPECT_EQ(b.IsOpen(), 0);
    DrawScreens();
    EXPECT_LT(a.drawnAt, c.drawnAt);
    EXPECT_EQ(b.drawnAt, 0);
    EXPECT_EQ(c.IsFront(), 1);
}

TEST_F(OverlayScreens, AProcessThatClosesTheNextOverlayEndsTheWalkSafely) {
    a.Open(1);
    b.Open(1);
    // The overlay at the back runs first, so a closes b just before the walk would reach it.
    a.closeOther = &b;
    ProcessScreens();
    EXPECT_EQ(a.processed, 1);
    EXPECT_EQ(b.processed, 0);
    EXPECT_EQ(b.IsOpen(), 0);
    EXPECT_EQ(a.IsFront(), 1);
}

TEST_F(OverlayScreens, OpeningAnOpenOverlayAddsNoSecondEntry) {
    a.SetIDString("Note");
    a.Open(1);
    b.Open(1);
    // Reopening moves a to the front instead of adding an entry; a second entry would process it
    // twice per frame.
    a.Open(1);
    EXPECT_EQ(CountScreensWithIDString("Note"), 1);
    EXPECT_EQ(a.IsFront(), 1);
    ProcessScreens();
    EXPECT_EQ(a.processed, 1);
    // The count is exact and case-sensitive.
    EXPECT_EQ(CountScreensWithIDString("note"), 0);
    // Neither overlay was given a number, and both answer to -1.
    EXPECT_EQ(CountScreensWithIDNum(-1), 2);
}

TEST_F(OverlayScreens, ClosingAnOverlayOutsideTheListStillMarksItClosedAndForgetsTheHeldButton) {
    a.Open(1);
    // Set by hand to stand for a held mouse button; b was not opened, yet its Close must still
    // clear it.
    stillDown = 1;
    b.Close();
    EXPECT_EQ(b.justClosed, 1);
    EXPECT_EQ(b.IsOpen(), 0);
    EXPECT_EQ(frontScreen, &a);
    EXPECT_EQ(stillDown, 0);
    b.Open(1);
    EXPECT_EQ(b.justClosed, 0);
}

TEST_F(OverlayScreens, AnOverlayDestroyedWhileOpenLeavesTheList) {
    a.Open(1);
    {
        // Leaving the scope destroys an open overlay. Were it still listed, ProcessScreens below
        // would call into a dead object.
        CountingScreen gone;
        gone.Open(1);
        EXPECT_EQ(frontScreen, &gone);
    }
    EXPECT_EQ(frontScreen, &a);
    ProcessScreens();
    EXPECT_EQ(a.processed, 1);
}

TEST_F(OverlayScreens, DragRectListMovesTheRegisteredRectanglesOnly) {
    Rect one{10, 10, 20, 20}, two{0, 0, 5, 5};
    a.AddRect(&one);
    a.AddRect(&two);
    // The shift is horizontal, then vertical, while Rect is top, left, bottom, right: top 10 - 3 =
    // 7, left 10 + 5 = 15. The caller's own rectangles are changed through their pointers.
    a.DragRectList(5, -3);
    EXPECT_EQ(one, (Rect{7, 15, 17, 25}));
    EXPECT_EQ(two, (Rect{-3, 5, 2, 10}));
    // The overlay's own rectangle was not registered, so it keeps its place.
    EXPECT_EQ(a.rect, (Rect{32, 32, 272, 352}));
    a.ClearRects();
    a.DragRectList(1, 1);
    EXPECT_EQ(one, (Rect{7, 15, 17, 25}));
}

}  // namespace

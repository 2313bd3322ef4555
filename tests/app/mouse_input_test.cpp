/*
 * Checks how mouse positions and clicks travel from the window to the game. The first tests work
 * out the arithmetic that fits the game's rectangle into a window and maps points between the two.
 * The rest inject platform events, pump them with GetEvent and read the outcome with GetUserInput,
 * one such pair making up a frame. Points are written vertical first, and rectangles as top, left,
 * bottom, right.
 */
#include "engine/app/mouse_input.h"

#include <gtest/gtest.h>

#include "engine/app/event_pump.h"
#include "platform/events.h"
#include "platform/toolkit/rects.h"
#include "platform/system.h"

namespace {
TEST(MouseInput, TheGameScalesUniformlyIntoTheWindowCentred) {
    struct Case {
        int16_t width, height;
        Rect scaled;
    } cases[] = {
        {1024, 768, {0, 0, 768, 1024}},
        {1280, 800, {0, 106, 800, 1174}},  // bars of 106 pixels left and right
        {640, 480, {0, 0, 480, 640}},
        {800, 800, {100, 0, 700, 800}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledGameRect(c.width, c.height), c.scaled) << c.width << "x" << c.height;
}

TEST(MouseInput, PointsInTheBarsMapOutsideTheGame) {
    Rect scaled{0, 106, 800, 1174};
    Point inBar{400, 50};
    MapPt(&inBar, &scaled, &mainRECT);
    EXPECT_LT(inBar.h, 0);
    Point right{0, 1173};
    MapPt(&right, &scaled, &mainRECT);
    // (1173 - 106) × 640 / 1068 is 639.4, cut to 639: the last pixel inside the picture maps to
    // the last one of the game.
    EXPECT_EQ(right.h, 639);
    PointF f{400, 1174};
    EXPECT_FLOAT_EQ(MapPointF(&f, &scaled, &mainRECT).h, 640.0f);
    Rect flat{0, 5, 10, 5};  // no width: the offset term vanishes
    PointF g{3, 99};
    EXPECT_FLOAT_EQ(MapPointF(&g, &flat, &mainRECT).h, 0.0f);
}

class MouseInputEvents : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseDummyVideo();
        ASSERT_TRUE(PlatformStartEvents());
        PlatformResetEvents();
        FlushUserInput();
    }
    void TearDown() override { PlatformResetEvents(); }

    // The events must be pumped first, since GetUserInput reports what the pump has gathered. The
    // input starts zeroed because GetUserInput can leave click as it was.
    static UserInput NextFrame() {
        GetEvent(0xFFFF, nullptr);
        UserInput input{};
        GetUserInput(&input);
        return input;
    }
};

// The main screen pinned through the seam: the desktop is otherwise the one
// of the video a test before started (the X server's screen, once a test
// has opened a window, rather than the dummy driver's).
TEST_F(MouseInputEvents, SetGlobalMouseKeepsTheCursorOnTheMainScreen) {
    const Rect screen{0, 0, 768, 1024};
    PlatformSetMainScreenBounds(&screen);
    SetGlobalMouse(Point{-5, 5000});
    // Each coordinate is held within the screen by itself: -5 becomes 0, and 5000 becomes 1023,
    // the last pixel of 1024.
    EXPECT_EQ(GetGlobalMouse(), (Point{0, 1023}));
    // Takes the horizontal step first: 1023 - 10 = 1013 across and 0 + 20 = 20 down.
    OffsetMouse(-10, 20);
    EXPECT_EQ(GetGlobalMouse(), (Point{20, 1013}));
    PlatformSetMainScreenBounds(nullptr);
}

TEST_F(MouseInputEvents, AClickReleasedBeforeTheNextFrameIsDownForItsFrameOnly) {
    PlatformInjectMouseMotion(100, 50);
    PlatformInjectMouseButton(true);
    PlatformInjectMouseButton(false);
    UserInput first = NextFrame();
    EXPECT_EQ(first.click, 1);
    EXPECT_EQ(first.down, 1);
    EXPECT_EQ(first.where, (Point{50, 100}));
    UserInput second = NextFrame();
    EXPECT_EQ(second.click, 0);
    EXPECT_EQ(second.down, 0);
}

TEST_F(MouseInputEvents, AHeldClickFollowsTheMouseUntilReleased) {
    // Any mode but 0 would do here: the click must set it back to 0.
    SetInputMode(3);
    PlatformInjectMouseButton(true);
    EXPECT_EQ(NextFrame().click, 1);
    EXPECT_EQ(InputMode(), 0);
    PlatformInjectMouseMotion(7, 9);
    UserInput held = NextFrame();
    EXPECT_EQ(held.click, 0);
    EXPECT_EQ(held.down, 1);
    EXPECT_EQ(held.where, GetGameMouse());
    PlatformInjectMouseButton(false);
    EXPECT_EQ(NextFrame().down, 0);
}

TEST_F(MouseInputEvents, InTheBackgroundTheMouseIsNowhere) {
    PlatformInjectFocus(false);
    UserInput input{};
    // Set beforehand to show that GetUserInput writes where and down in the background but leaves
    // click alone.
    input.click = 1;
    GetUserInput(&input);
    EXPECT_EQ(input.where, (Point{-1, -1}));
    EXPECT_EQ(input.down, 0);
    EXPECT_EQ(input.click, 1);  // untouched
}

TEST_F(MouseInputEvents, MouseInRectTestsTheWindowMouse) {
    SetGlobalMouse(Point{10, 20});
    // The right edge is not part of a rectangle: 20 lies inside one that ends at 21 and outside
    // one that starts there.
    Rect inside{0, 0, 11, 21}, beside{0, 21, 11, 30};
    EXPECT_TRUE(MouseInRect(&inside));
    EXPECT_FALSE(MouseInRect(&beside));
    EXPECT_EQ(theMOUSE, (Point{10, 20}));
}
}  // namespace

// Any pointer steers the game: a mouse's movement and the absolute positions
// of a tablet, a virtual machine's or a remote desktop's pointer alike. The
// pointer is held inside the window only while the game is played full
// screen with the focus; everywhere else the player can leave the window.
#include <gtest/gtest.h>

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/menus.h"
#include "engine/app/mouse_input.h"
#include "engine/display/event_capture.h"
#include "game_window_fixture.h"
#include "platform/events.h"
#include "platform/system.h"

namespace {
class Pointer : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        FailOnFatalErrors();
        // Windows of other test processes on the display must not take the
        // focus, nor their warps move the pointer here.
        PlatformIgnoreSystemFocus(true);
        PlatformIgnoreSystemPointer(true);
        InitMenuBar(0);
        InitAllEvents();
    }
    void TearDown() override {
        SetGameInPlay(false);
        EnableAllEvents();
        PlatformResetEvents();
        PlatformIgnoreSystemFocus(false);
        PlatformIgnoreSystemPointer(false);
        GameWindowTest::TearDown();
    }

    static void TakeEvents() {
        EventRecord record;
        GetEvent(kEveryEventMask, &record);
    }
};

// 1000 x 600: the 640 x 480 picture is scaled by 1.25 to 800 x 600, with
// bars of 100 pixels left and right.
TEST_F(Pointer, AbsoluteAndRelativeMotionBothSteerTheCursorThroughTheLetterbox) {
    OpenWindow(1000, 600);
    DisableAllEvents();  // the main screen's capture
    TakeEvents();
    ClearMouseDelta();

    PlatformInjectMousePosition(Point{300, 600});  // v, h in the window
    TakeEvents();
    EXPECT_EQ(GetGameMouse(), (Point{240, 400}));
    PlatformInjectMouseMotion(25, -50);  // h, v
    TakeEvents();
    EXPECT_EQ(GetGameMouse(), (Point{200, 420}));
    // On the bars the cursor stands at the picture's edge or beyond it.
    PlatformInjectMousePosition(Point{0, 50});
    TakeEvents();
    EXPECT_LE(GetGameMouse().h, 0);
    EXPECT_EQ(GetGameMouse().v, 0);

    // The game reads both kinds as movement.
    ClearMouseDelta();
    TakeEvents();  // the first movement after a warp is the warp's own
    PlatformInjectMousePosition(Point{100, 200});
    TakeEvents();
    PlatformInjectMousePosition(Point{130, 190});
    PlatformInjectMouseMotion(4, 2);
    TakeEvents();
    EXPECT_EQ(GetMouseDelta(), (Point{32, -6}));
}

// The window system's full-screen window holds the pointer by itself, and
// lets it go when another window takes the focus.
TEST_F(Pointer, ConfinedOnlyInFullScreenPlay) {
    OpenWindow(640, 480);
    DisableAllEvents();  // the main screen and its dialogs
    EXPECT_FALSE(PlatformPointerGrabbed());
    SetGameInPlay(true);
    EXPECT_FALSE(PlatformPointerGrabbed());  // played in a window
    FullScreenMode(1);
    EXPECT_TRUE(PlatformPointerGrabbed());

    FullScreenMode(0);  // "Use Full Screen" turned off, as from a dialog
    EXPECT_FALSE(PlatformPointerGrabbed());
    EnableAllEvents();  // a pause, or a dialog over the game
    EXPECT_FALSE(PlatformPointerGrabbed());
    DisableAllEvents();  // back to the game, in its window
    EXPECT_FALSE(PlatformPointerGrabbed());
    SetGameInPlay(false);  // the game over, back to the main screen
    EXPECT_FALSE(PlatformPointerGrabbed());
}

}  // namespace

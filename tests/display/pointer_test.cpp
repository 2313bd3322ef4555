// Any pointer steers the game: a mouse's movement and the absolute positions
// of a tablet, a virtual machine's or a remote desktop's pointer alike. The
// pointer is held inside the window only while the game is played full
// screen with the focus; everywhere else the player can leave the window.
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/menus.h"
#include "engine/app/mouse_input.h"
#include "engine/display/event_capture.h"
#include "game_window_fixture.h"
#include "platform/events.h"
#include "platform/system.h"
#include "support/private_display.h"

namespace {
class Pointer : public GameWindowTest {
protected:
    // The pointer is held and asked after on a display no other test
    // process shares.
    static void SetUpTestSuite() { display = new PrivateDisplay; }
    static void TearDownTestSuite() {
        delete display;
        display = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(display->Running()) << "an X server of the test's own (Xvfb) did not start";
        GameWindowTest::SetUp();
        FailOnFatalErrors();
        // The game takes the tests' injected focus and pointer events only.
        PlatformIgnoreSystemFocus(true);
        PlatformIgnoreSystemPointer(true);
        InitMenuBar(0);
        InitAllEvents();
    }
    void TearDown() override {
        if (!display->Running()) return;  // nothing was set up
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

    static PrivateDisplay* display;

    // Whether a window holds the X pointer: another client then cannot take
    // it. Asked of the X server itself, past what SDL says it asked for.
    static bool XPointerHeld() {
        Display* other = XOpenDisplay(nullptr);
        if (!other) return false;
        const int answer = XGrabPointer(other, DefaultRootWindow(other), False, 0, GrabModeAsync, GrabModeAsync,
                                        None, None, CurrentTime);
        if (answer == GrabSuccess) XUngrabPointer(other, CurrentTime);
        XCloseDisplay(other);
        return answer == AlreadyGrabbed;
    }
};

PrivateDisplay* Pointer::display = nullptr;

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

// Only the game in play full screen holds the pointer; it lets it go when
// another window takes the focus.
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

// Full screen is a frameless window of the screen's size: the pointer stays
// free on the main screen and in dialogs, is held only in play, and both
// kinds of pointer steer there as in a window.
TEST_F(Pointer, FullScreenHoldsThePointerOnlyInPlayAndEveryPointerSteers) {
    OpenWindow(640, 480);
    FullScreenMode(1);
    DisableAllEvents();  // the main screen's capture
    TakeEvents();
    EXPECT_FALSE(PlatformPointerGrabbed());
    EXPECT_FALSE(XPointerHeld()) << "held on the main screen";

    SetGameInPlay(true);
    EXPECT_TRUE(PlatformPointerGrabbed());
    EXPECT_TRUE(XPointerHeld());
    // The middle of the screen is the middle of the picture, whatever the
    // letterbox around it.
    const Rect screen = PlatformMainScreenBounds();
    ClearMouseDelta();
    TakeEvents();  // the first movement after a warp is the warp's own
    PlatformInjectMousePosition(
        Point{int16_t((screen.bottom - screen.top) / 2), int16_t((screen.right - screen.left) / 2)});
    TakeEvents();
    EXPECT_EQ(GetGameMouse(), (Point{240, 320}));
    ClearMouseDelta();
    PlatformInjectMousePosition(Point{100, 200});
    TakeEvents();
    PlatformInjectMousePosition(Point{130, 190});
    PlatformInjectMouseMotion(4, 2);
    TakeEvents();
    EXPECT_EQ(GetMouseDelta(), (Point{32, -6}));

    PlatformInjectFocus(false);  // another window took the focus
    EXPECT_FALSE(XPointerHeld()) << "held without the focus";
    PlatformInjectFocus(true);
    EXPECT_TRUE(XPointerHeld());
    EnableAllEvents();  // a pause, or a dialog over the game
    EXPECT_FALSE(XPointerHeld()) << "held in a dialog";
    DisableAllEvents();
    SetGameInPlay(false);
    EXPECT_FALSE(XPointerHeld()) << "held after the game";
}

}  // namespace

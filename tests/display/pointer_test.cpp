// Any pointer steers the game: a mouse's movement and the absolute positions
// of a tablet, a virtual machine's or a remote desktop's pointer alike. The
// pointer is held inside the window only while the game is played full
// screen with the focus; everywhere else the player can leave the window.
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/menus.h"
#include "engine/app/mouse_input.h"
#include "engine/display/event_capture.h"
#include "game_window_fixture.h"
#include "platform/events.h"
#include "platform/system.h"
#include "support/hang_bound.h"
#include "support/private_display.h"
#include "support/x_pointer_held.h"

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
        // The game takes the tests' injected pointer events only (the focus
        // is the fixture's).
        PlatformIgnoreSystemPointer(true);
        InitMenuBar(0);
        InitAllEvents();
    }
    void TearDown() override {
        if (!display->Running()) return;  // nothing was set up
        SetGameInPlay(false);
        EnableAllEvents();
        PlatformResetEvents();
        PlatformIgnoreSystemPointer(false);
        GameWindowTest::TearDown();
    }

    static void TakeEvents() {
        EventRecord record;
        GetEvent(kEveryEventMask, &record);
    }

    static PrivateDisplay* display;
};

PrivateDisplay* Pointer::display = nullptr;

// The game played full screen with the pointer of the test's own X server:
// the window system's pointer events reach it, as they reach the program.
class HeldPointer : public Pointer {
protected:
    void SetUp() override {
        Pointer::SetUp();
        if (HasFatalFailure()) return;
        PlatformIgnoreSystemPointer(false);
        OpenWindow(640, 480);
        FullScreenMode(1);
        DisableAllEvents();
        SetGameInPlay(true);
        ASSERT_TRUE(XPointerHeld());
        MoveAndTake([](Display* other) { XWarpPointer(other, None, DefaultRootWindow(other), 0, 0, 0, 0, 320, 300); });
        GetMouseDelta();  // from here on, only the moves of the test
    }

    // Another client moves the X server's pointer, as a tablet's driver or a
    // remote desktop does (or, moving it by a distance, a mouse); then the
    // game takes events until the move reaches it (or kHangBound passes).
    template <typename Move>
    static void MoveAndTake(Move move) {
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        move(other);
        XSync(other, False);
        XCloseDisplay(other);
        const Point before = PlatformGlobalMouse();
        const auto deadline = std::chrono::steady_clock::now() + kHangBound;
        while (PlatformGlobalMouse() == before && std::chrono::steady_clock::now() < deadline) {
            TakeEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        TakeEvents();
    }

    static void MoveTo(int16_t h, int16_t v) {
        MoveAndTake([=](Display* other) { XWarpPointer(other, None, DefaultRootWindow(other), 0, 0, 0, 0, h, v); });
    }
    static void MoveBy(int16_t dh, int16_t dv) {
        MoveAndTake([=](Display* other) { XWarpPointer(other, None, None, 0, 0, 0, 0, dh, dv); });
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

// An absolute pointer jumps to its place: the jump is the game's movement.
TEST_F(HeldPointer, AbsolutePositionsSteerHeldPlay) {
    MoveTo(512, 432);
    EXPECT_EQ(GetMouseDelta(), (Point{132, 192}));
    MoveTo(500, 100);
    EXPECT_EQ(GetMouseDelta(), (Point{-332, -12}));
}

// A mouse pushed past the window's edge goes on steering: the pointer is
// put back in the middle as it reaches the edge, and that return is no
// movement of the player's.
TEST_F(HeldPointer, AMouseKeepsSteeringPastTheWindowsEdge) {
    MoveBy(0, 150);  // from 300 down to 450
    MoveBy(0, 150);  // stopped at the bottom row, 479, and put back at 240
    MoveBy(0, 150);  // on from the middle to 390
    EXPECT_EQ(GetMouseDelta(), (Point{150 + 29 + 150, 0}));
    EXPECT_EQ(PlatformGlobalMouse(), (Point{390, 320}));
}

// A window that appears under the pointer and goes again (a notice, another
// program's pop-up) sends the pointer out of the game's window and back in:
// SDL lets go of the pointer as it comes back in. The game takes its hold
// again, and the flag tells what the X server holds.
TEST_F(HeldPointer, TheHoldOutlastsAWindowOpenedAndClosedAboveThePlay) {
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XSetWindowAttributes unmanaged{};
    unmanaged.override_redirect = True;
    const Window notice = XCreateWindow(other, DefaultRootWindow(other), 220, 200, 200, 200, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWOverrideRedirect, &unmanaged);
    for (int round = 0; round < 3; round++) {
        XMapRaised(other, notice);
        XSync(other, False);
        TakeEvents();
        XUnmapWindow(other, notice);
        XSync(other, False);
        // SDL reads the pointer's return as the game takes events; the game
        // has its hold again a tick later. (Asking the server takes the
        // pointer for a moment when it is free, and that is one more return.)
        bool held = false;
        for (int tick = 0; tick < 100 && !held; tick++) {
            TakeEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            TakeEvents();
            held = XPointerHeld();
        }
        EXPECT_TRUE(held) << "the X server lets the pointer go, round " << round;
        EXPECT_TRUE(PlatformPointerGrabbed());
    }
    XDestroyWindow(other, notice);
    XCloseDisplay(other);
}

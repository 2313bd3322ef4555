// The game played full screen on a desktop with a window manager: another
// window given the focus keeps it, the game leaving full screen while it is
// away, and the player coming back to the game brings full screen back.
// A game that starts without the focus, or loses it as it starts, plays in
// its window until the player comes to it; a window manager that leaves the
// focus where it is as a window appears keeps it with the other window, and
// the game shows its picture there, and full screen once activated, and
// leaves the pointer where the player left it.
// The real program runs in a child process on an X server of the test's
// own with openbox managing it (or a stand-in for a window manager that
// gives no window the focus); the test plays the other program with a
// window of its own, and asks the X server what the player sees.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/hang_bound.h"
#include "support/private_display.h"
#include "support/scratch_folder.h"
#include "support/window_manager.h"
#include "support/x_pointer_held.h"
#include "watched_play.h"

namespace {
constexpr int kScreenWidth = 1024, kScreenHeight = 768;

// The test's connection to the X server, and what it asks of it.
class Desktop {
public:
    Desktop() : x(XOpenDisplay(nullptr)) {}
    ~Desktop() {
        if (x) XCloseDisplay(x);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool Open() const { return x != nullptr; }

    // Names a window manager on the root window, as a desktop's does,
    // without running one: SDL then leaves the focus to the window manager,
    // and nothing gives it to a window that opens, as window managers that
    // keep the focus with the program the player works in do. Activate
    // then gives the focus itself. It also has the test hear of every
    // change of the windows on the screen (WindowEverCoveredScreen).
    void StandInForAWindowManager() {
        const Window check = XCreateSimpleWindow(x, Root(), -10, -10, 1, 1, 0, 0, 0);
        const Atom supporting = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        for (Window holder : {check, Root()})
            XChangeProperty(x, holder, supporting, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&check), 1);
        XSelectInput(x, Root(), SubstructureNotifyMask);
        XSync(x, False);
        standIn = true;
    }

    // A small window of the test's own, mapped and managed: the other
    // program the player turns to. It asks for the screen's corner as a
    // player's placing would, so that the window manager puts it there and
    // not over the middle, where the game's window opens.
    Window OpenOtherWindow() {
        const Window other = XCreateSimpleWindow(x, Root(), 10, 10, 200, 100, 0, 0, 0xFFFFFF);
        XStoreName(x, other, "Other program");
        XSizeHints placed{};
        placed.flags = USPosition;
        placed.x = placed.y = 10;
        XSetWMNormalHints(x, other, &placed);
        XSelectInput(x, other, StructureNotifyMask);
        XMapWindow(x, other);
        XEvent event;
        do XWindowEvent(x, other, StructureNotifyMask, &event);
        while (event.type != MapNotify);
        return other;
    }

    // The game's window: the managed window of the child's process (the
    // root's window of that process under the stand-in).
    Window WindowOf(pid_t process) {
        for (Window window :
             standIn ? RootsChildren() : PropertyValues<Window>(Root(), "_NET_CLIENT_LIST", XA_WINDOW)) {
            const std::vector<long> owner = PropertyValues<long>(window, "_NET_WM_PID", XA_CARDINAL);
            if (!owner.empty() && owner[0] == process) return window;
        }
        return None;
    }

    // Gives the window the focus the way a task bar or the window
    // manager's own switcher (Alt+Tab) does; under the stand-in, the way
    // the window manager itself then would.
    void Activate(Window window) {
        if (standIn) {
            XRaiseWindow(x, window);
            XSetInputFocus(x, window, RevertToParent, CurrentTime);
            XSync(x, False);
            return;
        }
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = window;
        message.xclient.message_type = XInternAtom(x, "_NET_ACTIVE_WINDOW", False);
        message.xclient.format = 32;
        message.xclient.data.l[0] = 2;  // asked by the player, through a pager
        message.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
        XSync(x, False);
    }

    // Whether the window's content, as the screen shows it, holds a picture
    // rather than black: one pixel in a hundred lit at the least, of the
    // pixels looked at (every fourth of every fourth row).
    bool ShowsAPicture(Window window) {
        const Placement placed = PlacementOf(window);
        if (placed.width <= 0 || placed.height <= 0) return false;
        XImage* shown =
            XGetImage(x, Root(), placed.left, placed.top, unsigned(placed.width), unsigned(placed.height), AllPlanes,
                      ZPixmap);
        if (!shown) return false;
        long lit = 0, looked = 0;
        for (int row = 0; row < placed.height; row += 4)
            for (int column = 0; column < placed.width; column += 4, looked++) {
                const unsigned long pixel = XGetPixel(shown, column, row);
                lit += (pixel & 0xC0C0C0) != 0;
            }
        XDestroyImage(shown);
        return lit * 100 >= looked;
    }

    // The player's pointer: put somewhere, and where it is.
    void PutPointer(int left, int top) {
        XWarpPointer(x, None, Root(), 0, 0, 0, 0, left, top);
        XSync(x, False);
    }
    std::pair<int, int> Pointer() {
        Window root = None, child = None;
        int left = 0, top = 0, inLeft = 0, inTop = 0;
        unsigned mask = 0;
        XQueryPointer(x, Root(), &root, &child, &left, &top, &inLeft, &inTop, &mask);
        return {left, top};
    }

    Window Focused() {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(x, &focus, &revert);
        return focus;
    }

    // The window's content on the screen: its corner and size.
    struct Placement {
        int left, top, width, height;
        bool CoversScreen() const {
            return left == 0 && top == 0 && width == kScreenWidth && height == kScreenHeight;
        }
        std::string Told() const {
            return std::to_string(width) + "x" + std::to_string(height) + " at " + std::to_string(left) + "," +
                   std::to_string(top);
        }
    };
    Placement PlacementOf(Window window) {
        XWindowAttributes attributes{};
        Window child = None;
        Placement placed{};
        XGetWindowAttributes(x, window, &attributes);
        XTranslateCoordinates(x, window, Root(), 0, 0, &placed.left, &placed.top, &child);
        placed.width = attributes.width;
        placed.height = attributes.height;
        return placed;
    }

    // Whether the window had the screen's bounds at any change the stand-in
    // heard of since it began.
    bool WindowEverCoveredScreen(Window window) {
        bool covered = false;
        XSync(x, False);
        while (XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            const XConfigureEvent& change = event.xconfigure;
            covered |= event.type == ConfigureNotify && change.window == window &&
                       Placement{change.x, change.y, change.width, change.height}.CoversScreen();
        }
        return covered;
    }

    // Asks `holds` again until it holds, for the hang bound at most.
    static bool WithinHangBound(const std::function<bool()>& holds) {
        const auto deadline = std::chrono::steady_clock::now() + kHangBound;
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    Window Root() { return DefaultRootWindow(x); }

    std::vector<Window> RootsChildren() {
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<Window> windows;
        if (XQueryTree(x, Root(), &root, &parent, &children, &count))
            windows.assign(children, children + count);
        if (children) XFree(children);
        return windows;
    }

    template <typename Value>
    std::vector<Value> PropertyValues(Window window, const char* name, Atom kind) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        std::vector<Value> values;
        if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1024, False, kind, &type, &format,
                               &count, &left, &data) == Success &&
            data && format == 32)
            for (unsigned long i = 0; i < count; i++) values.push_back(Value(reinterpret_cast<long*>(data)[i]));
        if (data) XFree(data);
        return values;
    }

    Display* x;
    bool standIn = false;
};

// A desktop of the test's own: its X server, and the test's connection to it.
class DesktopFocus : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
        ASSERT_FALSE(ProcessScratchFolder().empty());
        display.emplace(std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24");
        ASSERT_TRUE(display->Running()) << "an X server of the test's own (Xvfb) did not start";
        desktop.emplace();
        ASSERT_TRUE(desktop->Open());
    }

    void ManageWithOpenbox(WindowManager::NewWindows newWindows = WindowManager::NewWindows::TakeTheFocus) {
        manager.emplace(newWindows);
        ASSERT_TRUE(manager->Running()) << "openbox did not start (scripts/install-deps installs it)";
    }

    // Openbox that leaves the focus where it is as a window appears, and
    // another window with the focus: the desktop the game starts on behind
    // it. None when either fails.
    Window AnotherWindowWithTheFocus() {
        ManageWithOpenbox(WindowManager::NewWindows::LeaveTheFocus);
        if (HasFatalFailure()) return None;
        const Window other = desktop->OpenOtherWindow();
        desktop->Activate(other);
        if (Desktop::WithinHangBound([&] { return desktop->Focused() == other; })) return other;
        ADD_FAILURE() << "the other window never took the focus";
        return None;
    }

    // The game plays behind the other window, which keeps the focus: in its
    // own window, the pointer free.
    void ExpectInItsWindowBehind(Window game, Window other) {
        EXPECT_EQ(desktop->Focused(), other) << "the game took the focus from the other window";
        EXPECT_TRUE(Desktop::WithinHangBound([&] { return !desktop->PlacementOf(game).CoversScreen(); }))
            << "the game covers the screen behind the other window";
        EXPECT_FALSE(XPointerHeld()) << "the pointer is held while another window has the focus";
    }

    // The player comes to the game: it covers the screen, has the focus and
    // holds the pointer.
    void ExpectActivatingItCoversTheScreen(WatchedPlay& play, Window game) {
        desktop->Activate(game);
        EXPECT_TRUE(play.Await(kBackFullScreen)) << "the game never came to full screen";
        EXPECT_TRUE(Desktop::WithinHangBound([&] { return desktop->Focused() == game; }));
        ExpectItCoversTheScreenShowingItsPicture(game);
        EXPECT_TRUE(Desktop::WithinHangBound(XPointerHeld)) << "play goes on without the hold";
    }

    void ExpectItShowsItsPicture(Window game) {
        EXPECT_TRUE(Desktop::WithinHangBound([&] { return desktop->ShowsAPicture(game); }))
            << "the game's window stays black, " << desktop->PlacementOf(game).Told();
    }

    void ExpectItCoversTheScreenShowingItsPicture(Window game) {
        EXPECT_TRUE(Desktop::WithinHangBound([&] { return desktop->PlacementOf(game).CoversScreen(); }))
            << desktop->PlacementOf(game).Told();
        ExpectItShowsItsPicture(game);
    }

    // The game's window once the window manager manages it.
    Window ManagedWindowOf(pid_t process) {
        Window game = None;
        Desktop::WithinHangBound([&] { return (game = desktop->WindowOf(process)) != None; });
        return game;
    }

    // The player comes to the game that plays in its window by choice: it
    // has the focus, and stays in its window with the pointer free.
    void ExpectActivatingItKeepsItsWindow(WatchedPlay& play, Window game) {
        desktop->Activate(game);
        EXPECT_TRUE(play.Await(kInFront)) << "the game never heard it has the focus";
        EXPECT_TRUE(Desktop::WithinHangBound([&] { return desktop->Focused() == game; }));
        EXPECT_FALSE(desktop->PlacementOf(game).CoversScreen()) << "the game covers the screen played windowed";
        EXPECT_FALSE(XPointerHeld()) << "the pointer is held in a window";
    }

    std::optional<PrivateDisplay> display;
    std::optional<WindowManager> manager;
    std::optional<Desktop> desktop;
};

TEST_F(DesktopFocus, AnotherWindowKeepsTheFocusAndComingBackBringsFullScreenBack) {
    ManageWithOpenbox();
    WatchedPlay play("desktop-focus");
    ASSERT_GE(play.Process(), 0);
    ASSERT_TRUE(play.Await(kPlayingFullScreen)) << "the program never played full screen";
    const Window game = desktop->WindowOf(play.Process());
    ASSERT_NE(game, Window(None)) << "the window manager does not manage the game's window";
    EXPECT_TRUE(Desktop::WithinHangBound([&] { return desktop->Focused() == game; }));
    EXPECT_TRUE(desktop->PlacementOf(game).CoversScreen()) << desktop->PlacementOf(game).Told();

    // The player turns to another program.
    const Window other = desktop->OpenOtherWindow();
    desktop->Activate(other);
    const bool sentBack = play.Await(kSentToTheBack);
    EXPECT_TRUE(sentBack) << "the game never noticed the focus leave";
    if (sentBack) {
        std::this_thread::sleep_for(std::chrono::seconds(2));  // time to take the focus back, were it to
        ExpectInItsWindowBehind(game, other);
    }

    // ... and back to the game.
    ExpectActivatingItCoversTheScreen(play, game);
}

// Another program takes the focus while the game, full screen already, is
// still starting: the game hears of it before play begins, and play
// begins in its window.
TEST_F(DesktopFocus, TheFocusTakenWhileTheGameStartsLeavesPlayInItsWindow) {
    ManageWithOpenbox();
    WatchedPlay play("focus-taken-at-start", {kStartCoversTheScreen, kInPlay, kBackFullScreen});
    ASSERT_GE(play.Process(), 0);
    ASSERT_TRUE(play.Await(kStartCoversTheScreen)) << "the program never covered the screen as it started";
    const Window game = desktop->WindowOf(play.Process());
    ASSERT_NE(game, Window(None)) << "the window manager does not manage the game's window";
    const Window other = desktop->OpenOtherWindow();
    desktop->Activate(other);
    const bool taken = Desktop::WithinHangBound([&] { return desktop->Focused() == other; });
    play.GoOn();
    ASSERT_TRUE(taken) << "the other window never took the focus";

    ASSERT_TRUE(play.Await(kInPlay)) << "play never began";
    ExpectInItsWindowBehind(game, other);
    ExpectActivatingItCoversTheScreen(play, game);
}

// The game opens its window while another keeps the focus, and no focus
// change ever reaches it: it starts and plays in its window, never
// covering the screen, until the player activates it.
TEST_F(DesktopFocus, AGameStartedWhileAnotherWindowKeepsTheFocusWaitsInItsWindow) {
    desktop->StandInForAWindowManager();
    const Window other = desktop->OpenOtherWindow();
    desktop->Activate(other);
    WatchedPlay play("focus-kept-elsewhere", {kInPlay, kBackFullScreen});
    ASSERT_GE(play.Process(), 0);
    ASSERT_TRUE(play.Await(kInPlay)) << "play never began";
    const Window game = desktop->WindowOf(play.Process());
    ASSERT_NE(game, Window(None)) << "the game's window is not on the screen";
    EXPECT_FALSE(desktop->WindowEverCoveredScreen(game)) << "the game covered the screen as it started";
    ExpectInItsWindowBehind(game, other);
    ExpectActivatingItCoversTheScreen(play, game);
}

// Openbox leaves the focus where it is as a window appears: the game,
// started full screen or windowed while another window has the focus,
// leaves it there and plays in its window until the player activates it.
class DesktopFocusLeftWhereItIs : public DesktopFocus, public testing::WithParamInterface<WatchedPlay::Start> {};

TEST_P(DesktopFocusLeftWhereItIs, AGameStartedWhileAnotherWindowHasTheFocusLeavesItThere) {
    const Window other = AnotherWindowWithTheFocus();
    ASSERT_NE(other, Window(None));
    // Where the player left the pointer: off the other window and off the
    // place the game's window opens at, the middle of the screen.
    const std::pair<int, int> pointer{kScreenWidth - 30, kScreenHeight - 30};
    desktop->PutPointer(pointer.first, pointer.second);
    const bool fullScreen = GetParam() == WatchedPlay::Start::FullScreen;
    WatchedPlay play(fullScreen ? "focus-left-full-screen" : "focus-left-windowed",
                     {kInPlay, fullScreen ? kBackFullScreen : kInFront}, GetParam());
    ASSERT_GE(play.Process(), 0);
    ASSERT_TRUE(play.Await(kInPlay)) << "play never began";
    const Window game = desktop->WindowOf(play.Process());
    ASSERT_NE(game, Window(None)) << "the window manager does not manage the game's window";
    ExpectInItsWindowBehind(game, other);
    EXPECT_EQ(desktop->Pointer(), pointer) << "the game moved the pointer it does not have";
    ExpectItShowsItsPicture(game);
    if (fullScreen)
        ExpectActivatingItCoversTheScreen(play, game);
    else
        ExpectActivatingItKeepsItsWindow(play, game);
}

// The same start with the films: the first film shows in the window behind
// the other one, and the player coming to the game during the films brings
// them to full screen.
TEST_F(DesktopFocus, FilmsStartedFullScreenBehindAnotherWindowShowAndComeToFullScreenOnceActivated) {
    const Window other = AnotherWindowWithTheFocus();
    ASSERT_NE(other, Window(None));
    WatchedPlay play("films-behind", {kIntroFullScreen}, WatchedPlay::Start::FullScreen,
                     WatchedPlay::Opening::WithTheFilms);
    ASSERT_GE(play.Process(), 0);
    const Window game = ManagedWindowOf(play.Process());
    ASSERT_NE(game, Window(None)) << "the window manager does not manage the game's window";
    ExpectItShowsItsPicture(game);
    EXPECT_FALSE(desktop->PlacementOf(game).CoversScreen()) << "the game covers the screen behind the other window";
    EXPECT_EQ(desktop->Focused(), other) << "the game took the focus from the other window";

    desktop->Activate(game);
    EXPECT_TRUE(play.Await(kIntroFullScreen)) << "the films never came to full screen";
    ExpectItCoversTheScreenShowingItsPicture(game);
}

INSTANTIATE_TEST_SUITE_P(Started, DesktopFocusLeftWhereItIs,
                         testing::Values(WatchedPlay::Start::FullScreen, WatchedPlay::Start::Windowed),
                         [](const testing::TestParamInfo<WatchedPlay::Start>& start) {
                             return start.param == WatchedPlay::Start::FullScreen ? "FullScreen" : "Windowed";
                         });
}  // namespace

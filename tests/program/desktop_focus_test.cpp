// The game played full screen on a desktop with a window manager: another
// window given the focus keeps it, the game leaving full screen while it is
// away, and the player coming back to the game brings full screen back.
// The real program runs in a child process on an X server of the test's
// own with openbox managing it; the test plays the other program with a
// window of its own, and asks the X server what the player sees.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

    // A small window of the test's own, mapped and managed: the other
    // program the player turns to.
    Window OpenOtherWindow() {
        const Window other = XCreateSimpleWindow(x, Root(), 10, 10, 200, 100, 0, 0, 0xFFFFFF);
        XStoreName(x, other, "Other program");
        XSelectInput(x, other, StructureNotifyMask);
        XMapWindow(x, other);
        XEvent event;
        do XWindowEvent(x, other, StructureNotifyMask, &event);
        while (event.type != MapNotify);
        return other;
    }

    // The game's window: the managed window of the child's process.
    Window WindowOf(pid_t process) {
        for (Window window : PropertyValues<Window>(Root(), "_NET_CLIENT_LIST", XA_WINDOW)) {
            const std::vector<long> owner = PropertyValues<long>(window, "_NET_WM_PID", XA_CARDINAL);
            if (!owner.empty() && owner[0] == process) return window;
        }
        return None;
    }

    // Gives the window the focus the way a task bar or the window
    // manager's own switcher (Alt+Tab) does.
    void Activate(Window window) {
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

    // Asks `holds` again until it holds, for ten seconds at most.
    static bool Within10Seconds(const std::function<bool()>& holds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    Window Root() { return DefaultRootWindow(x); }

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
};

TEST(DesktopFocus, AnotherWindowKeepsTheFocusAndComingBackBringsFullScreenBack) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    PrivateDisplay display(std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24");
    ASSERT_TRUE(display.Running()) << "an X server of the test's own (Xvfb) did not start";
    WindowManager manager;
    ASSERT_TRUE(manager.Running()) << "openbox did not start (scripts/install-deps installs it)";
    Desktop desktop;
    ASSERT_TRUE(desktop.Open());

    WatchedPlay play("desktop-focus");
    ASSERT_GE(play.Process(), 0);
    ASSERT_TRUE(play.Await(kPlayingFullScreen)) << "the program never played full screen";
    const Window game = desktop.WindowOf(play.Process());
    ASSERT_NE(game, Window(None)) << "the window manager does not manage the game's window";
    EXPECT_TRUE(Desktop::Within10Seconds([&] { return desktop.Focused() == game; }));
    EXPECT_TRUE(desktop.PlacementOf(game).CoversScreen()) << desktop.PlacementOf(game).Told();

    // The player turns to another program.
    const Window other = desktop.OpenOtherWindow();
    desktop.Activate(other);
    const bool sentBack = play.Await(kSentToTheBack);
    EXPECT_TRUE(sentBack) << "the game never noticed the focus leave";
    if (sentBack) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_EQ(desktop.Focused(), other) << "the game took the focus back";
        EXPECT_FALSE(desktop.PlacementOf(game).CoversScreen()) << "the game covers the screen while away";
        EXPECT_FALSE(XPointerHeld()) << "the pointer is held while the game is away";
    }

    // ... and back to the game.
    desktop.Activate(game);
    EXPECT_TRUE(play.Await(kBackFullScreen)) << "the game never came back to full screen";
    EXPECT_TRUE(Desktop::Within10Seconds([&] { return desktop.Focused() == game; }));
    EXPECT_TRUE(Desktop::Within10Seconds([&] { return desktop.PlacementOf(game).CoversScreen(); }))
        << desktop.PlacementOf(game).Told();
    EXPECT_TRUE(Desktop::Within10Seconds(XPointerHeld)) << "play goes on without the hold";
}
}  // namespace

#include "engine/app/event_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/app/event_pump.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/display/game_window.h"
#include "platform/key_codes.h"
#include "support/kept_graphics_slots.h"
#include "support/kept_value.h"

namespace {
// What the game's CustomEvents hook saw, one entry per call.
struct Notice {
    uint16_t what;
    bool menu, resume, suspend, fullScreen, update;
};
std::vector<Notice> notices;
std::vector<int> screenModes;
uint8_t fullScreen;
bool menuBarShown;
std::string menuBarLog;

void RecordNotice() {
    notices.push_back({theEVENT.what, MenuEvent() != 0, ResumeEvent() != 0, SuspendEvent() != 0,
                       fullScreenEVENT != 0, UpdateEvent() != 0});
}

constexpr Rect kMenuBar{0, 0, 22, 1024};

// Each test starts with no graphics slot and no seam of the menu bar set, and
// puts back the slots, seams, hooks and game window it found.
class EventDispatch : public testing::Test {
protected:
    void SetUp() override {
        JXEL = GraphicsHooks{};
        eventDispatchSeams = EventDispatchSeams{};
        APPL.hooks.CustomEvents = RecordNotice;
        notices.clear();
        screenModes.clear();
        menuBarLog.clear();
        fullScreen = 0;
        menuBarShown = false;
        PlatformResetEvents();
        isFrontProcess = 1;
    }
    void TearDown() override {
        PlatformResetEvents();
        isFrontProcess = 1;
        ClearEventRecord(&theEVENT);
    }

    // A menu bar over the top of the screen, and a full-screen game window.
    static void InstallMenuBarAndFullScreen() {
        APPL.gameWindow = 1;
        JXEL.IsFullScreen = [] { return fullScreen; };
        JXEL.FullScreenMode = [](uint8_t mode) { screenModes.push_back(mode); };
        eventDispatchSeams.menuBarRect = [] { return kMenuBar; };
        eventDispatchSeams.menuBarWindowRect = [] { return kMenuBar; };
        eventDispatchSeams.menuBarVisible = []() -> uint8_t { return menuBarShown; };
        eventDispatchSeams.showMenuBar = [] {
            menuBarShown = true;
            menuBarLog += "show ";
        };
        eventDispatchSeams.hideMenuBar = [] {
            menuBarShown = false;
            menuBarLog += "hide ";
        };
        eventDispatchSeams.windowMenuID = []() -> int16_t { return 131; };
        eventDispatchSeams.menuShortcut = [](const EventRecord* key) -> int32_t {
            return (key->message >> 8 & 0xFF) == kKeyF ? (131 << 16 | kWindowFullScreenItem) : 0;
        };
    }

    static void Dispatch(EventRecord event) {
        theEVENT = event;
        HandleEvents();
    }

    static EventRecord Key(uint8_t key) {
        return EventRecord{kKeyDownEvent, uint32_t(key) << 8, 0, Point{300, 300}, 0};
    }
    static EventRecord OSEvent(bool resume) {
        return EventRecord{kOSEvent, kSuspendResumeMessage | (resume ? kResumeFlag : 0), 0, Point{300, 300},
                           0};
    }

private:
    KeptGraphicsSlots foundSlots;
    Kept<ApplHooks> foundApplicationHooks{APPL.hooks};
    Kept<uint8_t> foundGameWindow{APPL.gameWindow};
    Kept<EventDispatchSeams> foundSeams{eventDispatchSeams};
    Kept<WindowRef> foundWindow{mainWIND};
};

TEST_F(EventDispatch, KeysReachTheGameOnceAndMenuShortcutsTwice) {
    InstallMenuBarAndFullScreen();
    Dispatch(Key(kKeyA));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(notices[0].menu);

    notices.clear();
    Dispatch(Key(kKeyF));  // Full Screen from the Window menu
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_TRUE(notices[0].fullScreen && notices[0].menu);   // the full-screen notice
    EXPECT_TRUE(notices[1].menu && !notices[1].fullScreen);  // the menu choice
    EXPECT_FALSE(notices[2].menu);                           // the key itself
    EXPECT_EQ(screenModes, std::vector<int>{1});
    EXPECT_EQ(menuCLICKED, 0);

    allEvents = 0;  // with the platform's events captured, no menus
    notices.clear();
    Dispatch(Key(kKeyF));
    EXPECT_EQ(notices.size(), 1u);
    allEvents = 1;
}

TEST_F(EventDispatch, SuspendAndResumeAreToldWithOnlyTheirFlagRaised) {
    APPL.gameWindow = 1;
    JXEL.FullScreenMode = [](uint8_t mode) { screenModes.push_back(mode); };
    Dispatch(OSEvent(true));  // already in front: nothing
    EXPECT_TRUE(notices.empty());

    Dispatch(OSEvent(false));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].suspend && !notices[0].resume);
    EXPECT_EQ(notices[0].what, kNullEvent);  // the game sees a null event meanwhile
    EXPECT_EQ(theEVENT.what, kOSEvent);      // and gets the event back after
    EXPECT_EQ(IsFrontProcess_Var(), 0);
    EXPECT_FALSE(SuspendEvent());

    Dispatch(OSEvent(true));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[1].resume && !notices[1].suspend);
    EXPECT_EQ(IsFrontProcess_Var(), 1);
    EXPECT_EQ(screenModes, (std::vector<int>{kWindowedWhileAway, kPreferredScreenMode}));
}

TEST_F(EventDispatch, InTheBackgroundOnlySystemEventsAreHandled) {
    PlatformInjectFocus(false);
    Dispatch(Key(kKeyA));
    Dispatch(EventRecord{kMouseDownEvent, 0, 0, Point{100, 100}, 0});
    EXPECT_TRUE(notices.empty());
    Dispatch(EventRecord{kHighLevelEvent, 0, 0, Point{0, 0}, 0});
    Dispatch(EventRecord{kOSEvent, 0xFA000000, 0, Point{0, 0}, 0});  // mouse moved
    EXPECT_EQ(notices.size(), 2u);
}

// A loop that reads the events for keys of its own (a level's start, the
// films) takes the focus's events too, and handles none: the next event a
// screen handles still suspends, and then resumes, as the focus went.
TEST_F(EventDispatch, AFocusChangeALoopTookIsFollowedAtTheNextEventHandled) {
    APPL.gameWindow = 1;
    JXEL.FullScreenMode = [](uint8_t mode) { screenModes.push_back(mode); };
    for (const bool gained : {false, true}) {
        PlatformInjectFocus(gained);
        GetEvent(kEveryEventMask, nullptr);
        Dispatch(EventRecord{kNullEvent, 0, 0, Point{0, 0}, 0});
        EXPECT_EQ(IsFrontProcess_Var(), gained ? 1 : 0)
            << (gained ? "the focus came back" : "the focus left");
    }
    ASSERT_GE(notices.size(), 2u);
    EXPECT_TRUE(notices[0].suspend);
    EXPECT_TRUE(notices[1].resume);
    EXPECT_EQ(screenModes, (std::vector<int>{kWindowedWhileAway, kPreferredScreenMode}));
}

TEST_F(EventDispatch, TheMenuBarShowsUnderTheMouseAndHidesOverTheGame) {
    InstallMenuBarAndFullScreen();
    fullScreen = 1;
    int window = 0;
    mainWIND = reinterpret_cast<WindowRef>(&window);
    PlatformInjectMouseMotion(100, 10);  // into the menu bar
    Dispatch(EventRecord{kNullEvent, 0, 0, Point{10, 100}, 0});
    EXPECT_EQ(menuBarLog, "show ");
    notices.clear();
    PlatformInjectMouseMotion(0, 200);  // out of it
    Dispatch(EventRecord{kNullEvent, 0, 0, Point{210, 100}, 0});
    EXPECT_EQ(menuBarLog, "show hide ");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0].update);   // the game redraws what the bar covered
    EXPECT_FALSE(notices[1].update);  // then hears of the event itself
    EXPECT_EQ(updateWIND, nullptr);
}

TEST_F(EventDispatch, WindowSizesLeaveFullScreenRatherThanResize) {
    InstallMenuBarAndFullScreen();
    static std::vector<Point> resized;
    resized.clear();
    eventDispatchSeams.adjustWindowSize = [](int16_t w, int16_t h) { resized.push_back(Point{h, w}); };
    fullScreen = 1;
    HandleMenu(131, kWindowSmallItem);
    EXPECT_EQ(windowSIZE, (Point{480, 640}));
    EXPECT_EQ(screenModes, std::vector<int>{0});
    EXPECT_TRUE(resized.empty());
    fullScreen = 0;
    HandleMenu(131, kWindowLargeItem);
    EXPECT_EQ(resized.at(0), (Point{768, 1024}));

    static int abouts = 0;
    APPL.hooks.AboutDialog = [] { abouts++; };
    HandleMenu(kAppleMenuID, kAboutItem);
    EXPECT_EQ(abouts, 1);
}

TEST_F(EventDispatch, MenuBarClicksGoToTheMenuAndNeverCountAsClicks) {
    InstallMenuBarAndFullScreen();
    static Point selectedAt;
    eventDispatchSeams.menuSelect = [](Point where) -> int32_t {
        selectedAt = where;
        return 0;
    };
    theEVENT = EventRecord{kMouseDownEvent, 0, 0, Point{5, 40}, 0};
    EXPECT_FALSE(ClickEvent());
    HandleEvents();
    EXPECT_EQ(selectedAt, (Point{5, 40}));
    EXPECT_TRUE(notices.empty());
}
}  // namespace

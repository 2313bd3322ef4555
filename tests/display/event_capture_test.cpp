#include "engine/display/event_capture.h"

#include <gtest/gtest.h>

#include "engine/app/apple_events.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/app/menus.h"
#include "engine/app/startup.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/toolkit/menus.h"
#include "platform/system.h"

namespace {
class EventCapture : public testing::Test {
protected:
    void SetUp() override {
        PlatformStartEvents();
        PlatformUseVirtualClock(true);
        InitMenuBar(0);
        InsertMenu(NewMenu(129, PStr("File")), 0);
        InsertMenu(NewMenu(130, PStr("Edit")), 0);
        DisableMenuItem(GetMenuHandle(130), 0);
        InsertWindowMenu(131);
        InitAllEvents();
    }
    void TearDown() override {
        EnableAllEvents();
        ClearMenuBar();
        PlatformUseVirtualClock(false);
    }
};

TEST_F(EventCapture, CaptureTakesTheMenusAndTheCursorAndGivesThemBack) {
    ASSERT_TRUE(AllEventsEnabled());
    MenuRef apple = GetMenuHandle(128);
    const int16_t appleItems = CountMenuItems(apple);
    DisableAllEvents();
    EXPECT_FALSE(AllEventsEnabled());
    EXPECT_FALSE(cursorVIS);
    for (int16_t id : {128, 129, 130, 131}) EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(id), 0)) << id;
    // Without a system UI mode the catch menu takes Shift-Ctrl-Q.
    MenuRef catchMenu = GetMenuHandle(kCatchMenuID);
    ASSERT_NE(catchMenu, nullptr);
    EXPECT_EQ(GetItemCmd(catchMenu, int16_t(logoutItemId)), 'Q');
    // The Apple menu: the system's commands off, two catch items added.
    EXPECT_EQ(CountMenuItems(apple), appleItems + 2);
    EXPECT_EQ(hideOthersItemId, hideItemId + 1);
    EXPECT_EQ(GetItemCmd(apple, int16_t(hideItemId)), 'H');
    // Capturing again changes nothing.
    DisableAllEvents();
    EXPECT_EQ(CountMenuItems(apple), appleItems + 2);

    EnableAllEvents();
    EXPECT_TRUE(AllEventsEnabled());
    EXPECT_EQ(GetMenuHandle(kCatchMenuID), nullptr);
    EXPECT_EQ(CountMenuItems(apple), appleItems);
    for (int16_t id : {128, 129, 131}) EXPECT_TRUE(IsMenuItemEnabled(GetMenuHandle(id), 0)) << id;
    EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(130), 0));  // disabled before, disabled after
    EXPECT_FALSE(cursorVIS);                                 // showing it is the caller's business
    EXPECT_FALSE(PlatformPointerGrabbed());
    EnableAllEvents();
    EXPECT_EQ(CountMenuItems(apple), appleItems);
}

// Ctrl-Q asks to quit, but not while captured: the game reads its own keys.
TEST_F(EventCapture, QuitCommandIsOffWhileCaptured) {
    InitAppleEvents();
    const EventRecord key{kKeyDownEvent, 'q', 0, {}, kCommandModifier};
    quitEVENT = 0;
    EXPECT_EQ(MenuShortcut(&key), 0);
    EXPECT_TRUE(quitEVENT);
    quitEVENT = 0;
    DisableAllEvents();
    EXPECT_EQ(MenuShortcut(&key), 0);
    EXPECT_FALSE(quitEVENT);
    AEResetEventHandlers();
}

// With no game window the cursor is parked in the middle of the screen.
TEST_F(EventCapture, ParksTheCursor) {
    DisableAllEvents();
    const Rect screen = PlatformMainScreenBounds();
    EXPECT_EQ(PlatformGlobalMouse(),
              (Point{int16_t((screen.top + screen.bottom) / 2), int16_t((screen.left + screen.right) / 2)}));
}

// While another window has the focus the pointer is the player's: capture
// leaves it where the player left it, and its end puts back nothing it did
// not move, though the focus has come back meanwhile.
TEST_F(EventCapture, WithoutTheFocusThePointerStaysWhereThePlayerLeftIt) {
    const Point left{40, 30}, movedTo{90, 70};
    PlatformInjectMousePosition(left);
    PlatformInjectFocus(false);
    DisableAllEvents();
    EXPECT_EQ(PlatformGlobalMouse(), left) << "parked though another window has the focus";
    PlatformInjectMousePosition(movedTo);
    PlatformInjectFocus(true);
    EnableAllEvents();
    EXPECT_EQ(PlatformGlobalMouse(), movedTo) << "put back where capture found it";
    PlatformResetEvents();
}

}  // namespace

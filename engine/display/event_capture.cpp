/*
 * Switches the program between the desktop state and a captured state in which menus, system
 * commands and the cursor are taken over. InitAllEvents puts the functions into JXEL; disabling
 * and enabling then mirror each other, and a call for the state already in force returns at once
 * because of allEvents. Disabling records the menu states, item numbers and cursor position that
 * enabling later uses to put things back. Confinement of the pointer is worked out afresh from the
 * current state at each change.
 */
#include "engine/display/event_capture.h"

#include <algorithm>

#include "engine/app/event_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/app/key_state.h"
#include "engine/app/menus.h"
#include "engine/app/mouse_input.h"
#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/math/ticks.h"
#include "engine/display/game_window.h"
#include "platform/events.h"
#include "platform/toolkit/menus.h"
#include "platform/system.h"
#include "platform/toolkit/windows.h"

uint8_t allEventsInited;
uint8_t menusEnabled = 1;
uint8_t isEnabled[20];
uint16_t hideItemId, hideOthersItemId, logoutItemId;
Point globalMouse;
void (*MySetSystemUIMode)(uint32_t mode, uint32_t options);

namespace {
// The cursor was parked as capture began, and goes back at its end.
bool cursorParked = false;

constexpr int16_t kFirstMenu = 128, kLastMenu = 147;
constexpr int16_t kEdgeMargin = 6;
constexpr int16_t kSettleTicks = 2;
// The system UI modes and the option that blocks the Apple menu and
// process switching.
constexpr uint32_t kUIModeNormal = 0, kUIModeContentSuppressed = 1, kUIModeAllHidden = 3, kUIOptions = 12;
constexpr uint32_t kSystemCommands[] = {kPreferencesCommand, FourCC("hide"), FourCC("hido"), kQuitCommand};

// The middle of the game window, kept 6 pixels inside the main screen; the
// screen's middle without a window.
Point ParkingPoint() {
    const Rect screen = PlatformMainScreenBounds();
    if (!mainWIND)
        return Point{int16_t((screen.top + screen.bottom) / 2), int16_t((screen.left + screen.right) / 2)};
    const Rect content = PlatformGetWindowBounds(mainWIND);
    // The window's content starts at the origin of the global coordinates.
    Point centre{int16_t((content.bottom - content.top) / 2), int16_t((content.right - content.left) / 2)};
    // On a screen 1024 pixels wide h is held between 6 and 1018. An 800 x 600 window gives h 400,
    // v 300, which the limits leave as it is.
    centre.h = std::clamp<int16_t>(centre.h, kEdgeMargin, int16_t(screen.right - screen.left - kEdgeMargin));
    centre.v = std::clamp<int16_t>(centre.v, kEdgeMargin, int16_t(screen.bottom - screen.top - kEdgeMargin));
    return centre;
}

void InsertCatchMenu() {
    MenuRef catchMenu = NewMenu(kCatchMenuID, PStr(""));
    InsertMenu(catchMenu, 0);
    // In an AppendMenu string the character after the slash is the item's command key, so with the
    // shift modifier set below this item answers Shift-Command-Q.
    AppendMenu(catchMenu, PStr(" /Q"));
    logoutItemId = uint16_t(CountMenuItems(catchMenu));
    SetMenuItemModifiers(catchMenu, int16_t(logoutItemId), kMenuShiftModifier);
}
}  // namespace

void InitAllEvents() {
    if (allEventsInited) return;
    JXEL.EnableAllEvents = EnableAllEvents_Displays;
    JXEL.DisableAllEvents = DisableAllEvents_Displays;
    JXEL.AllEventsEnabled = AllEventsEnabled_Displays;
    allEventsInited = 1;
}

void DisableAllEvents_Displays() {
    if (!allEvents) return;
    // The catch menu's id, 1000, lies outside 128-147, so disabling and enabling the menus never
    // touches it.
    DisableAllMenus();
    if (MySetSystemUIMode)
        MySetSystemUIMode(IsFullScreen() ? kUIModeAllHidden : kUIModeContentSuppressed, kUIOptions);
    else
        InsertCatchMenu();
    for (uint32_t command : kSystemCommands) DisableMenuCommand(command);
    if (MenuRef appleMenu = GetMenuHandle(kFirstMenu)) {
        AppendMenu(appleMenu, PStr("hide/H"));
        // Right after an append the item count is the number of the new last item.
        hideItemId = uint16_t(CountMenuItems(appleMenu));
        AppendMenu(appleMenu, PStr("hide others/H"));
        hideOthersItemId = uint16_t(CountMenuItems(appleMenu));
        SetMenuItemModifiers(appleMenu, int16_t(hideOthersItemId), kMenuOptionModifier);
    }
    if (cursorVIS) SetCursorVisible(false);
    Delay(kSettleTicks);
    // Read before the cursor is parked, or the parking point would be saved as the place to return
    // to.
    globalMouse = GetGlobalMouse();
    // Cleared before UpdatePointerConfinement, which reads it.
    allEvents = 0;
    UpdatePointerConfinement();
    // While another window has the focus the pointer is the player's, and
    // stays where the player left it.
    cursorParked = IsFrontProcess();
    if (cursorParked) PlatformWarpMouse(ParkingPoint());
    if (!cursorVIS) SetCursorVisible(true);
    SetCursorVisible(false);
    ClearMouseDelta();
}

void EnableAllEvents_Displays() {
    if (allEvents) return;
    EnableAllMenus();
    if (MySetSystemUIMode)
        MySetSystemUIMode(IsFullScreen() ? kUIModeAllHidden : kUIModeNormal, 0);
    else
        DisposeMenu(GetMenuHandle(kCatchMenuID));
    for (uint32_t command : kSystemCommands) EnableMenuCommand(command);
    if (MenuRef appleMenu = GetMenuHandle(kFirstMenu)) {
        // The two catch items stand next to each other.
        DeleteMenuItem(appleMenu, int16_t(hideItemId));
        // The first deletion moved the second item up into the same number: with items 5 and 6,
        // deleting item 5 twice removes both.
        DeleteMenuItem(appleMenu, int16_t(hideItemId));
    }
    // Set first so that the next call frees the pointer before it is moved back.
    allEvents = 1;
    UpdatePointerConfinement();
    // The cursor goes back only if capture moved it and the program is still in front; otherwise
    // it stays where the player has it.
    if (cursorParked && IsFrontProcess()) SetGlobalMouse(globalMouse);
    cursorParked = false;
    ClearMouseDelta();
}

uint8_t AllEventsEnabled_Displays() { return allEvents; }

namespace {
bool gameInPlay = false;
}  // namespace

void SetGameInPlay(bool playing) {
    gameInPlay = playing;
    UpdatePointerConfinement();
}

void UpdatePointerConfinement() { PlatformConfinePointer(gameInPlay && !allEvents && IsFullScreen()); }

void DisableAllMenus() {
    // A second pass would find the menus already disabled and record them all as such, and
    // EnableAllMenus would then bring none back.
    if (!menusEnabled) return;
    for (int16_t id = kFirstMenu; id <= kLastMenu; id++) {
        MenuRef menu = GetMenuHandle(id);
        if (!menu) continue;
        // Item 0 stands for the menu as a whole, so the states of its single items are not
        // disturbed.
        isEnabled[id - kFirstMenu] = IsMenuItemEnabled(menu, 0);
        DisableMenuItem(menu, 0);
    }
    menusEnabled = 0;
}

void EnableAllMenus() {
    if (menusEnabled) return;
    for (int16_t id = kFirstMenu; id <= kLastMenu; id++) {
        MenuRef menu = GetMenuHandle(id);
        if (menu && isEnabled[id - kFirstMenu]) EnableMenuItem(menu, 0);
    }
    menusEnabled = 1;
}

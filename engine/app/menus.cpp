/*
 * Builds the engine's own menus and connects them to the event dispatch. InitMenuBar comes first:
 * it makes the Apple menu with its Quit item, lets the game add menus, measures the bar and then
 * plugs in the hooks. The bar's state sits in globals which those hooks read when called. A
 * key-down comes back through MenuShortcut, which carries out Quit and Preferences itself and
 * returns other choices to the caller.
 */
#include "engine/app/menus.h"

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/core/memory.h"
#include "engine/text/strings.h"
#include "engine/pixels/main_window.h"
#include "platform/app_events.h"
#include "platform/events.h"
#include "platform/toolkit/rects.h"
#include "platform/system.h"
#include "platform/toolkit/windows.h"

uint8_t menuBarINIT;
int16_t menuBarHeight;
Rect menuBarRECT;
Rect gMenuBarRECT;
int16_t windowMenuID;
int16_t fullScreenItemID;

namespace {
constexpr unsigned char kAppleLogo = 0x14;
constexpr unsigned char kEllipsis = 0xC9;
constexpr int16_t kFirstMenuID = 128;

void AppendMeta(MenuRef menu, const char* text) { AppendMenu(menu, PStr(text)); }

// The Apple menu's title (the logo) and its About item.
MenuRef NewAppleMenu() {
    const unsigned char title[2] = {1, kAppleLogo};
    MenuRef menu = NewMenu(kAppleMenuID, title);
    InsertMenu(menu, 0);
    Str255 about;
    CToPStr("About ", about);
    AddString255(APPL.name, about);
    const unsigned char ellipsis[2] = {1, kEllipsis};
    AddString255(ellipsis, about);
    // Inserting after item 0 puts About first. This call takes the text literally, so a slash or
    // parenthesis in the application's name is not read as a shortcut or a disabled item.
    InsertMenuItemText(menu, about, 0);
    return menu;
}

// The system gives every application a Quit command (Ctrl-Q) in this menu;
// this desktop does not, so the engine adds it.
void AddQuitItem(MenuRef menu) {
    AppendMeta(menu, "-");
    AppendMeta(menu, "Quit/Q");
    // Quit was appended last, so the item count is its number. MenuShortcut recognises it by this
    // command, not by its text.
    SetMenuItemCommandID(menu, CountMenuItems(menu), kQuitCommand);
}

void SendSystemEvent(FourCharCode eventID) {
    AEProcessAppleEvent(AppleEvent{kCoreEventClass, eventID, std::nullopt});
}

void PlugIntoEventDispatch() {
    // The lambdas read the globals at each call, so a Window menu inserted later is seen without
    // plugging in again.
    EventDispatchSeams& seams = eventDispatchSeams;
    seams.menuBarRect = [] { return menuBarRECT; };
    seams.menuBarWindowRect = [] {
        GlobalizeMenuBar();
        return gMenuBarRECT;
    };
    seams.menuBarVisible = []() -> uint8_t { return IsMenuBarVisible(); };
    seams.showMenuBar = JX_ShowMenuBar;
    seams.hideMenuBar = JX_HideMenuBar;
    seams.menuShortcut = MenuShortcut;
    seams.windowMenuID = [] { return windowMenuID; };
}

int16_t ChangeItemByText(MenuRef menu, ConstStringPtr text, int16_t firstItem,
                         void (*change)(MenuRef, int16_t)) {
    const int16_t item = FindMenuItemByText(menu, text, firstItem);
    if (item != -1) change(menu, item);
    return item;
}
}  // namespace

void InitMenuBar(uint8_t hide) {
    if (APPL.gameWindow) hide = 0;
    AddQuitItem(NewAppleMenu());
    APPL.InitLocalMenus();
    menuBarINIT = 1;
    menuBarHeight = GetMBarHeight();
    GetMenuBarBounds(&menuBarRECT);
    PlugIntoEventDispatch();
    if (hide) JX_HideMenuBar();
}

void JX_ShowMenuBar() {
    if (!IsMenuBarVisible()) ShowMenuBar();
}

void JX_HideMenuBar() {
    if (IsMenuBarVisible()) HideMenuBar();
}

Rect GetMenuBarBounds(Rect* bounds) {
    Rect screen = PlatformMainScreenBounds();
    screen.bottom = int16_t(screen.top + GetMBarHeight());
    if (bounds) *bounds = screen;
    return screen;
}

void GlobalizeMenuBar() {
    // Without a window the previous rectangle stays in place.
    if (!mainWIND) return;
    const Rect content = PlatformGetWindowBounds(mainWIND);
    gMenuBarRECT = menuBarRECT;
    // With the content at left 100 and top 50, a bar starting at 0, 0 gets left -100 and top -50.
    OffsetRect(&gMenuBarRECT, int16_t(-content.left), int16_t(-content.top));
}

void InsertWindowMenu(int16_t id) {
    windowMenuID = id;
    MenuRef menu = NewMenu(id, PStr("Window"));
    InsertMenu(menu, 0);
    for (const char* item : {"Small/1", "Large/2", "-", "Full Screen/F"}) AppendMeta(menu, item);
    // The constant must match the place of Full Screen in the list above, the fourth item, so
    // change both together.
    fullScreenItemID = kWindowFullScreenItem;
    CheckMenuItem(menu, fullScreenItemID, IsFullScreen());
}

int16_t AppendMenuItem(MenuRef menu, ConstStringPtr text) {
    const int16_t item = int16_t(CountMenuItems(menu) + 1);
    InsertMenuItemText(menu, text, CountMenuItems(menu));
    return item;
}

void BuildMenuAlphabetic(MenuRef menu, const Array<PStrClass>& strings) {
    const uint32_t n = strings.Size();
    if (n == 0) return;
    auto* order = static_cast<int16_t*>(JX_NewPtr(n * sizeof(int16_t)));
    if (!order) {
        ErrorDialog("Not enough memory available to sort resource menu.", "BuildMenuAlphabetic()", 0, 1);
        return;
    }
    for (uint32_t i = 0; i < n; i++) order[i] = int16_t(i);
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (uint32_t j = 1; j < n; j++) {
            const int16_t before = order[j - 1], after = order[j];
            // Sorts indices, not strings. Asking for before < after lets each pair change places
            // at most once, so the passes end whatever CompString answers. Pear, Apple, Fig start
            // as 0, 1, 2 and become 1, 0, 2, then 1, 2, 0.
            if (CompString(strings[uint32_t(before)], strings[uint32_t(after)]) > 0 && before < after) {
                order[j - 1] = after;
                order[j] = before;
                swapped = true;
            }
        }
    }
    for (uint32_t i = 0; i < n; i++) AppendMenuItem(menu, strings[uint32_t(order[i])]);
    JX_DisposePtr(order);
}

int16_t FindMenuItemByText(MenuRef menu, ConstStringPtr text, int16_t firstItem) {
    Str255 itemText;
    for (int16_t item = firstItem < 1 ? 1 : firstItem; item <= CountMenuItems(menu); item++) {
        GetMenuItemText(menu, item, itemText);
        if (EqualStr(itemText, text, true, true)) return item;
    }
    return -1;
}

int16_t CheckMenuItemByText(MenuRef menu, ConstStringPtr text, uint8_t check, int16_t firstItem) {
    const int16_t item = FindMenuItemByText(menu, text, firstItem);
    // CheckMenuItem takes a third argument, so this cannot go through ChangeItemByText.
    if (item != -1) CheckMenuItem(menu, item, check != 0);
    return item;
}

int16_t EnableMenuItemByText(MenuRef menu, ConstStringPtr text, int16_t firstItem) {
    return ChangeItemByText(menu, text, firstItem, EnableMenuItem);
}

int16_t DisableMenuItemByText(MenuRef menu, ConstStringPtr text, int16_t firstItem) {
    return ChangeItemByText(menu, text, firstItem, DisableMenuItem);
}

void AddMenuItems(MenuRef source, MenuRef* destination) {
    if (!destination) return;
    Str255 text;
    for (int16_t i = 1; i <= CountMenuItems(source); i++) {
        GetMenuItemText(source, i, text);
        // Because i also moves the insertion point, adding X, Y to A, B, C gives A, X, Y, B, C.
        // Only the text is copied. The two menus must differ, as the source is counted anew each
        // round.
        InsertMenuItemText(*destination, text, i);
    }
}

int16_t FreeMenuID() {
    // An id counts as used only once its menu is in the bar, so two calls with no insertion
    // between them give the same id.
    int16_t id = kFirstMenuID;
    while (GetMenuHandle(id)) id++;
    return id;
}

MenuRef FindAppleMenu() { return nullptr; }

int32_t MenuShortcut(const EventRecord* keyDown) {
    if (!keyDown) return 0;
    const int32_t choice = MenuKey(uint8_t(keyDown->message & 0xFF), keyDown->modifiers);
    if (!choice) return 0;
    // The menu id is in the high half and the item in the low half: 0x00800003 is item 3 of menu
    // 128.
    const uint32_t command =
        GetMenuItemCommandID(GetMenuHandle(int16_t(choice >> 16)), int16_t(choice & 0xFFFF));
    if (command == kQuitCommand || command == kPreferencesCommand) {
        SendSystemEvent(command == kQuitCommand ? kAEQuitApplication : kAEShowPreferences);
        return 0;
    }
    return choice;
}

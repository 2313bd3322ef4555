// The engine's menus: the skeleton of the menu bar (the Apple menu with the
// About item and the system's Quit, the Window menu with the window sizes
// and full screen), the bar's geometry, and helpers that fill menus. The
// game adds its own menus from its InitLocalMenus hook. The bar is a model
// (platform/toolkit/menus.h): its key equivalents work with Ctrl; nothing of it
// shows on the screen.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "engine/text/string_classes.h"
#include "platform/toolkit/menus.h"
#include "platform/types.h"

// The menu bar has been built; its height; its rectangle in global
// coordinates, and in the game window's (refreshed by GlobalizeMenuBar).
extern uint8_t menuBarINIT;
extern int16_t menuBarHeight;
extern Rect menuBarRECT;
extern Rect gMenuBarRECT;
// The Window menu's id and its Full Screen item.
extern int16_t windowMenuID;
extern int16_t fullScreenItemID;

// The commands of the system's own items in the Apple menu.
constexpr uint32_t kQuitCommand = FourCC("quit");
constexpr uint32_t kPreferencesCommand = FourCC("pref");

// Builds the Apple menu and lets the game add its menus; hides the bar when
// asked (never for a game that runs its own game window). Plugs the menu
// bar into the event dispatch.
void InitMenuBar(uint8_t hide);
// Each only when the bar is not already in that state.
void JX_ShowMenuBar();
void JX_HideMenuBar();
// The main screen's rectangle down to the bar's height.
Rect GetMenuBarBounds(Rect* bounds);
// menuBarRECT in the game window's coordinates, when the window exists.
void GlobalizeMenuBar();
// The Window menu: Small (Ctrl-1), Large (Ctrl-2), a line, Full Screen
// (Ctrl-F), checked while in full screen.
void InsertWindowMenu(int16_t id);

// Appends the text as it is; the new item's number.
int16_t AppendMenuItem(MenuRef menu, ConstStringPtr text);
// Appends the strings in alphabetic order (A-Z without regard to case, a
// prefix first); equal strings keep their order.
void BuildMenuAlphabetic(MenuRef menu, const Array<PStrClass>& strings);
// The first item from `firstItem` on whose text equals the text byte for
// byte, or -1.
int16_t FindMenuItemByText(MenuRef menu, ConstStringPtr text, int16_t firstItem);
// Find the item as above and change it; the item number, or -1 (nothing
// changed).
int16_t CheckMenuItemByText(MenuRef menu, ConstStringPtr text, uint8_t check, int16_t firstItem);
int16_t EnableMenuItemByText(MenuRef menu, ConstStringPtr text, int16_t firstItem);
int16_t DisableMenuItemByText(MenuRef menu, ConstStringPtr text, int16_t firstItem);
// Inserts item i of the source after item i of the destination, for every
// item of the source.
void AddMenuItems(MenuRef source, MenuRef* destination);
// The smallest menu id above 127 that no menu in the bar uses.
int16_t FreeMenuID();
// Nil: the system keeps no Apple menu of its own.
MenuRef FindAppleMenu();

// The choice a key-down of the frame's event makes (menu << 16 | item),
// 0 for none. The system's own commands (Quit, Preferences) are carried out
// here and answer 0.
int32_t MenuShortcut(const struct EventRecord* keyDown);

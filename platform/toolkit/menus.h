// The menu bar as a model: menus with ids, titles and items (text, key
// equivalent, modifiers, check mark, enabled state and a command code), in
// the order of the bar. Nothing draws it: the desktop of this system shows
// no menu bar of the program's, so the bar has no height and no point lies
// in it. Its key equivalents work: with Ctrl (the Command key's stand-in)
// held, MenuKey finds the item a key chooses.
//
// Item texts given to AppendMenu and InsertMenuItem use the menu
// metacharacters: "/" and a character make that character the item's key
// equivalent, and a text of "-" alone is a separator line. The ...Text forms
// take their text as it is.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct PlatformMenu;
using MenuRef = PlatformMenu*;

// Extra modifiers an item's key equivalent asks for, beside Ctrl.
enum : uint8_t { kMenuShiftModifier = 1, kMenuOptionModifier = 2, kMenuControlModifier = 4 };

// A menu not yet in the bar; the title is a length-prefixed text.
MenuRef NewMenu(int16_t id, ConstStringPtr title);
// Puts the menu in the bar before the menu with the id (0 or an id not in
// the bar: at the end). A menu already in the bar stays where it is.
void InsertMenu(MenuRef menu, int16_t beforeID);
// Takes the menu with the id out of the bar (it still exists).
void DeleteMenu(int16_t id);
// Takes the menu out of the bar if it is there and frees it.
void DisposeMenu(MenuRef menu);
// The menu with the id in the bar, or nil.
MenuRef GetMenuHandle(int16_t id);
int16_t GetMenuID(MenuRef menu);
// Frees every menu in the bar.
void ClearMenuBar();

// Appends an item, with metacharacters.
void AppendMenu(MenuRef menu, ConstStringPtr text);
// Inserts an item after item `afterItem` (0: first; past the end: last),
// with metacharacters, or with the text as it is.
void InsertMenuItem(MenuRef menu, ConstStringPtr text, int16_t afterItem);
void InsertMenuItemText(MenuRef menu, ConstStringPtr text, int16_t afterItem);
void DeleteMenuItem(MenuRef menu, int16_t item);
int16_t CountMenuItems(MenuRef menu);
// Items count from 1. An item the menu lacks reads as empty and ignores
// changes.
void GetMenuItemText(MenuRef menu, int16_t item, StringPtr text);
void SetMenuItemText(MenuRef menu, int16_t item, ConstStringPtr text);
// Item 0 stands for the whole menu.
void EnableMenuItem(MenuRef menu, int16_t item);
void DisableMenuItem(MenuRef menu, int16_t item);
bool IsMenuItemEnabled(MenuRef menu, int16_t item);
void CheckMenuItem(MenuRef menu, int16_t item, bool checked);
bool IsMenuItemChecked(MenuRef menu, int16_t item);
// The key equivalent's character (0: none).
void SetItemCmd(MenuRef menu, int16_t item, uint8_t key);
uint8_t GetItemCmd(MenuRef menu, int16_t item);
void SetMenuItemModifiers(MenuRef menu, int16_t item, uint8_t modifiers);
// A command code the item carries (0: none), for the commands the system
// itself answers.
void SetMenuItemCommandID(MenuRef menu, int16_t item, uint32_t command);
uint32_t GetMenuItemCommandID(MenuRef menu, int16_t item);
// Enables or disables every item in the bar carrying the command.
void EnableMenuCommand(uint32_t command);
void DisableMenuCommand(uint32_t command);

// The item that a key with these event modifiers (platform/events.h)
// chooses: menu id << 16 | item, 0 for none. Only enabled items of enabled
// menus count; Ctrl must be held, and Shift and Alt exactly as the item
// asks; letters match without regard to case.
int32_t MenuKey(uint8_t character, uint16_t modifiers);

// The bar is shown or hidden (a state of the model only), and its height.
void ShowMenuBar();
void HideMenuBar();
bool IsMenuBarVisible();
int16_t GetMBarHeight();

// The level chooser's two lists: the levels the hero has visited at his
// skill, and the levels of every custom level set. Each is built as a menu
// (1000 and 1001) and copied into the chooser's list levelsLIST.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "engine/text/string_classes.h"
#include "platform/toolkit/menus.h"

// The chooser's popup and its two level menus.
struct GotoVars {
    void* popup;
    MenuRef visitedMenu;  // menu 1000
    MenuRef customMenu;   // menu 1001
};
extern GotoVars gotoVars;

constexpr int16_t kVisitedLevelsMenu = 1000, kCustomLevelsMenu = 1001;

// 0: menu 1000 with the visited levels of the current skill; 1: menu 1001
// with the ".plist" items (exact extension) of every ".ru3levels" item of
// the custom levels folder, names without the extension, in alphabetical
// order without regard to case. A name that several sets hold is listed
// once: a recording names only its room, which the look-up by name finds
// in the first of those sets in the folder's order (listed for every set
// holding it, its entries would all record that one room). A menu built
// before is disposed of. Any other value does nothing.
void BuildLevelsMenu(uint8_t which);
// Fills levelsLIST from menu 1000 (0) or 1001 (1), leaving out the names
// of more than 31 characters, renders it and enables it; any other value
// only renders and enables it.
void BuildLevelsList(uint8_t which);
// Appends the name to the list.
void AddToList(Array<PStrClass>& list, const char* name);

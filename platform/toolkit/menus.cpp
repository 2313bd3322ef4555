/*
 * Holds menus and their items in memory and answers which item a key press chooses. Menus are made
 * outside the bar and join it through InsertMenu; lookup by id, command switching and key matching
 * see only menus in the bar, while the item calls work on any menu handle. Item numbers count from
 * 1 and pass through one bounds check, so a bad number reads as empty or changes nothing. A menu
 * taken out with DeleteMenu stays allocated and needs DisposeMenu, since clearing the bar frees
 * only what is in it.
 */
#include "platform/toolkit/menus.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "platform/events.h"

namespace {
struct MenuItem {
    Str255 text;
    uint8_t key;
    uint8_t modifiers;
    bool enabled;
    bool checked;
    uint32_t command;
};
}  // namespace

struct PlatformMenu {
    int16_t id;
    Str255 title;
    bool enabled;
    std::vector<MenuItem> items;
};

namespace {
std::vector<MenuRef> menuBar;
bool barVisible = true;

// Copies the length byte and that many characters, leaving the rest of the target as it was. A nil
// source gives an empty text, which is how a missing item reads as empty.
void CopyText(ConstStringPtr from, StringPtr to) {
    const uint8_t length = from ? from[0] : 0;
    to[0] = length;
    if (length) std::memcpy(to + 1, from + 1, length);
}

// The pointer leads into the menu's vector, so inserting or deleting items can invalidate it; use
// it at once and don't keep it.
MenuItem* ItemOf(MenuRef menu, int16_t item) {
    if (!menu || item < 1 || item > int16_t(menu->items.size())) return nullptr;
    return &menu->items[size_t(item - 1)];
}

MenuItem PlainItem(ConstStringPtr text) {
    MenuItem item{};
    CopyText(text, item.text);
    item.enabled = true;
    return item;
}

// "-" alone is a separator (never enabled); "/" and a character make that
// character the key equivalent and end the item's text.
MenuItem ParsedItem(ConstStringPtr text) {
    MenuItem item{};
    item.enabled = true;
    const uint8_t length = text ? text[0] : 0;
    if (length == 1 && text[1] == '-') {
        CopyText(text, item.text);
        item.enabled = false;
        return item;
    }
    for (uint8_t i = 1; i <= length; i++) {
        // "Save/S" gives the text "Save" and the key S, and whatever follows the S is dropped. A
        // slash in last place has no character after it and stays in the text.
        if (text[i] == '/' && i < length) {
            item.key = text[i + 1];
            break;
        }
        // The length byte grows first and then serves as the index, so the text stays
        // length-prefixed after every character.
        item.text[++item.text[0]] = text[i];
    }
    return item;
}

void Insert(MenuRef menu, const MenuItem& item, int16_t afterItem) {
    if (!menu) return;
    // The number of the item to insert after, counted from 1, equals the new item's index counted
    // from 0: after item 2 means index 2, which becomes item 3. With three items, -1 is clamped to
    // 0 and 99 to 3.
    const size_t at = size_t(std::clamp<int32_t>(afterItem, 0, int32_t(menu->items.size())));
    menu->items.insert(menu->items.begin() + ptrdiff_t(at), item);
}

bool KeyMatches(const MenuItem& item, uint8_t character, uint16_t modifiers) {
    if (!item.key || !item.enabled) return false;
    if (std::tolower(item.key) != std::tolower(character)) return false;
    const bool shift = (modifiers & kShiftModifier) != 0, option = (modifiers & kOptionModifier) != 0;
    // Shift and Option must agree both ways: an item that doesn't ask for Shift is not chosen
    // while Shift is held, so two items can share a letter and differ by modifier.
    return shift == ((item.modifiers & kMenuShiftModifier) != 0) &&
           option == ((item.modifiers & kMenuOptionModifier) != 0);
}

// Command 0 marks items without a command, so it is refused here; otherwise it would switch all of
// those items at once.
void SetCommandEnabled(uint32_t command, bool enabled) {
    for (MenuRef menu : menuBar)
        for (MenuItem& item : menu->items)
            if (command && item.command == command) item.enabled = enabled;
}
}  // namespace

MenuRef NewMenu(int16_t id, ConstStringPtr title) {
    auto* menu = new PlatformMenu{id, {}, true, {}};
    CopyText(title, menu->title);
    return menu;
}

void InsertMenu(MenuRef menu, int16_t beforeID) {
    if (!menu || std::find(menuBar.begin(), menuBar.end(), menu) != menuBar.end()) return;
    // With 0 or an unknown id the search gives the end of the bar, and inserting there appends the
    // menu.
    auto before = std::find_if(menuBar.begin(), menuBar.end(),
                               [beforeID](MenuRef m) { return beforeID != 0 && m->id == beforeID; });
    menuBar.insert(before, menu);
}

void DeleteMenu(int16_t id) {
    // Removes each menu with this id, should several share it, and frees none of them.
    std::erase_if(menuBar, [id](MenuRef m) { return m->id == id; });
}

void DisposeMenu(MenuRef menu) {
    if (!menu) return;
    // Must come before the delete, or the bar would keep a dangling pointer that later lookups
    // would follow.
    std::erase(menuBar, menu);
    delete menu;
}

MenuRef GetMenuHandle(int16_t id) {
    auto found = std::find_if(menuBar.begin(), menuBar.end(), [id](MenuRef m) { return m->id == id; });
    return found == menuBar.end() ? nullptr : *found;
}

int16_t GetMenuID(MenuRef menu) { return menu ? menu->id : 0; }

// Handles to menus that were in the bar are invalid after this. The bar also becomes visible
// again.
void ClearMenuBar() {
    for (MenuRef menu : menuBar) delete menu;
    menuBar.clear();
    barVisible = true;
}

void AppendMenu(MenuRef menu, ConstStringPtr text) {
    if (menu) Insert(menu, ParsedItem(text), int16_t(menu->items.size()));
}

void InsertMenuItem(MenuRef menu, ConstStringPtr text, int16_t afterItem) {
    Insert(menu, ParsedItem(text), afterItem);
}

void InsertMenuItemText(MenuRef menu, ConstStringPtr text, int16_t afterItem) {
    Insert(menu, PlainItem(text), afterItem);
}

void DeleteMenuItem(MenuRef menu, int16_t item) {
    // The items after it move down one number, so numbers kept by a caller no longer fit.
    if (ItemOf(menu, item)) menu->items.erase(menu->items.begin() + (item - 1));
}

int16_t CountMenuItems(MenuRef menu) { return menu ? int16_t(menu->items.size()) : 0; }

void GetMenuItemText(MenuRef menu, int16_t item, StringPtr text) {
    const MenuItem* found = ItemOf(menu, item);
    CopyText(found ? found->text : nullptr, text);
}

void SetMenuItemText(MenuRef menu, int16_t item, ConstStringPtr text) {
    if (MenuItem* found = ItemOf(menu, item)) CopyText(text, found->text);
}

void EnableMenuItem(MenuRef menu, int16_t item) {
    // Item 0 sets the menu's own flag and leaves those of its items alone, so they return to their
    // earlier states when the menu is enabled again.
    if (menu && item == 0) menu->enabled = true;
    if (MenuItem* found = ItemOf(menu, item)) found->enabled = true;
}

void DisableMenuItem(MenuRef menu, int16_t item) {
    if (menu && item == 0) menu->enabled = false;
    if (MenuItem* found = ItemOf(menu, item)) found->enabled = false;
}

bool IsMenuItemEnabled(MenuRef menu, int16_t item) {
    if (menu && item == 0) return menu->enabled;
    const MenuItem* found = ItemOf(menu, item);
    return found && found->enabled;
}

void CheckMenuItem(MenuRef menu, int16_t item, bool checked) {
    if (MenuItem* found = ItemOf(menu, item)) found->checked = checked;
}

bool IsMenuItemChecked(MenuRef menu, int16_t item) {
    const MenuItem* found = ItemOf(menu, item);
    return found && found->checked;
}

void SetItemCmd(MenuRef menu, int16_t item, uint8_t key) {
    if (MenuItem* found = ItemOf(menu, item)) found->key = key;
}

uint8_t GetItemCmd(MenuRef menu, int16_t item) {
    const MenuItem* found = ItemOf(menu, item);
    return found ? found->key : 0;
}

void SetMenuItemModifiers(MenuRef menu, int16_t item, uint8_t modifiers) {
    if (MenuItem* found = ItemOf(menu, item)) found->modifiers = modifiers;
}

void SetMenuItemCommandID(MenuRef menu, int16_t item, uint32_t command) {
    if (MenuItem* found = ItemOf(menu, item)) found->command = command;
}

uint32_t GetMenuItemCommandID(MenuRef menu, int16_t item) {
    const MenuItem* found = ItemOf(menu, item);
    return found ? found->command : 0;
}

void EnableMenuCommand(uint32_t command) { SetCommandEnabled(command, true); }

void DisableMenuCommand(uint32_t command) { SetCommandEnabled(command, false); }

// Searches in bar order, then item order, and the first match wins. Item 2 of menu 129 gives
// 0x00810002. The id passes through an unsigned 16-bit value so that a negative one fills only the
// upper half.
int32_t MenuKey(uint8_t character, uint16_t modifiers) {
    if (!(modifiers & kCommandModifier)) return 0;
    for (MenuRef menu : menuBar) {
        if (!menu->enabled) continue;
        for (size_t i = 0; i < menu->items.size(); i++)
            if (KeyMatches(menu->items[i], character, modifiers))
                return int32_t(uint32_t(uint16_t(menu->id)) << 16 | uint32_t(i + 1));
    }
    return 0;
}

void ShowMenuBar() { barVisible = true; }

void HideMenuBar() { barVisible = false; }

bool IsMenuBarVisible() { return barVisible; }

int16_t GetMBarHeight() { return 0; }

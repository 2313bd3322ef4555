/*
 * Checks the menu bar, the menu shortcuts and the helpers that sort, search and copy menu items.
 * Menus are built in memory and read back through the toolkit's calls, and key presses are passed
 * straight to MenuShortcut as made-up events. The bar, the application's hooks and the event
 * dispatch's seams are global, so the fixture clears them after each test. Menus that a test makes
 * with NewMenu and does not insert in the bar are disposed of by the test itself.
 */
#include "engine/app/menus.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/text/strings.h"
#include "platform/events.h"
#include "support/fatal_error.h"

namespace {
// Menu texts are Pascal strings, with the length in byte 0 and the characters from byte 1 on.
std::string ItemText(MenuRef menu, int16_t item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

class Menus : public testing::Test {
protected:
    void SetUp() override { APPL.SetName("Duravu", ""); }
    void TearDown() override {
        ClearMenuBar();
        eventDispatchSeams = EventDispatchSeams{};
        APPL.gameWindow = 0;
        APPL.hooks = ApplHooks{};
    }

    // Sends one key press to MenuShortcut. The result has the menu's ID in the high 16 bits and
    // the item number in the low 16, so item 1 of menu 131 is 131 × 65536 + 1 = 8585217. 0 means
    // that no item answers to the key.
    static int32_t Key(uint8_t character, uint16_t modifiers) {
        const EventRecord key{kKeyDownEvent, character, 0, {}, modifiers};
        return MenuShortcut(&key);
    }
};

TEST_F(Menus, TheAppleMenuAndTheGamesMenus) {
    // Must be set before InitMenuBar, which calls it to add the game's own menus.
    APPL.hooks.InitLocalMenus = [] {
        InsertMenu(NewMenu(129, PStr("File")), 0);
        InsertWindowMenu(131);
    };
    InitMenuBar(1);
    EXPECT_TRUE(menuBarINIT);
    EXPECT_FALSE(IsMenuBarVisible());  // hidden as asked
    MenuRef apple = GetMenuHandle(kAppleMenuID);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(ItemText(apple, 1), "About Duravu\xC9");
    MenuRef window = GetMenuHandle(131);
    EXPECT_EQ(ItemText(window, 1), "Small");
    EXPECT_EQ(ItemText(window, 3), "-");
    EXPECT_FALSE(IsMenuItemEnabled(window, 3));
    EXPECT_EQ(ItemText(window, fullScreenItemID), "Full Screen");
    // IDs 129 and 131 are taken, so the gap between them is the first free one. With 131 alone in
    // use, as in KeyEquivalentsWithCtrl, the answer is 129.
    EXPECT_EQ(FreeMenuID(), 130);
    EXPECT_EQ(FindAppleMenu(), nullptr);
    // The bar is reached through the event dispatch's seams.
    EXPECT_EQ(eventDispatchSeams.windowMenuID(), 131);
    EXPECT_EQ(eventDispatchSeams.menuBarRect(), menuBarRECT);
}

TEST_F(Menus, AGameWindowKeepsTheBarVisible) {
    APPL.gameWindow = 1;
    // The argument asks for a hidden bar, as in the test above, but the game window overrides it.
    // An explicit JX_HideMenuBar still hides the bar.
    InitMenuBar(1);
    EXPECT_TRUE(IsMenuBarVisible());
    JX_HideMenuBar();
    EXPECT_FALSE(eventDispatchSeams.menuBarVisible());
}

// Key equivalents work with Ctrl; Shift and Alt must be as the item asks.
TEST_F(Menus, KeyEquivalentsWithCtrl) {
    InitMenuBar(0);
    InsertWindowMenu(131);
    EXPECT_EQ(Key('1', kCommandModifier), 131 << 16 | 1);
    EXPECT_EQ(Key('2', kCommandModifier), 131 << 16 | 2);
    EXPECT_EQ(Key('f', kCommandModifier), 131 << 16 | 4);
    // Caps Lock is ignored and the letter's case does not matter, so 'F' finds the same item as
    // 'f'.
    EXPECT_EQ(Key('F', kCommandModifier | kCapsLockModifier), 131 << 16 | 4);
    EXPECT_EQ(Key('f', 0), 0);
    EXPECT_EQ(Key('f', kCommandModifier | kShiftModifier), 0);
    // A disabled item gives 0, just like the 'x' below that belongs to no item.
    DisableMenuItem(GetMenuHandle(131), 4);
    EXPECT_EQ(Key('f', kCommandModifier), 0);
    EXPECT_EQ(Key('x', kCommandModifier), 0);
    EXPECT_EQ(FreeMenuID(), 129);
}

// Alpha and alpha compare equal and keep their order.
TEST_F(Menus, AlphabeticMenusAreStable) {
    MenuRef menu = NewMenu(140, PStr("Sets"));
    Array<PStrClass> names(3);
    CToPStr("beta", names[0]);
    CToPStr("Alpha", names[1]);
    CToPStr("alpha", names[2]);
    BuildMenuAlphabetic(menu, names);
    // Sorted without regard to case, "beta" moves last. "Alpha" and "alpha" tie, so they stay in
    // the order they were given, at indexes 1 and 2.
    ASSERT_EQ(CountMenuItems(menu), 3);
    EXPECT_EQ(ItemText(menu, 1), "Alpha");
    EXPECT_EQ(ItemText(menu, 2), "alpha");
    EXPECT_EQ(ItemText(menu, 3), "beta");
    // Texts are kept as they are: no key equivalent is made of a slash.
    EXPECT_EQ(AppendMenuItem(menu, PStr("AC/DC")), 4);
    EXPECT_EQ(ItemText(menu, 4), "AC/DC");
    DisposeMenu(menu);
}

TEST_F(Menus, AlphabeticMenuWithoutMemoryIsFatal) {
    MenuRef menu = NewMenu(140, PStr("Sets"));
    Array<PStrClass> names(2);
    std::string text;
    EXPECT_TRUE(EndsInFatalError(
        [&] {
            // Set inside the call, when the menu and the array already have their memory, so the
            // allocation that fails is one made for sorting.
            JX_FailAllocationAfter(0);
            BuildMenuAlphabetic(menu, names);
        },
        &text));
    JX_FailAllocationAfter(-1);
    EXPECT_NE(text.find("Not enough memory available to sort resource menu."), std::string::npos);
    DisposeMenu(menu);
}

// Whole texts, byte for byte, from the first item asked.
TEST_F(Menus, ItemsByText) {
    MenuRef menu = NewMenu(140, PStr("Sets"));
    for (const char* name : {"Castle", "Cast", "Castle"}) AppendMenuItem(menu, PStr(name));
    // The search starts at the given item and returns the item's number, or -1. "Castle" is items
    // 1 and 3, so starting at 2 finds 3. A prefix or another case does not match, and a start past
    // the last item finds nothing.
    EXPECT_EQ(FindMenuItemByText(menu, PStr("Castle"), 1), 1);
    EXPECT_EQ(FindMenuItemByText(menu, PStr("Castle"), 2), 3);
    EXPECT_EQ(FindMenuItemByText(menu, PStr("Cas"), 1), -1);
    EXPECT_EQ(FindMenuItemByText(menu, PStr("castle"), 1), -1);
    EXPECT_EQ(FindMenuItemByText(menu, PStr("Cast"), 4), -1);
    EXPECT_EQ(CheckMenuItemByText(menu, PStr("Cast"), 1, 1), 2);
    EXPECT_TRUE(IsMenuItemChecked(menu, 2));
    EXPECT_EQ(DisableMenuItemByText(menu, PStr("Castle"), 2), 3);
    EXPECT_FALSE(IsMenuItemEnabled(menu, 3));
    EXPECT_EQ(EnableMenuItemByText(menu, PStr("Castle"), 2), 3);
    EXPECT_TRUE(IsMenuItemEnabled(menu, 3));
    EXPECT_EQ(EnableMenuItemByText(menu, PStr("Keep"), 1), -1);

    MenuRef copy = NewMenu(141, PStr("Copy"));
    AddMenuItems(menu, &copy);
    ASSERT_EQ(CountMenuItems(copy), 3);
    EXPECT_EQ(ItemText(copy, 2), "Cast");
    DisposeMenu(copy);
    DisposeMenu(menu);
}

}  // namespace

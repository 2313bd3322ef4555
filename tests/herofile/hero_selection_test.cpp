// Choosing the current hero among the roster's rows: his file loaded, his
// colours on the hero sprite, the buttons, menu items and skill radios
// switched to match; no hero resets them; a row whose file went away,
// changed its name's letter case or cannot be read chooses no hero and the
// roster is read again.
#include "hero_file_fixture.h"

#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/menus.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/main_controls.h"
#include "platform/toolkit/menus.h"

namespace {
// Starts each test with a roster of two rows, Ada on row 0 and Bea on row 1. The tests call
// SelectHero and then look at the globals it changes: heroFILE, heroLIST, gameTIME, prevHERO, the
// HERO sprite and the main controls. Globals outlive a test, so prevHERO is emptied on both sides
// of each one and the sprite's colours are cleared at the end.
class HeroSelectionTest : public HeroFileTest {
protected:
    void SetUp() override {
        HeroFileTest::SetUp();
        // The menus stay between tests, so they are built just by a test that finds none.
        if (!fileMENU) InitLocalMenus();
        prevHERO[0] = 0;
        // Ada on Intermediate at 14:30, Bea on Novice; both at 0 percent, so
        // Ada's row comes first.
        HeroFile ada;
        ada.New(2, 1);
        PointAt(ada, HeroPath("Ada"));
        // The clock reaches Ada's file through gameTIME, not through a call on ada, so it has to
        // be set before Save.
        gameTIME.Set(14, 30, 0);
        EXPECT_EQ(ada.Save(0), 0);
        SaveHero("Bea", 0, 60);
        BuildHeroList(1);
        // The tests address heroes by row number, so a wrong order stops here instead of failing
        // later on the wrong hero.
        ASSERT_EQ(RosterNames(), (std::vector<std::string>{"Ada", "Bea"}));
    }

    void TearDown() override {
        // SelectHero leaves this pointing at a colour table the sprite does not own; cleared so
        // that the next test does not start with it.
        HERO.lookup = nullptr;
        prevHERO[0] = 0;
        HeroFileTest::TearDown();
    }

    static std::vector<int16_t> Radios() {
        std::vector<int16_t> values;
        for (const RadioGL& radio : skillRadio) values.push_back(radio.value);
        return values;
    }

    // This and the next helper are not opposites: with one item on and the other off, both are
    // false.
    static bool HeroItemsEnabled() { return IsMenuItemEnabled(fileMENU, 2) && IsMenuItemEnabled(fileMENU, 3); }
    static bool HeroItemsDisabled() { return !IsMenuItemEnabled(fileMENU, 2) && !IsMenuItemEnabled(fileMENU, 3); }
};

// A Pascal string keeps its length in its first byte: 3, 'A', 'd', 'a' gives "Ada".
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }
}  // namespace

TEST_F(HeroSelectionTest, ARowMakesItsHeroCurrentAndNoHeroResetsTheScreen) {
    SelectHero(0);
    EXPECT_EQ(heroLIST.selected, 0);
    EXPECT_EQ(Text(prevHERO), "Ada");
    EXPECT_EQ(Text(heroFILE.heroName), "Ada");
    EXPECT_EQ(heroFILE.file.ref.path, HeroPath("Ada"));
    EXPECT_EQ(heroFILE.SkillLevel(), 2);
    EXPECT_EQ(gameTIME.hour, 14) << "the hero's clock";
    // The index of the lit radio is the skill: Ada's 2 lights the third.
    EXPECT_EQ(Radios(), (std::vector<int16_t>{0, 0, 1, 0}));
    EXPECT_EQ(mainButton[0].GetTitle(), "Play");
    EXPECT_EQ(mainButton[0].iconImage, nullptr);
    EXPECT_TRUE(HeroItemsEnabled());
    // Compares addresses: the sprite uses the loaded hero's own table, not a copy of it.
    EXPECT_EQ(HERO.lookup, static_cast<uint16_t*>(heroFILE.colorTable));

    // Made nonzero so that the zeros expected after the reset can only come from the reset.
    heroFILE.videoMode = 2;
    heroFILE.videoFlipH = 1;
    SelectHero(-1);
    EXPECT_EQ(heroLIST.selected, -1);
    EXPECT_EQ(Text(prevHERO), "");
    EXPECT_EQ(mainButton[0].GetTitle(), "New");
    EXPECT_EQ(mainButton[0].iconImage, &newButtonImage);
    EXPECT_TRUE(HeroItemsDisabled());
    EXPECT_EQ(gameTIME.hour, 0);
    EXPECT_EQ(gameTIME.minute, 0);
    EXPECT_EQ(gameTIME.second, 0);
    EXPECT_EQ(Radios(), (std::vector<int16_t>{0, 1, 0, 0})) << "the skill shown without a hero";
    EXPECT_EQ(heroFILE.videoMode, 0);
    EXPECT_EQ(heroFILE.videoFlipH, 0);
    EXPECT_EQ(HERO.lookup, noheroTABLE);

    SelectHero(1);
    EXPECT_EQ(Text(heroFILE.heroName), "Bea");
    EXPECT_EQ(Radios(), (std::vector<int16_t>{1, 0, 0, 0}));
    // The rows are 0 and 1, and Bea is current, so the -1 below is a real change.
    SelectHero(2);
    EXPECT_EQ(heroLIST.selected, -1) << "a row past the end is no hero";
    EXPECT_EQ(mainButton[0].GetTitle(), "New");
}

// Bea's row is chosen after her file changed behind the roster's back.
TEST_F(HeroSelectionTest, ARowWhoseFileIsNoLongerItsHerosChoosesNoHeroAndTheRosterIsReadAgain) {
    struct Case {
        const char* what;
        const char* renamedTo;  // nil: the file is removed or rewritten
        const char* bytes;      // rewritten with these when given
        std::vector<std::string> roster;  // after the choice
    };
    // "bea.ru3hero" still counts as a hero's file and gets a row under its new name. ".RU3HERO"
    // does not count as the extension and the damaged file cannot be read, so neither is listed.
    const Case cases[] = {
        {"gone", nullptr, nullptr, {"Ada"}},
        {"renamed in other letter case", "bea.ru3hero", nullptr, {"Ada", "bea"}},
        {"extension in other letter case", "Bea.RU3HERO", nullptr, {"Ada"}},
        {"damaged", nullptr, "not a hero", {"Ada"}},
    };
    for (const Case& c : cases) {
        // The pass before left Bea's file gone, renamed or damaged, so it is saved afresh.
        SaveHero("Bea", 0, 60);
        for (const char* stale : {"bea.ru3hero", "Bea.RU3HERO"}) std::filesystem::remove(heroes + "/" + stale);
        // Read before the change, so row 1 still stands for "Bea.ru3hero".
        BuildHeroList(1);
        SelectHero(0);
        std::string changed = HeroPath("Bea");
        if (c.renamedTo) {
            changed = heroes + "/" + c.renamedTo;
            std::filesystem::rename(HeroPath("Bea"), changed);
        } else if (c.bytes) {
            WriteFile(changed, c.bytes);
        } else {
            std::filesystem::remove(changed);
        }
        const std::string bytes = std::filesystem::exists(changed) ? ReadFile(changed) : "";
        // Empties the alerts collected so far, so that the count below covers the choice alone.
        Said();

        SelectHero(1);
        EXPECT_EQ(heroLIST.selected, -1) << c.what;
        EXPECT_EQ(mainButton[0].GetTitle(), "New") << c.what;
        EXPECT_EQ(Text(prevHERO), "") << c.what;
        EXPECT_EQ(RosterNames(), c.roster) << c.what;
        EXPECT_NE(heroFILE.file.ref.path, changed) << c.what << ": later saves cannot reach the file";
        if (std::filesystem::exists(changed)) {
            EXPECT_EQ(ReadFile(changed), bytes) << c.what;
        }
        const size_t alerts = c.bytes ? 1 : 0;
        EXPECT_EQ(Count(Said(), "could not be read."), alerts) << c.what;
    }
}

TEST_F(HeroSelectionTest, UpdateEntryFillsTheRowShownWhateverTheOrder) {
    HeroFile hero;
    hero.New(3, 1);
    hero.SaveTreasure(PStr("Crypt"));
    hero.time.Set(9, 15, 30);
    // Puts Bea's 5 ahead of Ada's 0. Sorting changes which row shows an entry, not the entry's
    // place in heroEntries: Bea stays at index 1.
    heroLIST.heroEntries[1]->score = 5;
    heroLIST.Sort(1);  // Bea's entry now shows on the first row
    // Row 0 must be translated through the sorted order to entry 1; used directly as an index it
    // would overwrite Ada.
    heroLIST.UpdateEntry(0, &hero);
    const HeroListEntry& bea = *heroLIST.heroEntries[1];
    EXPECT_EQ(bea.score, 1);
    EXPECT_EQ(bea.skill, 3);
    EXPECT_EQ(bea.orbs, 0);
    EXPECT_EQ(bea.time.hour, 9);
    EXPECT_EQ(bea.time.minute, 15);
    EXPECT_EQ(heroLIST.heroEntries[0]->skill, 2) << "Ada's entry is untouched";
    heroLIST.UpdateEntry(2, &hero);  // past the end: nothing
}

TEST_F(HeroSelectionTest, ShowMainButtonsShowsAndHidesTheControlsTogether) {
    for (uint8_t visible : {0, 1}) {
        ShowMainButtons(visible);
        for (const ButtonGL& button : mainButton) EXPECT_EQ(button.visible, visible);
        for (const RadioGL& radio : skillRadio) EXPECT_EQ(radio.visible, visible);
        EXPECT_EQ(heroLIST.visible, visible);
    }
}

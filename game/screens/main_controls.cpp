#include "game/screens/main_controls.h"

#include <string>

#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/menus.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/hero_list.h"
#include "game/screens/preferences.h"
#include "game/view/day_night.h"
#include "platform/toolkit/menus.h"

ButtonGL mainButton[kMainButtons];
RadioGL skillRadio[4];
ImageGL newButtonImage;
int8_t mainSkill = 1;

namespace {
constexpr int16_t kHeroPrefsItem = 2, kDeleteHeroItem = 3;

void ShowHeroItems(bool on) {
    for (int16_t item : {kHeroPrefsItem, kDeleteHeroItem}) {
        if (on)
            EnableMenuItem(fileMENU, item);
        else
            DisableMenuItem(fileMENU, item);
    }
}

// Loads the hero of that name from the heroes folder into heroFILE; false
// when his file is gone or cannot be read. The current hero's file is only
// given up once the new one is found.
bool LoadHeroNamed(const std::string& name) {
    FileClass found;
    if (!FindHeroFile(name, &found)) return false;
    heroFILE.file = found;
    if (!LoadHeroFile(&heroFILE)) {
        // The refused file must never receive the fresh record's saves.
        heroFILE.file = FileClass();
        return false;
    }
    CToPStr(name.c_str(), heroFILE.heroName);
    HERO.lookup = heroFILE.colorTable;
    return true;
}

void SelectNoHero() {
    heroLIST.selected = -1;
    ShowHeroItems(false);
    HERO.lookup = noheroTABLE;
    prevHERO[0] = 0;
    mainButton[0].SetTitle("New");
    mainButton[0].iconImage = &newButtonImage;
    gameTIME.Set(0, 0, 0);
    CalcSkyColors();
    UpdateSkyColors(1);
    heroFILE.videoMode = 0;
    heroFILE.videoFlipH = 0;
}
}  // namespace

void ShowMainButtons(uint8_t visible) {
    for (ButtonGL& button : mainButton) button.visible = visible;
    for (RadioGL& radio : skillRadio) radio.visible = visible;
    heroLIST.visible = visible;
}

void SelectHero(int16_t index) {
    const bool inList = index >= 0 && index < heroLIST.NumEntries();
    if (inList && LoadHeroNamed(heroLIST.GetEntryText(heroLIST.SortedEntry(index)))) {
        heroLIST.selected = index;
        CToPStr(heroLIST.GetEntryText(heroLIST.SortedEntry(index)).c_str(), prevHERO);
        ShowHeroItems(true);
        heroLIST.ScrollToSelection(1);
        mainButton[0].SetTitle("Play");
        mainButton[0].iconImage = nullptr;
    } else {
        // A row whose hero went away or cannot be read shows a stale
        // roster: it is read again, and no hero is chosen.
        if (inList) BuildHeroList(1);
        SelectNoHero();
    }
    UpdateSkillButtons();
}

void UpdateSkillButtons() {
    for (RadioGL& radio : skillRadio) radio.value = 0;
    const int8_t shown = heroLIST.selected < 0 ? mainSkill : heroFILE.SkillLevel();
    if (shown >= 0 && shown < 4) skillRadio[shown].value = 1;
}

/*
 * Makes a new hero from a typed name: NewHeroFile writes his file, his roster row is found by that
 * name, and SelectHero makes him current.
 */
#include "game/screens/main_screen_stand_ins.h"

#include <string>

#include "engine/dialogs/input_dialog.h"
#include "engine/text/strings.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "platform/result_codes.h"

void NewHero() {
    Str255 name{};
    // An empty name counts as a cancel: no file is made and the selection stays.
    if (InputDialog(PStr("Name your new hero:"), name) != FourCC("ok  ") || name[0] == 0) return;
    HeroFile fresh;
    fresh.New(GetNewSkill(), 1);
    const std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
    if (NewHeroFile(&fresh, text.c_str(), nullptr) != noErr) return;
    heroLIST.SelectEntryString(text.c_str(), 0);
    SelectHero(heroLIST.selected);
}

int8_t GetNewSkill() { return heroLIST.selected < 0 ? mainSkill : heroFILE.SkillLevel(); }

void ConfigScreen::Open(HeroFile*, uint8_t) {}
void Handbook::Open(int16_t) {}
void ShowHandbook(int16_t) {}

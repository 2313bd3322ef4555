#include "hero_fixtures.h"

#include <filesystem>
#include <fstream>

#include "engine/files/paths.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "game/core/data_files.h"
#include "game/herofile/hero_file.h"

namespace {
std::filesystem::path FixturePath(const std::string& dataFolder, const char* name) {
    return std::filesystem::path(dataFolder) / "Fixtures" / "Heroes" / (std::string(name) + ".ru3hero");
}

// Everything counted on Novice: 87 percent and 13 treasures.
void Complete(HeroFile& hero) {
    for (int8_t n = 0; n < 10; n++) hero.SetQuestOrbLocation(PStr("RU3 Levels"), PStr("Ante Room ll"), n);
    for (int8_t n = 0; n < 15; n++) hero.SetExtraOrbLocation(PStr("RU3 Levels"), PStr("Ante Room ll"), n);
    for (int p = 0; p < 3; p++) hero.powers[p] = 1;
    for (uint8_t& piece : hero.armor) piece = 1;
    hero.bkDefeated = 1;
    for (int n = 0; n < 13; n++) hero.SaveTreasure(PStr(("Treasure Room " + std::to_string(n)).c_str()));
    hero.SaveHint(PStr("Ante Room ll"), 1, PStr("The orbs belong on their pedestals."));
    hero.GetSkillDict(0)->SetBoolean("100%", 1);
}
}  // namespace

void WriteHeroFixtures(const std::string& dataFolder, std::string* problems) {
    CToPStr(kOptionsCryptKey, optionsCryptKEY);
    std::filesystem::create_directories(FixturePath(dataFolder, "x").parent_path());
    for (const char* name : {"Fresh", "Complete Novice"}) {
        HeroFile hero;
        hero.New(name[0] == 'F' ? 1 : 0, 1);
        if (name[0] == 'C') Complete(hero);
        // A hero's first save fills the empty file made for him.
        std::ofstream(FixturePath(dataFolder, name), std::ios::trunc).close();
        hero.file = FileClassOfPath(FixturePath(dataFolder, name).string());
        if (hero.Save(0) != 0) *problems += std::string("hero fixture ") + name + " not written\n";
    }
}

void CheckHeroFixtures(const std::string& dataFolder, std::string* problems) {
    CToPStr(kOptionsCryptKey, optionsCryptKEY);
    HeroFile hero;
    hero.file = FileClassOfPath(FixturePath(dataFolder, "Complete Novice").string());
    if (hero.Load(nullptr, -1, 0) != 0 || hero.heroInfo.score != 100 || hero.FullLives() != 12)
        *problems += "hero fixture Complete Novice does not read back at 100 percent with 12 lives\n";
}

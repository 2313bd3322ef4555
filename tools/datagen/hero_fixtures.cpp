#include "hero_fixtures.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/app/keyboard_map.h"
#include "engine/data/cipher.h"
#include "engine/data/text_buffer.h"
#include "engine/files/paths.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "game/core/data_files.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_file_items.h"
#include "game/herofile/old_hero_files.h"
#include "platform/key_codes.h"
#include "platform/toolkit/resource_fork_writer.h"

namespace {
// Where a player finds the old heroes to copy into his heroes folder: beside
// the program, never in a folder the program converts from by itself.
std::filesystem::path SampleOldHeroesFolder(const std::string& dataFolder) {
    return std::filesystem::path(dataFolder) / "Sample Old Heroes";
}

std::filesystem::path FixturePath(const std::string& dataFolder, const char* name) {
    return std::filesystem::path(dataFolder) / "Fixtures" / "Heroes" / (std::string(name) + ".ru3hero");
}

std::string TextOf(const PlistTag& list) {
    TextBuffer text;
    list.SaveBuffer(&text);
    return std::string(reinterpret_cast<const char*>(text.Start()), size_t(text.DataSize()));
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A hero file whose two items hold the lists, stored as the game stores
// them unless the item's compression or key say otherwise.
std::string HeroFileText(const PlistTag& prefs, const PlistTag& data, uint8_t compress = 1,
                         const std::string& key = HeroCipherKey()) {
    PlistRoot outer;
    for (const auto& [name, list] : {std::pair<const char*, const PlistTag*>{"Hero Prefs", &prefs},
                                     std::pair<const char*, const PlistTag*>{"Hero Data", &data}}) {
        const std::string text = TextOf(*list);
        outer.SetData(name, text.data(), int32_t(text.size()), compress, key.c_str());
    }
    return TextOf(outer);
}

// A Beginner's settings and progress with one value changed by `damage`.
template <class Damage>
std::string DamagedHero(Damage damage) {
    PlistRoot prefs, data;
    prefs.SetShort("Video Mode", 0);
    data.SetShort("Skill", 1);
    data.FindDictionary("Beginner", 1)->SetShort("Rocks", 60);
    PlistTag* clock = data.FindDictionary("Time", 1);
    clock->SetShort("hour", 8);
    clock->SetLong("day", 1);
    damage(prefs, data);
    return HeroFileText(prefs, data);
}

// The files of a damaged hero each: three that cannot be read, and four
// whose values are out of range (read, and brought into range).
void WriteDamagedHeroes(const std::string& dataFolder) {
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / "Fixtures" / "Damaged Heroes";
    std::filesystem::create_directories(folder);
    const std::string whole = DamagedHero([](PlistTag&, PlistTag&) {});
    WriteText(folder / "Cut Short.ru3hero", whole.substr(0, whole.size() / 2));
    PlistRoot prefs, data;
    prefs.SetShort("Video Mode", 0);
    data.SetShort("Skill", 1);
    WriteText(folder / "Wrong Key.ru3hero", HeroFileText(prefs, data, 1, "not the options key"));
    WriteText(folder / "Unexpandable.ru3hero", HeroFileText(prefs, data, 0));
    WriteText(folder / "Skill 7.ru3hero", DamagedHero([](PlistTag&, PlistTag& d) { d.SetShort("Skill", 7); }));
    WriteText(folder / "Day 0.ru3hero",
              DamagedHero([](PlistTag&, PlistTag& d) { d.FindDictionary("Time", 1)->SetLong("day", 0); }));
    WriteText(folder / "Video Mode 9.ru3hero", DamagedHero([](PlistTag& p, PlistTag&) { p.SetShort("Video Mode", 9); }));
    WriteText(folder / "Long String.ru3hero", DamagedHero([](PlistTag& p, PlistTag&) {
                  p.FindDictionary("Custom Levels", 1)->SetString255("Custom Levels 0", std::string(40, 'x').c_str());
              }));
}

// A list as an old hero's fork keeps it: enciphered, neither compressed
// nor encoded.
std::string OldList(const PlistTag& list) {
    std::string bytes = TextOf(list);
    CryptData(reinterpret_cast<uint8_t*>(bytes.data()), int32_t(bytes.size()), optionsCryptKEY);
    return bytes;
}

// Three heroes of the old layout, in `folder`: Ada's fork in her
// AppleDouble companion (her jump key stored as the keyboard map's bit of
// Space), Bob's in "Bob.rsrc" beside a companion that gives only the type,
// and Cid, locked.
void WriteOldHeroes(const std::filesystem::path& folder, std::string* problems) {
    std::filesystem::create_directories(folder);
    PlistRoot prefs, data;
    prefs.FindDictionary("Custom Keys", 1)->SetChar("KeyNum 6", int8_t(keyToCode[kKeySpace]));
    prefs.SetShort("Video Mode", 0);
    data.SetShort("Skill", 2);
    data.FindDictionary("Intermediate", 1)->SetShort("Rocks", 33);
    data.FindDictionary("Time", 1)->SetLong("day", 3);
    const std::vector<uint8_t> fork = BuildResourceFork(
        {{FourCC("data"), 128, std::string("Hero Prefs"), OldList(prefs)},
         {FourCC("data"), 129, std::string("Hero Data"), OldList(data)}});
    const OSType type = FourCC("HERO"), creator = FourCC("RU3!");
    bool written = true;
    for (const char* name : {"Ada", "Bob", "Cid"}) {
        const std::filesystem::path file = folder / name;
        if (std::filesystem::exists(file)) std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                                                        std::filesystem::perm_options::add);
        WriteText(file, "");
        const bool inRsrc = name[0] == 'B';
        written &= WriteBytes((folder / ("._" + std::string(name))).string(),
                              BuildAppleDoubleWithFinderInfo(type, creator, inRsrc ? std::vector<uint8_t>{} : fork));
        if (inRsrc) written &= WriteBytes((folder / "Bob.rsrc").string(), fork);
    }
    chmod((folder / "Cid").c_str(), 0444);
    if (!written) *problems += "old heroes not written in " + folder.string() + "\n";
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
    WriteDamagedHeroes(dataFolder);
    WriteOldHeroes(std::filesystem::path(dataFolder) / "Fixtures" / "Old Heroes", problems);
    WriteOldHeroes(SampleOldHeroesFolder(dataFolder), problems);
}

void CheckHeroFixtures(const std::string& dataFolder, std::string* problems) {
    CToPStr(kOptionsCryptKey, optionsCryptKEY);
    HeroFile hero;
    hero.file = FileClassOfPath(FixturePath(dataFolder, "Complete Novice").string());
    if (hero.Load(nullptr, -1, 0) != 0 || hero.heroInfo.score != 100 || hero.FullLives() != 12)
        *problems += "hero fixture Complete Novice does not read back at 100 percent with 12 lives\n";
    HeroFile ada;
    ada.file = FileClassOfPath((SampleOldHeroesFolder(dataFolder) / "Ada").string());
    if (Load_Resource(&ada, -1) != 0 || ada.skill != 2)
        *problems += "the sample old hero Ada does not read back as an Intermediate hero\n";
}

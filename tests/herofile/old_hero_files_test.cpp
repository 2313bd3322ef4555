// Heroes of the old layout (a file of type 'HERO' whose fork holds the two
// enciphered lists) converted once at start-up: keys translated from the
// keyboard map's bits, names numbered on a clash, files and companions
// moved to "Old Hero Files", locked files left; damaged ones reported and
// left whole.
#include <sys/stat.h>

#include "engine/app/keyboard_map.h"
#include "engine/data/cipher.h"
#include "game/herofile/heroes_folder.h"
#include "game/herofile/old_hero_files.h"
#include "hero_file_fixture.h"
#include "platform/key_codes.h"
#include "platform/toolkit/resource_fork_writer.h"

namespace {
// A list's text as an old fork keeps it: enciphered, neither compressed
// nor encoded.
std::string OldList(const PlistTag& list) {
    TextBuffer text;
    list.SaveBuffer(&text);
    std::string bytes(reinterpret_cast<const char*>(text.Start()), size_t(text.DataSize()));
    CryptData(reinterpret_cast<uint8_t*>(bytes.data()), int32_t(bytes.size()), optionsCryptKEY);
    return bytes;
}

std::vector<uint8_t> OldFork(const std::vector<std::pair<const char*, std::string>>& lists) {
    std::vector<ResourceToWrite> resources;
    int16_t id = 128;
    for (const auto& [name, bytes] : lists) resources.push_back({FourCC("data"), id++, std::string(name), bytes});
    return BuildResourceFork(resources);
}

// An Intermediate hero with 33 rocks at 5 o'clock on day 3.
std::string OldData() {
    PlistRoot data;
    data.SetShort("Skill", 2);
    data.FindDictionary("Intermediate", 1)->SetShort("Rocks", 33);
    PlistTag* clock = data.FindDictionary("Time", 1);
    clock->SetShort("hour", 5);
    clock->SetLong("day", 3);
    return OldList(data);
}

const std::vector<uint8_t> kOldHeroInfo = BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"));
}  // namespace

TEST_F(HeroFileTest, OldHeroesConvertOnceAndMoveWithTheirCompanions) {
    SaveHero("Ada", 1, 60);  // a current hero of the same name
    // Ada's fork in her AppleDouble companion: her jump key is stored as
    // the keyboard map's bit of Space; the other keys are missing.
    PlistRoot prefs;
    prefs.FindDictionary("Custom Keys", 1)->SetChar("KeyNum 6", int8_t(keyToCode[kKeySpace]));
    prefs.SetShort("Video Mode", 0);
    WriteFile(heroes + "/Ada", "");
    WriteBytes(heroes + "/._Ada", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"),
                                                                   OldFork({{"Hero Prefs", OldList(prefs)},
                                                                            {"Hero Data", OldData()}})));
    // Bob's fork in "Bob.rsrc", without settings.
    WriteFile(heroes + "/Bob", "");
    WriteBytes(heroes + "/._Bob", kOldHeroInfo);
    WriteBytes(heroes + "/Bob.rsrc", OldFork({{"Hero Data", OldData()}}));
    // Cid is locked.
    WriteFile(heroes + "/Cid", "");
    WriteBytes(heroes + "/._Cid", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"),
                                                                   OldFork({{"Hero Data", OldData()}})));
    chmod((heroes + "/Cid").c_str(), 0444);
    // An old file of Ada's name was moved before.
    std::filesystem::create_directories(heroes + "/Old Hero Files");
    WriteFile(heroes + "/Old Hero Files/Ada", "earlier");

    ConvertOldHeroFiles();
    EXPECT_EQ(Said(), "");
    BuildHeroList(1);
    EXPECT_EQ(RosterNames(), (std::vector<std::string>{"Ada", "Ada 2", "Bob"}));

    HeroFile ada;
    PointAt(ada, HeroPath("Ada 2"));
    ASSERT_EQ(ada.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(ada.skill, 2);
    EXPECT_EQ(ada.heroInfo.rocks, 33);
    EXPECT_EQ(ada.time.hour, 5) << "the old file's clock is kept";
    EXPECT_EQ(ada.day, 3);
    EXPECT_EQ(ada.keyNum[6], kKeySpace);
    EXPECT_EQ(ada.keyNum[0], codeToKey[kKeyA]) << "a missing key is translated from its default";
    HeroFile bob;
    PointAt(bob, HeroPath("Bob"));
    ASSERT_EQ(bob.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(bob.keyNum[0], kKeyA) << "no settings: the default keys as they are";

    const std::string moved = heroes + "/Old Hero Files/";
    EXPECT_EQ(ReadFile(moved + "Ada"), "earlier");
    for (const char* item : {"Ada 2", "._Ada 2", "Bob", "._Bob", "Bob.rsrc"}) EXPECT_TRUE(std::filesystem::exists(moved + item)) << item;
    for (const char* item : {"Ada", "._Ada", "Bob", "._Bob", "Bob.rsrc"}) EXPECT_FALSE(std::filesystem::exists(heroes + "/" + item)) << item;
    EXPECT_TRUE(std::filesystem::exists(heroes + "/Cid")) << "a locked file stays";
    EXPECT_FALSE(std::filesystem::exists(HeroPath("Cid")));

    ConvertOldHeroFiles();
    BuildHeroList(1);
    EXPECT_EQ(heroLIST.NumEntries(), 3) << "converted once";
    chmod((heroes + "/Cid").c_str(), 0644);
}

// A fork without the progress, one too short to be enciphered, or a move
// that cannot be made: the file is named in an alert and stays as it was,
// and no new hero is left behind.
TEST_F(HeroFileTest, OldHeroesThatCannotBeConvertedOrMovedAreReportedAndLeftWhole) {
    const std::pair<const char*, std::vector<uint8_t>> damaged[] = {
        {"Dan", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"), OldFork({{"Hero Prefs", OldData()}}))},
        {"Eve", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"), OldFork({{"Hero Data", "short"}}))},
    };
    for (const auto& [name, companion] : damaged) {
        WriteFile(heroes + "/" + name, "");
        WriteBytes(heroes + "/._" + name, companion);
    }
    ConvertOldHeroFiles();
    const std::string said = Said();
    for (const auto& [name, companion] : damaged) {
        EXPECT_NE(said.find("The hero file \"" + std::string(name) + "\" could not be read."), std::string::npos) << said;
        EXPECT_EQ(ReadFile(heroes + "/._" + name), std::string(companion.begin(), companion.end())) << name;
        EXPECT_FALSE(std::filesystem::exists(HeroPath(name))) << name;
    }

    // A file where the folder of old files should be: nothing can move.
    WriteFile(heroes + "/Old Hero Files", "");
    WriteFile(heroes + "/Fay", "");
    WriteBytes(heroes + "/._Fay", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"),
                                                                   OldFork({{"Hero Data", OldData()}})));
    ConvertOldHeroFiles();
    EXPECT_NE(Said().find("Coudn't move old hero file: "), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(heroes + "/._Fay"));
    EXPECT_FALSE(std::filesystem::exists(HeroPath("Fay"))) << "converted again at the next start, not listed twice";
}

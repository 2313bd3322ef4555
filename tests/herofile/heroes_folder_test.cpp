// The heroes folder and its roster: which folder, which files are heroes,
// their order, damaged files skipped once with their files untouched, new
// heroes numbered on a clash and the video-mode unlocks.
#include "hero_file_fixture.h"
#include "support/build_folder.h"

#include <map>

#include "game/herofile/heroes_folder.h"
#include "platform/file_forks.h"
#include "support/unwritable_folder.h"

namespace {
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }
}  // namespace

TEST_F(HeroFileTest, TheRosterListsGoodHeroesSortedAndSkipsDamagedOnesOnce) {
    SaveHero("Bea", 1, 60);
    const std::string ada = SaveHero("Ada", 1, 60);
    {
        HeroFile hero;
        PointAt(hero, HeroPath("Cy"));
        hero.New(1, 1);
        hero.SaveTreasure(PStr("Crypt"));
        ASSERT_EQ(hero.Save(0), 0);
    }
    const std::string good = ReadFile(ada);
    const std::pair<const char*, std::string> damaged[] = {
        {"Cut", good.substr(0, good.size() / 3)}, {"Empty", ""}, {"Words", "not a hero"}};
    for (const auto& [name, bytes] : damaged) WriteFile(HeroPath(name), bytes);
    WriteFile(heroes + "/Dee.RU3HERO", good);  // the extension's letters differ
    WriteFile(heroes + "/Notes.txt", "x");

    BuildHeroList(1);
    EXPECT_EQ(RosterNames(), (std::vector<std::string>{"Cy", "Ada", "Bea"})) << "1 percent first, then by name";
    EXPECT_EQ(heroLIST.selected, -1);
    const std::string said = Said();
    for (const auto& [name, bytes] : damaged) {
        EXPECT_EQ(Count(said, "The hero file \"" + std::string(name) + ".ru3hero\" could not be read."), 1u) << name;
        EXPECT_EQ(ReadFile(HeroPath(name)), bytes) << name;
    }
    BuildHeroList(1);
    EXPECT_EQ(Said(), "") << "a damaged file is reported once a run";
    EXPECT_EQ(RosterNames().size(), 3u);
}

TEST_F(HeroFileTest, AFolderBesideTheProgramWins) {
    std::filesystem::create_directories(app + "/RU3 Heroes");
    SaveHero("Ada", 1, 60);
    FindHeroesFolder();
    EXPECT_EQ(heroFOLD.ref.path, app + "/RU3 Heroes");
    ScanHeroFiles();
    EXPECT_EQ(heroLIST.NumEntries(), 0) << "the support folder's heroes are not looked at";
    std::filesystem::remove_all(app + "/RU3 Heroes");
    std::filesystem::remove_all(heroes);
    FindHeroesFolder();
    EXPECT_TRUE(std::filesystem::is_directory(heroes)) << "made in the support folder";
}

TEST_F(HeroFileTest, ANewHeroNamedLikeAnotherIsNumberedAndBothAreListed) {
    HeroFile first, second;
    first.New(1, 1);
    second.New(2, 1);
    Str255 fileName;
    ASSERT_EQ(NewHeroFile(&first, "Ada", fileName), 0);
    EXPECT_EQ(Text(fileName), "Ada.ru3hero");
    ASSERT_EQ(NewHeroFile(&second, "Ada", fileName), 0);
    EXPECT_EQ(Text(fileName), "Ada 2.ru3hero");
    EXPECT_EQ(RosterNames(), (std::vector<std::string>{"Ada", "Ada 2"}));
    EXPECT_NE(NewHeroFile(&second, "A name far too long for a hero", nullptr), 0);
    EXPECT_NE(Said().find("A hero's name has 1 to 23 characters."), std::string::npos);
}

// A new hero whose file cannot be made or written: the alert names the
// file and what is wrong in words, and no file is left.
TEST_F(HeroFileTest, ANewHeroThatCannotBeSavedIsRefusedNamingTheFileAndWhy) {
    struct Case {
        const char* what;
        PlatformReplaceFault fault;  // none: the folder cannot be written
        const char* words;
        const char* message;
    };
    const Case cases[] = {
        {"folder cannot be written", PlatformReplaceFault::none, ": permission denied (-54)",
         "An error occured while trying to create the new hero file."},
        {"write fails", PlatformReplaceFault::write, ": input/output error (-36)",
         "The hero file \"Ada\" could not be saved."},
    };
    for (const Case& c : cases) {
        HeroFile hero;
        hero.New(1, 1);
        OSErr result = 0;
        if (c.fault == PlatformReplaceFault::none) {
            UnwritableFolder unwritable(heroes);
            ASSERT_TRUE(unwritable.Holds()) << "the file system keeps no immutable flag";
            result = NewHeroFile(&hero, "Ada", nullptr);
        } else {
            PlatformFailNextReplace(c.fault);
            result = NewHeroFile(&hero, "Ada", nullptr);
        }
        EXPECT_NE(result, 0) << c.what;
        const std::string said = Said();
        EXPECT_NE(said.find(std::string(c.message) + "\n" + HeroPath("Ada") + c.words), std::string::npos)
            << c.what << ": " << said;
        EXPECT_FALSE(std::filesystem::exists(HeroPath("Ada"))) << c.what;
    }
}

// A file where the heroes folder belongs: the roster is empty and says once
// which folder and what is wrong, a new hero is refused naming it, and the
// program goes on (the file is left as it is).
TEST_F(HeroFileTest, AFileInPlaceOfTheHeroesFolderIsNamedAndTheProgramGoesOn) {
    SaveHero("Ada", 1, 60);
    std::filesystem::remove_all(heroes);
    WriteFile(heroes, "not a folder");
    const std::string named = heroes + ": a file, not a folder (-120)";

    BuildHeroList(1);
    EXPECT_EQ(heroLIST.NumEntries(), 0);
    std::string said = Said();
    EXPECT_EQ(Count(said, "The \"RU3 Heroes\" folder cannot be used: no hero can be listed or saved.\n" + named), 1u)
        << said;
    BuildHeroList(1);
    EXPECT_EQ(Said(), "") << "said once a run";

    HeroFile hero;
    hero.New(1, 1);
    EXPECT_NE(NewHeroFile(&hero, "Bea", nullptr), 0);
    said = Said();
    EXPECT_NE(said.find("An error occured while trying to create the new hero file.\n" + named), std::string::npos)
        << said;
    EXPECT_EQ(ReadFile(heroes), "not a folder");
}

TEST_F(HeroFileTest, CompletingAdvancedUnlocksBlackAndWhiteForGood) {
    HeroFile hero;
    hero.New(3, 1);
    PointAt(hero, HeroPath("Ada"));
    hero.GetSkillDict(3)->SetBoolean("100%", 1);
    ASSERT_EQ(hero.Save(0), 0);
    BuildHeroList(0);
    EXPECT_EQ(PREFS.blackWhiteUnlock, 1);
    EXPECT_EQ(PREFS.sepiaUnlock, 0);
    std::filesystem::remove(HeroPath("Ada"));
    BuildHeroList(0);
    EXPECT_EQ(PREFS.blackWhiteUnlock, 1) << "removing the hero never takes it back";
}

// The sample data's damaged heroes beside two good ones: the three that
// cannot be read are reported once each and left out, the four whose values
// were out of range are listed with them brought into range, and nothing
// is written to any file.
TEST_F(HeroFileTest, TheRosterOverTheDamagedFixturesListsWhatCanBeReadAndTouchesNothing) {
    const std::filesystem::path fixtures = BuildFolder() + "/Fixtures";
    std::filesystem::copy(fixtures / "Damaged Heroes", heroes);
    for (const char* good : {"Fresh", "Complete Novice"})
        std::filesystem::copy(fixtures / "Heroes" / (std::string(good) + ".ru3hero"), heroes);
    std::map<std::string, std::string> before;
    for (const auto& item : std::filesystem::directory_iterator(heroes))
        before[item.path().string()] = ReadFile(item.path().string());
    ASSERT_EQ(before.size(), 9u);

    BuildHeroList(1);
    EXPECT_EQ(RosterNames(), (std::vector<std::string>{"Complete Novice", "Day 0", "Fresh", "Long String", "Skill 7",
                                                       "Video Mode 9"}))
        << "87 percent first, then by name";
    EXPECT_EQ(heroLIST.heroEntries[size_t(heroLIST.SortedEntry(4))]->skill, 1) << "Skill 7 is read as Beginner";
    const std::string said = Said();
    for (const char* unreadable : {"Cut Short", "Wrong Key", "Unexpandable"})
        EXPECT_EQ(Count(said, "The hero file \"" + std::string(unreadable) + ".ru3hero\" could not be read."), 1u)
            << unreadable;
    EXPECT_EQ(Count(said, "could not be read."), 3u) << said;
    BuildHeroList(1);
    EXPECT_EQ(Said(), "") << "each is reported once a run";
    for (const auto& [path, bytes] : before) EXPECT_EQ(ReadFile(path), bytes) << path;
}

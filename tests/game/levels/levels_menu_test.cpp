// The level chooser's lists: the visited levels of the hero's skill, and
// the levels of every custom set by exact extensions, each name once, in
// alphabetical order without regard to case.
#include "game/levels/levels_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/screens/ru3_list.h"
#include "support/temporary_home.h"

namespace {

class LevelsMenu : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        savedFolder = levelsFOLD;
        savedSet = levelsFILE;
        levelsFOLD.ref.path = root + "/Custom";
        MakeFolder(levelsFOLD.ref.path);
    }
    void TearDown() override {
        levelsFOLD = savedFolder;
        levelsFILE = savedSet;
        heroFILE = HeroFile();
        levelsLIST.Init(0);
        TemporaryHome::TearDown();
    }
    void MakeSet(const std::string& item, std::initializer_list<const char*> files) {
        const std::string set = levelsFOLD.ref.path + "/" + item;
        MakeFolder(set);
        MakeFolder(set + "/Piece Sets");
        MakeFolder(set + "/Sky Maps");
        for (const char* file : files) WriteFile(set + "/" + file, "<plist/>");
    }
    static std::vector<std::string> Listed(uint8_t which) {
        BuildLevelsMenu(which);
        levelsLIST.enabled = 0;
        BuildLevelsList(which);
        EXPECT_EQ(levelsLIST.enabled, 1);
        std::vector<std::string> names;
        for (const auto& entry : levelsLIST.entries) names.push_back(entry->text);
        return names;
    }

    FileClass savedFolder, savedSet;
};

// A name that two sets hold is listed once: a recording names only its
// room, and the look-up by that name finds one of them. Names are told
// apart exactly, as the look-up tells them: "zoo" and "Zoo" are two rooms.
TEST_F(LevelsMenu, CustomLevelsComeFromEverySetByExactExtensionsEachNameOnceSortedWithoutRegardToCase) {
    EXPECT_TRUE(Listed(1).empty()) << "no sets, no levels";
    MakeSet("Sample.ru3levels", {"Great Hall.plist", "zoo.plist", "Options.txt", "Cave.PLIST"});
    MakeSet("Sample 2.ru3levels", {"Great Hall.plist", "attic.plist", "Zoo.plist"});
    MakeSet("Sample 3.ru3levels", {"attic.plist", "Great Hall.plist"});
    MakeSet("Loud.RU3LEVELS", {"Hidden.plist"});
    // 31 characters fit an entry; 32 would name no level, so it is left out.
    MakeSet("Long.ru3levels", {"Thirty One Characters In Name 1.plist", "Thirty Two Characters In Name 12.plist"});
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"attic", "Great Hall", "Thirty One Characters In Name 1",
                                                   "Zoo", "zoo"}))
        << "each name once";
}

TEST_F(LevelsMenu, VisitedLevelsAreThoseOfTheCurrentSkillOnceEach) {
    // The starting room is listed before it is ever entered.
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"Ante Room ll"})) << "nothing visited yet";
    heroFILE.skill = 1;
    for (const char* level : {"Great Hall", "ante room", "Great Hall"}) {
        Str255 name;
        CToPStr(level, name);
        heroFILE.SaveLevelName(name);
    }
    heroFILE.skill = 2;
    Str255 other;
    CToPStr("Workshop", other);
    heroFILE.SaveLevelName(other);
    heroFILE.skill = 1;
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"ante room", "Ante Room ll", "Great Hall"}));
    levelsLIST.enabled = 0;
    BuildLevelsList(7);
    EXPECT_EQ(levelsLIST.entries.size(), 3u) << "another value leaves the entries";
    EXPECT_EQ(levelsLIST.enabled, 1);
}

}  // namespace

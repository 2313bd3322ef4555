// A hero's progress reaches his file in the heroes folder at the safe room
// "Ante Room ll" and is there when the program starts again: the main
// screen makes the first hero's file, the game opened from it visits
// "Flooded Cellar" and comes back, the safe room saves, and the next
// start's main screen lists the hero, selects him as the previous hero and
// loads what was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/levels/level_entry.h"
#include "game/screens/hero_list.h"
#include "game/screens/preferences.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"

namespace {

// The heroes folder and the preferences file of the process's home as the
// test found them, put back when it ends, with the previous hero and the
// roster: the test makes a hero of its own who visits "Flooded Cellar", and
// a later main screen choosing him would offer that room among the levels.
class KeptHeroesAndPreferences {
public:
    KeptHeroesAndPreferences() {
        FindHeroesFolder();
        heroes = heroFOLD.ref.path;
        std::filesystem::rename(heroes, heroes + " aside");
        std::filesystem::create_directory(heroes);
        preferences = mainPREFS.FilePath();
        hadPreferences = std::filesystem::exists(preferences);
        if (hadPreferences) std::filesystem::copy_file(preferences, preferences + " aside");
        CopyString(prevHERO, previous);
    }
    ~KeptHeroesAndPreferences() {
        std::filesystem::remove_all(heroes);
        std::filesystem::rename(heroes + " aside", heroes);
        std::filesystem::remove(preferences);
        if (hadPreferences) std::filesystem::rename(preferences + " aside", preferences);
        CopyString(previous, prevHERO);
        BuildHeroList(1);
    }
    KeptHeroesAndPreferences(const KeptHeroesAndPreferences&) = delete;
    KeptHeroesAndPreferences& operator=(const KeptHeroesAndPreferences&) = delete;

private:
    std::string heroes, preferences;
    bool hadPreferences = false;
    Str31 previous{};
};

using SavedProgress = ScenarioTest;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Visited(const char* level) {
    uint8_t visited = 0;
    PlistTag* levels = heroFILE.GetSkillDict(-1)->FindDictionary("Levels", 0);
    PlistTag* entry = levels ? levels->FindDictionary(level, 0) : nullptr;
    if (entry) entry->GetBoolean("Visited", &visited, 0);
    return visited != 0;
}

// The main screen as the program opens it after start-up with a level asked
// for on the command line, the game it opens played by `gameFrame` (given
// the game's frame number; false closes the game); the main screen closes
// once the game has handed it back.
void RunGameFromMainScreen(const std::function<bool(int)>& gameFrame) {
    const OrdinaryDay ordinaryDay;  // the main screen sets no holiday
    startLevelREQUESTED = 1;
    bool gameRan = false;
    RunMainScreen([&](int) { return !gameRan; },
                  [&](int frame) {
                      gameRan = true;
                      return gameFrame(frame);
                  });
}

TEST_F(SavedProgress, ProgressSavedInAnteRoomIIIsThereAtTheNextStart) {
    const KeptHeroesAndPreferences kept;
    const std::string heroes = heroFOLD.ref.path;
    ASSERT_NE(heroes.rfind(BuildFolder(), 0), 0u) << "the heroes folder of the tests' own home";
    prevHERO[0] = 0;
    CToPStr("Ante Room ll", gotoLevelNAME);
    const std::string file = heroes + "/Hero.ru3hero";

    // The first start: the player has made "Hero" with the New button.
    HeroFile fresh;
    fresh.New(1, 1);
    ASSERT_EQ(NewHeroFile(&fresh, "Hero", nullptr), 0);
    CToPStr("Hero", prevHERO);
    std::string made;
    int backAt = -1;
    RunGameFromMainScreen([&](int frame) {
        if (frame == 0) {
            EXPECT_TRUE(IsLevel("Ante Room ll"));
            made = ReadBytes(file);
            EXPECT_EQ(GoToLevel("Flooded Cellar", 0, ""), 1);
        } else if (frame == 10) {
            EXPECT_EQ(GoToLevel("Ante Room ll", 0, ""), 1);
            backAt = frame;
        } else if (backAt >= 0 && ReadBytes(file) != made) {
            return false;  // saved
        }
        return frame < 400;
    });
    ASSERT_FALSE(made.empty()) << "the hero's file";
    const std::string saved = ReadBytes(file);
    ASSERT_NE(saved, made) << "the safe room saved the hero";

    // The next start: nothing in memory but the preferences read back.
    SavePreferences();
    heroFILE = HeroFile();
    heroLIST.Init(0);
    prevHERO[0] = 0;
    LoadPreferences();
    RunGameFromMainScreen([](int) { return false; });
    ASSERT_EQ(heroLIST.NumEntries(), 1);
    EXPECT_EQ(heroLIST.selected, 0) << "the previous hero";
    EXPECT_EQ(heroFILE.file.ref.path, file);
    EXPECT_TRUE(Visited("Flooded Cellar")) << "the progress saved in the safe room";
    EXPECT_EQ(ReadBytes(file), saved) << "starting reads the file and writes nothing";
}

}  // namespace

// The level editor's test run: the request names a custom set and a level
// of it; the main screen, with a hero chosen, finds the set among the custom
// levels and opens the game on that level from that set, and the request is
// cleared whether it ran or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/event_dispatch.h"
#include "engine/app/screen.h"
#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/program_events.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_screen.h"
#include "platform/app_events.h"
#include "support/game_screen_fixture.h"
#include "support/main_screen_run.h"
#include "support/pstring_text.h"

namespace {

// What the game that the main screen opened had loaded after its first frame.
struct TestRunSeen {
    bool gameOpened = false;
    std::string level, set;
    int sizeX = 0, sizeY = 0;
};

// Posts the request as the command line does and runs the main screen until
// the game it opens (after the walk over the drawbridge) has come back, or
// for as long as that walk takes when none opens; the game is closed after
// one frame.
TestRunSeen RunMainScreenWithTestRun(const char* levelsFile, const char* level) {
    AEResetEventHandlers();
    InitLocalAppleEvents();
    PostTestRunEvent(levelsFile, level);
    TestRunSeen seen;
    RunMainScreen([&](int frame) { return !seen.gameOpened && frame < 400; },
                  [&](int frame) {
                      if (frame < 1) return true;
                      seen.gameOpened = true;
                      seen.level = PText(levelNAME);
                      Str255 setName{};
                      levelsFILE.GetName(setName);
                      seen.set = PText(setName);
                      seen.sizeX = mainLEVEL.sizeX;
                      seen.sizeY = mainLEVEL.sizeY;
                      return false;
                  });
    AEResetEventHandlers();
    return seen;
}

TEST_F(GameScreenTest, ATestRunOpensItsLevelFromTheCustomSetAndIsThenDone) {
    ASSERT_TRUE(RememberAHero());
    const TestRunSeen seen = RunMainScreenWithTestRun("Sample.ru3levels", "Test Room");
    ASSERT_TRUE(seen.gameOpened);
    EXPECT_EQ(seen.level, "Test Room");
    EXPECT_EQ(seen.set, "Sample.ru3levels");
    // The plain room loaded whole.
    EXPECT_EQ(seen.sizeX, 20);
    EXPECT_EQ(seen.sizeY, 14);
    EXPECT_EQ(testRunMODE, 0);
}

// With the heroes folder empty no hero is chosen, and the run is refused.
TEST_F(GameScreenTest, ATestRunWithoutAHeroIsRefusedAndCleared) {
    FindHeroesFolder();
    const std::string heroes = heroFOLD.ref.path, aside = heroes + " aside";
    ASSERT_EQ(std::rename(heroes.c_str(), aside.c_str()), 0);
    testing::internal::CaptureStderr();
    const TestRunSeen seen = RunMainScreenWithTestRun("Sample.ru3levels", "Test Room");
    const std::string shown = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(heroes);
    ASSERT_EQ(std::rename(aside.c_str(), heroes.c_str()), 0);
    BuildHeroList(1);
    SelectHero(0);
    EXPECT_FALSE(seen.gameOpened);
    EXPECT_NE(shown.find("Please select a hero before doing a test run from the Level Editor."), std::string::npos)
        << shown;
    EXPECT_EQ(testRunMODE, 0);
}

TEST_F(GameScreenTest, ATestRunOfASetNotInTheCustomLevelsRunsNothingAndIsCleared) {
    ASSERT_TRUE(RememberAHero());
    // The name is matched exactly: another case is another set.
    for (const char* set : {"sample.ru3levels", "Sample", "Missing.ru3levels"}) {
        EXPECT_FALSE(RunMainScreenWithTestRun(set, "Test Room").gameOpened) << set;
        EXPECT_EQ(testRunMODE, 0) << set;
    }
}

}  // namespace

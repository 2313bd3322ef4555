// Entering and restarting rooms of the sample castle: each room plays the
// music its stamps and name choose and changes it only when the choice
// changes; a restart after a death puts the pieces back and draws the switch
// combination and the coin, a restart on entry leaves the pieces alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound/music.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "game/core/sound_objects.h"
#include "game/levels/level_entry.h"
#include "game/levels/level_reset.h"
#include "support/game_harness.h"
#include "support/random_draw_log.h"

namespace {

class RoomEntry : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }
    static bool Plays(const char* music) { return mainMUSIC.name == music && mainMUSIC.Playing(); }
    static std::vector<std::string> DrawTexts(const RandomDrawLog& log) {
        std::vector<std::string> texts;
        for (const RecordedDraw& d : log.draws()) texts.push_back(d.function + ": " + d.text);
        return texts;
    }

    GameHarness game;
};

TEST_F(RoomEntry, EachRoomPlaysItsChoiceAndTheMusicChangesOnlyWhenTheChoiceDoes) {
    game.OpenLevel("Workshop");
    EXPECT_TRUE(Plays("Forest")) << "2319 in cell 3 before 2316 in cell 10: " << mainMUSIC.name;
    ASSERT_EQ(GoToLevel("Flooded Cellar", 0, ""), 1);
    EXPECT_TRUE(Plays("Underground")) << mainMUSIC.name;
    ASSERT_EQ(GoToLevel("Ante Room ll", 0, ""), 1);
    EXPECT_TRUE(Plays("Ante Room")) << "the room's name chooses: " << mainMUSIC.name;
    const std::string stream = mainMUSIC.name;
    ASSERT_EQ(GoToLevel("Great Hall", 0, ""), 1);
    EXPECT_EQ(mainMUSIC.name, stream) << "the same choice keeps the stream";
    EXPECT_TRUE(mainMUSIC.Playing());
}

TEST_F(RoomEntry, ARestartAfterADeathPutsThePiecesBackAndDrawsTheComboAndTheCoin) {
    game.OpenLevel("Ante Room ll");
    const int32_t cell = 5 * mainLEVEL.sizeX + 12;
    const uint16_t original = mainLEVEL.GetPiece(3, cell);
    const uint16_t changed = uint16_t(original + 1);
    mainLEVEL.SetPiece(3, cell, changed);
    {
        RandomDrawLog draws;
        ResetLevel(0, 0);
        EXPECT_EQ(mainLEVEL.GetPiece(3, cell), changed) << "a restart on entry keeps the pieces";
        EXPECT_EQ(DrawTexts(draws), (std::vector<std::string>{"NewSwitchCombo: RandomOf( 3 )",
                                                               "NewSwitchCombo: RandomOf( 2 )",
                                                               "ResetLevel: RandomOf( 2 )"}));
    }
    RandomDrawLog draws;
    ResetLevel(1, 1);
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell), original) << "the piece back as the level was loaded";
    EXPECT_EQ(draws.size(), 3u) << "the combination's two draws and the coin";
    EXPECT_LE(levelEXTRA.levelFlag2, 1) << "the coin";
    EXPECT_TRUE(HERO.base.on);
    EXPECT_EQ(HERO.base.rect.bottom, heroSTART.base.rect.bottom) << "the hero back at his start";
}

TEST_F(RoomEntry, TheKeyFollowsWhereTheLevelWasFoundAndAMissingLevelEndsTheGame) {
    game.OpenLevel("Workshop");
    CToPStr("not the key", filePREFS.cryptKey);
    EXPECT_EQ(GoToLevel("Great Hall", 1, ""), 1) << "a built-in level asked for as a custom one";
    EXPECT_EQ(mainLEVEL.customFile, nullptr);
    filePREFS.cryptKey[0] = 0;  // the sample set's levels are not enciphered
    EXPECT_EQ(GoToLevel("Test Room", 0, "Sample"), 1) << "a level of the sample set";
    EXPECT_NE(mainLEVEL.customFile, nullptr);
    const int16_t firstStart = heroSTART.base.rect.left;
    EXPECT_EQ(GoToLevel("Test Room", 0, "Sample 2"), 1) << "the second set's room of the same name";
    EXPECT_GT(heroSTART.base.rect.left, firstStart + 300) << "its start at the other end";
    EXPECT_EQ(GoToLevel("Upper Room", 0, ""), 1) << "any set holding it";
    EXPECT_EQ(GoToLevel("Test Room", 0, "Sample 9"), 0) << "not in the set named";
    EXPECT_EQ(gameOVER, 1);
    gameOVER = 0;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(levelNAME + 1), levelNAME[0]), "Upper Room")
        << "the room stays set up and keeps its name";
}

TEST_F(RoomEntry, ALevelMissingDuringAReplayStopsTheReplayWithItsAlertAndTheGameGoesOn) {
    game.OpenLevel("Workshop");
    heroFILE.replayActive = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(GoToLevel("Nowhere", 0, ""), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    heroFILE.replayActive = 0;
    EXPECT_NE(said.find("The replay can't be played because the level \"Nowhere\" is missing."), std::string::npos)
        << said;
    EXPECT_EQ(gameOVER, 0);
    EXPECT_EQ(mainREPLAY.file, nullptr) << "the replay stopped";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(levelNAME + 1), levelNAME[0]), "Workshop");
}

TEST_F(RoomEntry, AfterAGameOverTheHeroLiesFaceDownForTwoSecondsThenDustsHimselfOff) {
    game.OpenLevel("Workshop");
    gameOVER = 1;
    ASSERT_EQ(GoToLevel("Ante Room ll", 0, ""), 1);
    EXPECT_EQ(gameOVER, 0);
    EXPECT_EQ(HERO.base.action, act::fallforw);
    EXPECT_EQ(HERO.base.step, 3);
    int steps = 0;
    while (HERO.base.action == act::fallforw && steps < 100) {
        game.Step(0);
        steps++;
    }
    EXPECT_GE(steps, 25) << "two seconds face down";
    EXPECT_LT(steps, 100);
}

}  // namespace

// Mutants in play: in "Airborne" parachutists sink fast until their
// parachutes open, then slowly, land and walk, each drop counted off the
// wave; in "Crypt" the generator at the left edge sends walkers in, who turn
// at the walls; at night the Belfry's storm clouds sink into view. Recorded
// games of these rooms play back with equal hashes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "support/playback_match.h"

namespace {

class Mutants : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        settings.skill = 0;
    }

    GameHarness game;
    GameHarness::Settings settings;
};

TEST_F(Mutants, ParachutistsSinkEightThenTwoPixelsAStepLandAndWalkCountedOffTheWave) {
    game.OpenLevel("Airborne", settings);
    ASSERT_TRUE(levelEXTRA.airborne);
    EXPECT_EQ(levelEXTRA.levelFlag4, 15) << "Novice drops 15";  // parachutes left
    std::map<int, std::vector<int>> sinkByAction;  // the bottom's move a step, by action
    std::map<uint32_t, int> lastBottom;
    bool landedAndWalked = false;
    for (int step = 0; step < 400 && !landedAndWalked; step++) {
        game.Step(0);
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++) {
            const SpriteVT& m = MUTANT[slot];
            if (!m.base.on) {
                lastBottom.erase(slot);
                continue;
            }
            EXPECT_EQ(m.lookup, bombMutantTABLE) << "every parachutist carries bombs";
            if (m.base.action == action::mutwalk && m.base.rect.right - m.base.rect.left > 0) landedAndWalked = true;
            if (lastBottom.count(slot) && (m.base.action == action::mutchute || m.base.action == action::mutchutefloat))
                sinkByAction[m.base.action].push_back(m.base.rect.bottom - lastBottom[slot]);
            lastBottom[slot] = m.base.rect.bottom;
        }
    }
    EXPECT_TRUE(landedAndWalked);
    ASSERT_FALSE(sinkByAction[action::mutchute].empty());
    ASSERT_FALSE(sinkByAction[action::mutchutefloat].empty());
    for (const int d : sinkByAction[action::mutchute]) EXPECT_EQ(d, 8);
    int floating = 0;
    for (const int d : sinkByAction[action::mutchutefloat]) floating += d == 2;
    EXPECT_GE(floating, int(sinkByAction[action::mutchutefloat].size()) - 4) << "2 a step under the open canopy";
    EXPECT_LT(levelEXTRA.levelFlag4, 15);
    game.Close();
}

TEST_F(Mutants, TheEdgeGeneratorOfTheCryptSendsWalkersInWhoTurnAtTheWalls) {
    settings.lives = 9;  // the walkers kill him now and then: the room goes on
    game.OpenLevel("Crypt", settings);
    std::map<uint32_t, int8_t> facing;
    int linkedWalkers = 0, turns = 0;
    for (int step = 0; step < 600; step++) {
        game.Step(0);
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++) {
            const SpriteVT& m = MUTANT[slot];
            if (!m.base.on || m.base.action != action::mutwalk) {
                facing.erase(slot);
                continue;
            }
            if (m.generator >= 0 && !facing.count(slot)) linkedWalkers++;
            if (facing.count(slot) && facing[slot] != m.facing) turns++;
            facing[slot] = m.facing;
            EXPECT_EQ(m.base.flipH, m.facing == -1 ? 1 : 0);
        }
    }
    EXPECT_GE(linkedWalkers, 1) << "walkers came in from the edge generator";
    EXPECT_GE(turns, 1);
    game.Close();
}

TEST_F(Mutants, AtNightTheBelfrysCloudsSinkIntoViewAndTurnOpaque) {
    settings.time = Time{22, 0, 0};
    game.OpenLevel("Belfry", settings);
    ASSERT_TRUE(CLOUD[1].base.on);
    for (int step = 0; step < 120; step++) game.Step(0);
    for (uint32_t slot = 0; slot < CLOUD.Size(); slot++) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(CLOUD[slot].color.alpha, 32);
        EXPECT_EQ(CLOUD[slot].base.rect.top, mainLEVEL.levelRect.top) << "lowered to the room's top";
    }
    game.Close();
}

TEST_F(Mutants, RecordedGamesWithMutantsPlayBackWithTheSameHashes) {
    const std::string file(DTV_SAMPLE_DATA_DIR "/scenario-mutants.ru3replay");
    // "Crypt" is left out until the sample data has the rock henchman's
    // pictures: its mutant kills the hero on the way, and the henchman the
    // walk then reaches cannot come alive without them.
    for (const char* room : {"Airborne", "Belfry"}) {
        SCOPED_TRACE(room);
        settings.time = Time{22, 0, 0};
        settings.lives = 5;  // the mutants may kill him: the game goes on
        const auto walk = [](int step) { return ScriptedStep{step < 120 ? kStepRight : kStepLeft, 0}; };
        const std::vector<StepHashes> recorded = game.Record(file, room, 240, walk, settings);
        ASSERT_EQ(recorded.size(), 240u);
        ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
    }
}

}  // namespace

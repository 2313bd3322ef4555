// The health drain with its heartbeat, the lives refill and the safe-room
// save, one game step at a time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/string_classes.h"
#include "game/core/health_and_lives.h"
#include "game/hero/hero_input.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"
#include "game_flow_fixture.h"

namespace {

using HealthDrain = GameFlow;

// The steps, counted from 1, on which the hero lost a point of health.
std::vector<int> LossSteps(int steps) {
    // Health is compared before and after each call of HealthCountdown, so a step counts however
    // the drain is timed inside. Counting starts at 1, which puts a loss on the very first call in
    // the list as 1.
    std::vector<int> losses;
    for (int step = 1; step <= steps; step++) {
        const int8_t before = HERO.health;
        HealthCountdown();
        if (HERO.health < before) losses.push_back(step);
    }
    return losses;
}

// The expected lists are arithmetic series cut off at step 120. Unpoisoned, the interval is 58: 1,
// 59, 117, and the next loss would fall on 175. Poisoned at skill 0 it is 11, with 122 the first
// step out of range, and at skill 3 it is 6, with 121 out of range.
TEST_F(HealthDrain, APointIsLostEvery58StepsOrFasterWhenPoisoned) {
    struct Case {
        const char* what;
        int8_t poison, skill;
        std::vector<int> losses;
    } cases[] = {
        {"unpoisoned", 0, 3, {1, 59, 117}},
        {"poisoned Novice", 2, 0, {1, 12, 23, 34, 45, 56, 67, 78, 89, 100, 111}},
        {"poisoned Advanced", 2, 3, {1, 7, 13, 19, 25, 31, 37, 43, 49, 55, 61, 67, 73, 79, 85, 91, 97, 103, 109, 115}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HERO.byteP = 1;
        // The fastest case loses 20 points in 120 steps, so 90 never runs down to zero and cuts a
        // list short.
        HERO.health = 90;
        // A timer at zero makes the first loss fall on step 1. It is set again for each case,
        // since the case before leaves it somewhere within an interval.
        HERO.healthTimer = 0;
        HERO.poisonState = c.poison;
        heroFILE.skill = c.skill;
        EXPECT_EQ(LossSteps(120), c.losses);
    }
}

TEST_F(HealthDrain, NothingIsLostOutOfControlInAStoryOrSunkAndNeverBelowZero) {
    HERO.health = 50;
    // With the timer at zero a loss is due at once, so three steps are enough to show that each
    // condition holds it back. The conditions are tried one at a time, each put back before the
    // next.
    HERO.healthTimer = 0;
    HERO.byteP = 0;
    EXPECT_TRUE(LossSteps(3).empty()) << "out of control";
    HERO.byteP = 1;
    storyMODE = 1;
    EXPECT_TRUE(LossSteps(3).empty()) << "story";
    storyMODE = 0;
    HERO.heroSunk = 1;
    EXPECT_TRUE(LossSteps(3).empty()) << "sunk";
    HERO.heroSunk = 0;

    // All three conditions are lifted again, so only the zero health is left to stop the loss. The
    // returned list is dropped because the check is on the health itself.
    HERO.health = 0;
    LossSteps(1);
    EXPECT_EQ(HERO.health, 0);
}

TEST_F(HealthDrain, TheHeartbeatQuickensAsHealthFallsAndStopsAtZero) {
    // The beats lie health plus one steps apart: 21 steps at 20 health (1, 22, 43) and 6 steps at
    // 5 health (1, 7, 13). At 21 and at 0 there are none, so 20 is the highest health that beats.
    struct Case {
        int8_t health;
        std::vector<int> beats;
    } cases[] = {{21, {}}, {20, {1, 22, 43}}, {5, {1, 7, 13, 19, 25, 31, 37, 43, 49, 55}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.health));
        HERO.byteP = 1;
        HERO.health = c.health;
        HERO.healthTimer = 127;  // no loss meanwhile
        HERO.heartTimer = 0;
        std::vector<int> beats;
        for (int step = 1; step <= 60; step++)
            if (Plays(&healthSND, [] { HealthCountdown(); })) beats.push_back(step);
        EXPECT_EQ(beats, c.beats);
    }
}

using LivesRefill = GameFlow;

TEST_F(LivesRefill, OneLifeEverySecondStepEachOneSemitoneHigherUntilFull) {
    heroFILE.heroInfo.lives = 2;
    statusBAR.refillActive = 1;
    statusBAR.refillDelay = 0;
    // One entry is one call. The fifth life comes on the fifth call, yet the refill stays active
    // through the sixth and is switched off on the seventh, without a tone.
    struct Step {
        uint8_t lives, refilling;
        bool tone;
    } expected[] = {{3, 1, true}, {3, 1, false}, {4, 1, true}, {4, 1, false}, {5, 1, true}, {5, 1, false}, {5, 0, false}};
    // The loop takes a reference because the trace works out the index from the element's address;
    // a copy would not lie in the array.
    for (const Step& step : expected) {
        SCOPED_TRACE(&step - expected);
        EXPECT_EQ(Plays(&toneSND, [] { RefillLives(); }), step.tone);
        EXPECT_EQ(heroFILE.heroInfo.lives, step.lives);
        EXPECT_EQ(statusBAR.refillActive, step.refilling);
    }
}

TEST_F(LivesRefill, PendingProgressIsSavedOnlyInTheBuiltInSafeRooms) {
    // Each refused case differs from an accepted one in a single point: the lower-case h, a level
    // that is not built in, another room, a stats countdown still running, or a refill still
    // active.
    struct Case {
        const char* level;
        uint8_t builtIn, refilling;
        int16_t statsDelay;
        uint8_t saved;
    } cases[] = {
        {"Ante Room ll", 1, 0, 0, 1}, {"Ante Room", 1, 0, 0, 1},  {"Great Hall", 1, 0, 0, 1},
        {"Great hall", 1, 0, 0, 0},   {"Great Hall", 0, 0, 0, 0}, {"Crypt", 1, 0, 0, 0},
        {"Great Hall", 1, 0, 3, 0},   {"Great Hall", 1, 1, 0, 0},
    };
    heroFILE.heroInfo.lives = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " built-in " << int(c.builtIn) << " delay " << c.statsDelay);
        CToPStr(c.level, levelNAME);
        mainLEVEL.builtIn = c.builtIn;
        statusBAR.refillActive = c.refilling;
        // A delay above zero keeps the refill waiting in the last case, so the call does not end
        // it and go on to save.
        statusBAR.refillDelay = 5;
        statusBAR.statsDelay = c.statsDelay;
        // The pending mark is set for every case, since a case that saves clears it to 0.
        gameSAVE = 1;
        RefillLives();
        EXPECT_EQ(gameSAVE, c.saved ? 0 : 1);
    }
}

using SafeRoomStats = LivesRefill;

TEST_F(SafeRoomStats, ALevelStartInASafeRoomStartsTheRefillCountdownAndElsewhereMarksTheGameForSaving) {
    // In a safe room the countdown depends on the hero's state: 257 gives 15, 202 gives 67 and 0
    // gives 1. Elsewhere it stays 0 and the game is marked instead, also for a Great Hall that is
    // not built in.
    struct Case {
        const char* level;
        uint8_t builtIn;
        int16_t state, statsDelay;
        uint8_t save;
    } cases[] = {
        {"Ante Room ll", 1, 0, 1, 0}, {"Great Hall", 1, 257, 15, 0}, {"Ante Room", 1, 202, 67, 0},
        {"Crypt", 1, 257, 0, 1},      {"Great Hall", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " built-in " << int(c.builtIn) << " state " << c.state);
        CToPStr(c.level, levelNAME);
        mainLEVEL.builtIn = c.builtIn;
        HERO.shortA = c.state;
        statusBAR.statsDelay = 0;
        gameSAVE = 0;
        CheckHeroStats();
        EXPECT_EQ(statusBAR.statsDelay, c.statsDelay);
        EXPECT_EQ(gameSAVE, c.save);
    }
}

TEST_F(SafeRoomStats, TheCountdownRunsOutEvenWithoutControlAndStartsTheLivesRefillInASafeRoom) {
    CToPStr("Ante Room", levelNAME);
    mainLEVEL.builtIn = 1;
    HERO.base.on = 0;  // no input this step: the countdown runs all the same
    heroFILE.heroInfo.lives = 3;
    // Two steps are needed: the first takes the countdown from 2 to 1 and starts nothing, the
    // second reaches 0 and starts the refill.
    statusBAR.statsDelay = 2;
    HeroActions();
    EXPECT_EQ(statusBAR.refillActive, 0);
    HeroActions();
    EXPECT_EQ(statusBAR.statsDelay, 0);
    EXPECT_EQ(statusBAR.refillActive, 1);

    // Cleared by hand, so that a 1 seen below could only come from the calls that follow.
    statusBAR.refillActive = 0;
    heroFILE.heroInfo.lives = 5;
    RefillHeroStats();
    EXPECT_EQ(statusBAR.refillActive, 0) << "full lives are only checked";
    // Lives are short again and the level still counts as built in, so the room's name alone
    // decides.
    heroFILE.heroInfo.lives = 3;
    CToPStr("Crypt", levelNAME);
    RefillHeroStats();
    EXPECT_EQ(statusBAR.refillActive, 0) << "no refill outside the safe rooms";
}

}  // namespace

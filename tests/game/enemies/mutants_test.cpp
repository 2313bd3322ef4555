// Mutants: the facing a generator at a level side gives, the fall speeds of
// bomb carriers and others, the parachute wave's speed-up and its end, the
// animation of walking, dying, throwing and the parachute's sway, and a
// throw cut short giving its rock back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/mutants.h"

namespace {

// Puts mutants into the pool by hand, runs their movement, animation and generator functions
// directly, and checks the place, frame, facing or links they leave behind. Those functions take
// no argument: falling and the generator's update are pointed at their mutant through the global
// mutantNum, so a test sets it before calling them. The fixture adds to its base a floor, an
// emptied FIRE pool for thrown rocks and a hero off to the right. It also points globals at its
// own members, which TearDown has to undo before the fixture object is gone.
class MutantsInPlay : public EnemiesInPlay {
protected:
    void SetUp() override {
        EnemiesInPlay::SetUp();
        // Cells are 32 pixels high, so row 15 starts at 15 x 32 = 480.
        for (int16_t column = 0; column < 32; column++) Paint(column, 15, 3, 255);  // floor at v 480
        bombMutantTABLE = bombTable;
        for (uint32_t i = 0; i < FIRE.Size(); i++) FIRE[i].Reset(), FIRE[i].base.on = 0;
        HERO.Reset();
        // Sides run top, left, bottom, right: 48 tall and 20 wide, with the left edge at h 600,
        // right of the mutants the tests put at 300 and 500.
        HERO.base.rect = Rect{400, 600, 448, 620};
        // The throw's frame changes go through the frame registry.
        savedList = APPL.frameList, savedCount = APPL.curFrameCount;
        APPL.frameList = frameLIST;
        APPL.curFrameCount = &arrays;
    }
    void TearDown() override {
        // The count pointer refers to this fixture's own member, so leaving it in place would let
        // later code read a destroyed object.
        APPL.frameList = savedList, APPL.curFrameCount = savedCount;
        bombMutantTABLE = nullptr;
        HERO.Reset();
        EnemiesInPlay::TearDown();
    }
    // Used for its address: a mutant whose lookup points here is a bomb carrier, whatever the
    // entries hold.
    uint16_t bombTable[2] = {};
    int16_t arrays = kFrameArrayCount;
    Frame** savedList = nullptr;
    int16_t* savedCount = nullptr;
};

TEST_F(MutantsInPlay, AGeneratorAtALevelSideFacesItsWalkersInward) {
    struct Case {
        int16_t h;
        int8_t facing;
    };
    // The level is 32 columns of 32 pixels, 1024 across, so the two points lie 16 pixels outside
    // its left and right sides.
    for (const Case c : {Case{-16, 1}, Case{1040, -1}}) {
        SCOPED_TRACE(c.h);
        MUTANT[7].base.on = 0;
        Generator& g = Gen(2, 81, c.h, 460);
        ASSERT_TRUE(NewMutant(c.h, 465, 2, 81, 1));
        const SpriteVT& m = MUTANT[uint32_t(mutantNum)];
        EXPECT_EQ(m.facing, c.facing);
        EXPECT_EQ(m.base.flipH, c.facing == -1);
        EXPECT_EQ(m.speedH, c.facing * 2);
        EXPECT_EQ(g.live, 1);
        EXPECT_EQ(enemy::SpawnH(m), c.h) << "the generator's spawn point kept";
    }
}

TEST_F(MutantsInPlay, BombCarriersFallFourEightTwelveAndOthersEightSixteenTwentyFour) {
    for (const bool bomb : {true, false}) {
        SCOPED_TRACE(bomb);
        MUTANT[7].base.on = 0;
        SpriteVT& m = Put(MUTANT, mutantNum, action::mutfall, 300, 100);
        enemy::Alive(m) = 1;
        // The two rounds differ in this pointer alone, so the slower fall can come from nothing
        // else.
        if (bomb) m.lookup = bombMutantTABLE;
        std::vector<int> falls;
        for (int i = 0; i < 4; i++) {
            // The fall is measured step by step. Four steps add up to 36 pixels for a carrier and
            // 72 for the others, so from v 100 neither comes near the floor at 480 and no landing
            // cuts a step short.
            const int16_t top = m.base.rect.top;
            mutantNum = 7;
            MutantFalling();
            falls.push_back(m.base.rect.top - top);
        }
        EXPECT_EQ(falls, bomb ? (std::vector<int>{4, 8, 12, 12}) : (std::vector<int>{8, 16, 24, 24}));
    }
}

TEST_F(MutantsInPlay, AnAliveMutantLandsWavingAndAHitOneDiesOnLanding) {
    SpriteVT& m = Put(MUTANT, mutantNum, action::mutfall, 300, 460);
    enemy::Alive(m) = 1;
    // The loop ends as soon as the action changes, so the landing itself is checked and not what
    // follows it; four steps are the limit if it never lands.
    for (int i = 0; i < 4 && m.base.action == action::mutfall; i++) mutantNum = 7, MutantFalling();
    EXPECT_EQ(m.base.action, action::mutwave);
    EXPECT_EQ(enemy::Kind(m), -1) << "no hop after a safe landing";
    EXPECT_EQ(m.base.rect.bottom, 480);
    SpriteVT& hit = Put(MUTANT, mutantNum, action::mutfall, 500, 460);
    enemy::Alive(hit) = 0;
    // The first mutant still holds slot 7, so this one sits in slot 6 and mutantNum has to name
    // that.
    for (int i = 0; i < 4 && hit.base.action == action::mutfall; i++) mutantNum = 6, MutantFalling();
    EXPECT_EQ(hit.base.action, action::mutdie);
}

TEST_F(MutantsInPlay, EachBombDeathSpeedsItsGeneratorUpTo256AndTheLastEndsTheAirborneWave) {
    Generator& g = Gen(9, 125);
    Gen(3, 109);  // another generator, switched off with the wave's end
    SpriteVT& m = Put(MUTANT, mutantNum, action::mutchuterip);
    // 32 deaths reach 32 x 8 = 256; the 33rd shows that the speed stays there.
    for (int death = 1; death <= 33; death++) {
        m.generator = 9;
        // Set back to 1 each round, so that the drop to 0 below is seen for every death.
        g.live = 1;
        mutantNum = 7;
        UpdateGenerator_MutantParachute();
        EXPECT_EQ(g.genLong2, std::min(death * 8, 256));  // speed
        EXPECT_EQ(g.live, 0);
    }
    EXPECT_TRUE(g.active) << "not airborne: no wave to end";
    levelEXTRA.airborne = 1;
    levelEXTRA.levelFlag4 = 0;  // none left to drop
    mutantNum = 7;
    UpdateGenerator_MutantParachute();
    EXPECT_TRUE(levelEXTRA.airborne) << "the mutant still in play holds the wave open";
    // The action is changed by hand and the same update is run again, so the exploding state is
    // the one thing that lets the wave end.
    m.base.action = action::bombexpl;  // exploding holds nothing
    UpdateGenerator_MutantParachute();
    EXPECT_FALSE(levelEXTRA.airborne);
    for (uint32_t i = 0; i < GENER.Size(); i++) EXPECT_FALSE(GENER[i].active) << i;
}

TEST_F(MutantsInPlay, AWalkerCyclesEightFramesAndADyingMutantIsKilledAfterFrameSix) {
    SpriteVT& walker = Put(MUTANT, mutantNum, action::mutwalk, 300, 472);
    // Two steps from frame 6 pass through 7 and wrap to 0.
    walker.base.step = 6;
    AnimateMutants();
    AnimateMutants();
    EXPECT_EQ(walker.base.step, 0);
    SpriteVT& dying = Put(MUTANT, mutantNum, action::mutdie, 500, 472);
    enemy::Alive(dying) = 1;
    int steps = 0;
    while (dying.base.on && steps < 40) AnimateMutants(), steps++;
    // Frame 1 comes at step 1, frames 2 to 6 at steps 3, 5, 7, 9 and 11, and step 12 switches the
    // mutant off.
    EXPECT_EQ(steps, 12) << "frame 1 after a step, then one every two steps, and the kill";
    EXPECT_EQ(enemy::Alive(dying), 0);
}

TEST_F(MutantsInPlay, AnExplodingCarrierShowsTheBlastFramesAndGoesOff) {
    SpriteVT& m = Put(MUTANT, mutantNum, action::bombexpl, 300, 472);
    m.animDir = 1;  // growing
    std::vector<int> frames;
    while (m.base.on && frames.size() < 10) {
        AnimateMutants();
        frames.push_back(m.base.step);
    }
    // The blast grows to frame 2 and shrinks back to 0; the fifth call leaves the frame at 0 and
    // switches the carrier off, which ends the loop.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 1, 0, 0}));
}

TEST_F(MutantsInPlay, AThrowUpwardUsesFrameTwoAndAForwardThrowFrameThreeAndTheRockLeavesAhead) {
    struct Case {
        Rect hero;
        int frame, ahead;
    };
    // The first hero is centred at h 300, straight above the mutant, and draws the upward throw;
    // the second is centred at h 508, about level with it and ahead, and draws the forward one.
    for (const Case c : {Case{{300, 292, 348, 308}, 2, 12}, Case{{456, 500, 504, 516}, 3, 16}}) {
        SCOPED_TRACE(c.frame);
        MUTANT[7].base.on = 0;
        for (uint32_t i = 0; i < FIRE.Size(); i++) FIRE[i].Reset(), FIRE[i].base.on = 0;
        HERO.base.rect = c.hero;
        SpriteVT& m = Put(MUTANT, mutantNum, action::mutthrow, 300, 472);
        m.facing = 1;
        m.animDir = 1;  // the throw runs
        // A reserved rock is linked both ways, rock to thrower and thrower to rock, while its own
        // on flag stays 0. The flag turning on is therefore the moment of release that the loop
        // below waits for.
        FIRE[15].attached = &m;
        m.attached = &FIRE[15];
        for (int i = 0; i < 6 && !FIRE[15].base.on; i++) AnimateMutants();
        ASSERT_TRUE(FIRE[15].base.on);
        EXPECT_EQ(m.base.step, c.frame);
        EXPECT_EQ(FIRE[15].base.action, action::rock);
        EXPECT_EQ((FIRE[15].base.rect.left + FIRE[15].base.rect.right) / 2,
                  (m.base.rect.left + m.base.rect.right) / 2 + c.ahead);
    }
}

TEST_F(MutantsInPlay, AThrowCutShortGivesItsReservedRockBack) {
    SpriteVT& m = Put(MUTANT, mutantNum, action::mutthrow, 300, 472);
    FIRE[15].attached = &m;
    m.attached = &FIRE[15];
    // Only the action changes and the links stay, so it is up to MoveMutants to notice the
    // mismatch and clear both ends.
    m.base.action = action::mutwave;  // hit or otherwise taken out of the throw
    MoveMutants();
    EXPECT_EQ(FIRE[15].attached, nullptr);
    EXPECT_EQ(m.attached, nullptr);
}

TEST_F(MutantsInPlay, TheParachuteSwayHoldsAStepAtFramesThreeAndOneAndTwoAtTheTurns) {
    SpriteVT& m = Put(MUTANT, mutantNum, action::mutchutefloat, 300, 200);
    m.animDir = 1;
    std::vector<int> frames;
    for (int i = 0; i < 14; i++) AnimateMutants(), frames.push_back(m.base.step);
    // Going up, frame 3 shows twice and the turn at 4 three times; coming down, frame 3 shows
    // once, frame 1 twice and the turn at 0 three times. The holds thus depend on the direction as
    // well as on the frame.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 3, 4, 4, 4, 3, 2, 1, 1, 0, 0, 0}));
}

}  // namespace

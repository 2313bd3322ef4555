// The black knight on his feet: the jump down and the landing pause, the
// patrol turn and the walls, the draws of his walk in their order, the
// guard and the knife, the shake, the stone and the bats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "black_knight_in_play.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/bosses/boss_kinds.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/stoning.h"
#include "game/objects/specials_passes.h"

namespace {

using Draws = std::vector<std::string>;

// Runs the knight once he has left the throne. MoveBlackKnight makes his decisions step by step,
// while BK_Jump, BK_CheckWalls, BK_CheckShake and BK_CheckBats are also called alone to pin down
// one rule at a time. Random choices are steered with a seed and checked through the logged text
// of each draw, so both the order and the number of draws are part of what must stay the same. The
// tests share the one global knight and the hero, so timers and positions are set before each
// scene.
class KnightOnFoot : public BlackKnightInPlay {};

TEST_F(KnightOnFoot, HeJumpsToTheRoomsMiddleLandsOnHisFloorAndWalksAfterFifteenStepsWithFullHealth) {
    // He starts off the middle and 80 pixels above the floor, so both the shift to h 320 and the
    // fall to 480 show.
    SpriteVT& k = Knight(action::bksit, 500, 400);
    // Low health makes the refill to 100 visible once he walks.
    k.health = 40;
    BK_Jump();
    EXPECT_EQ(k.base.action, action::bkjump);
    EXPECT_EQ(CentreH(k.base.rect), 320);
    EXPECT_EQ(k.posV, 400);
    EXPECT_EQ(k.speedV, -8);
    EXPECT_EQ(levelEXTRA.batDelay, 150);
    int steps = 0;
    while (k.base.action == action::bkjump && steps++ < 60) MoveBlackKnight();
    EXPECT_EQ(k.base.action, action::bkstand);
    EXPECT_EQ(k.base.rect.bottom, kFloorTop) << "on the floor below his throne";
    EXPECT_EQ(knight::OnFeet(k), 1);
    // Fourteen steps must leave him standing; the single call after the loop is the fifteenth and
    // starts the walk.
    for (int step = 1; step < 15; step++) MoveBlackKnight();
    EXPECT_EQ(k.base.action, action::bkstand);
    MoveBlackKnight();
    EXPECT_EQ(k.base.action, action::bkwalk);
    EXPECT_EQ(k.health, 100);
    EXPECT_EQ(k.speedH, 4);
}

TEST_F(KnightOnFoot, AtThePatrolsEndHeTurnsButStillMovesByHisOldSpeedThatStep) {
    SpriteVT& k = Knight(action::bkwalk, 449);
    k.facing = 1;
    k.speedH = 4;
    PutHero(600, 430);  // 50 pixels higher: out of his reach
    // False means that no wall was met. He still moves from 449 to 453 with the old speed of 4,
    // although facing and speed are already reversed for the next step.
    EXPECT_FALSE(BK_CheckWalls(1, 0));
    EXPECT_EQ(CentreH(k.base.rect), 453);
    EXPECT_EQ(k.facing, -1);
    EXPECT_EQ(k.base.flipH, 1);
    EXPECT_EQ(k.speedH, -4);
}

TEST_F(KnightOnFoot, AWalkIntoAWallTurnsHimSilentlyALungeStopsFlushWithSparks) {
    Paint(12, 14, 3, kWall);  // a wall from x 384 at his height
    SpriteVT& walker = Knight(action::bkwalk, 362);
    walker.facing = 1;
    walker.speedH = 8;
    PutHero(360, 480);
    // With the arguments 1, 0 a wall turns him and makes no sparks. His right edge would go from
    // 378 to 386, so he is set back to 384.
    EXPECT_TRUE(BK_CheckWalls(1, 0));
    EXPECT_EQ(walker.base.rect.right, 384);
    EXPECT_EQ(walker.facing, -1);
    EXPECT_EQ(ActiveSparks(), 0);

    // Knight() returns the same global sprite, so walker and lunger are one knight and the
    // walker's checks must come before this line.
    SpriteVT& lunger = Knight(action::bklunge, 360);
    lunger.facing = 1;
    lunger.speedH = 16;
    // With 0, 1 the wall stops him, makes sparks and leaves his facing alone. The step of 16 would
    // take his right edge from 376 to 392.
    EXPECT_TRUE(BK_CheckWalls(0, 1));
    EXPECT_EQ(lunger.base.rect.right, 384);
    EXPECT_EQ(lunger.facing, 1) << "he keeps facing the wall";
    EXPECT_EQ(ActiveSparks(), 16);
}

TEST_F(KnightOnFoot, HisWalkDrawsFiftyOnlyAfterTheThirtyFailsAndAGuardOfHisOwnThrowsAtOnce) {
    SpriteVT& k = Knight(action::bkwalk, 320);
    k.speedH = 0;
    knight::TimerE(k) = 5;  // no shake yet
    PutHero(430, 480);      // level with him, beyond his reach
    SeedForDraw(30, 1, true);
    LogDraws();
    MoveBlackKnight();
    EXPECT_EQ(draws, (Draws{"RandomOf( 30 )"}));
    EXPECT_EQ(k.facing, 1) << "turned toward the hero";

    // The seed is chosen for the second draw of the step, because the draw of 30 comes first and
    // has to fail before the 50 is made.
    SeedForDraw(50, 1, true, 1);
    LogDraws();
    MoveBlackKnight();
    EXPECT_EQ(draws, (Draws{"RandomOf( 30 )", "RandomOf( 50 )"}));
    EXPECT_EQ(k.base.action, action::bkdefend);
    // A knife delay of 0 is what lets the very next step throw.
    EXPECT_EQ(knight::TimerD(k), 0);

    LogDraws();
    MoveBlackKnight();
    EXPECT_EQ(k.base.action, action::bkthrowknife) << "the first knife in the next step";
    ASSERT_NE(k.attached, nullptr);
    EXPECT_EQ(k.attached->base.action, action::orbshine);
    // The log holds the call's source text, so this string must match it to the space; respelling
    // the call breaks the test even if the range stays the same.
    const std::string delay = "RandomRange( GameSecs(2), GameSecs(4) )";
    EXPECT_EQ(draws, (Draws{"RandomOf( 100 )", delay, "RandomOf( 100 )", delay}))
        << "the shake check's draw and new cool-down, the walk draw and the next knife's delay";
    // The pointer is kept because the throw clears the knight's own link and hands the glint to
    // the knife.
    SpriteVT* glint = k.attached;
    for (int step = 0; step < 40 && k.base.action == action::bkthrowknife; step++) AnimateBlackKnight();
    EXPECT_EQ(k.base.action, action::bkdefend);
    EXPECT_EQ(k.attached, nullptr);
    EXPECT_EQ(BOSSPOW[99].base.action, action::bkknife);
    EXPECT_EQ(BOSSPOW[99].speedH, 20);
    EXPECT_EQ(BOSSPOW[99].attached, glint) << "the glint goes with the knife";
}

// The glint on his hand twinkles once and gives its special slot back.
TEST_F(KnightOnFoot, TheGlintOfHisKnifeTwinklesOnceAndEnds) {
    SpriteVT& k = Knight(action::bkwalk, 320);
    k.speedH = 0;
    knight::TimerE(k) = 5;  // no shake yet
    PutHero(430, 480);      // level with him, beyond his reach
    SeedForDraw(50, 1, true, 1);
    // The first step raises the guard and the second starts the knife, which brings the glint.
    MoveBlackKnight();
    ASSERT_EQ(k.base.action, action::bkdefend);
    MoveBlackKnight();
    ASSERT_EQ(k.base.action, action::bkthrowknife);
    ASSERT_NE(k.attached, nullptr);
    const SpriteVT& glint = *k.attached;
    // The loop runs the specials' pass alone. The knight stands still meanwhile, so the glint must
    // end by its own animation and not through the throw.
    int steps = 0;
    while (glint.base.on && steps < 100) AnimateSpecials(), steps++;
    EXPECT_FALSE(glint.base.on) << "a glint that never ends holds its special slot for good";
    EXPECT_EQ(steps, 12);
}

TEST_F(KnightOnFoot, ThreeFireballsToTheHeadForceAShakeUnlessTheHeroIsDownOrStunned) {
    struct Case {
        int8_t heroAlive, heroStunned;
        bool shakes;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}}) {
        SpriteVT& k = Knight(action::bkwalk, 320);
        knight::TimerG(k) = 3;
        // The ordinary cool-down is still far from over, so a shake here can come only from the
        // count of 3 in TimerG.
        knight::TimerE(k) = 20;
        PutHero(40, 200);  // far away
        HERO.byteP = c.heroAlive;
        HERO.stunned = c.heroStunned;
        LogDraws();
        EXPECT_EQ(BK_CheckShake(), c.shakes);
        EXPECT_EQ(k.base.action == action::bkshake, c.shakes);
        EXPECT_EQ(draws.size(), c.shakes ? 2u : 0u) << "the draw is made only for a hero who can be hit";
        if (c.shakes) {
            EXPECT_EQ(knight::TimerB(k), 7);
        }
    }
    // PutHero does not touch this flag, and the last case leaves it set. That case also leaves the
    // hero alive, so byteP needs no reset.
    HERO.stunned = 0;
}

TEST_F(KnightOnFoot, AStoneKnightShakesHisLastTwentyStepsAndLungesWhenTheStoneWearsOff) {
    uint16_t stone[1] = {};
    stoneTABLE = stone;
    SpriteVT& k = Knight(action::bkwalk, 320);
    ASSERT_TRUE(HitEnemy_Stone(k, nullptr));
    // Ninety steps of stone remain. After 70 of them 20 are left and the shaking begins; after 89
    // he is still stone, and the ninetieth frees him.
    knight::TimerD(k) = 90;
    for (int step = 1; step <= 70; step++) MoveBlackKnight();
    EXPECT_EQ(knight::TimerD(k), 20);
    EXPECT_EQ(knight::TimerG(k), 20);
    for (int step = 71; step < 90; step++) MoveBlackKnight();
    EXPECT_TRUE(IsStoned(k));
    MoveBlackKnight();
    EXPECT_FALSE(IsStoned(k));
    EXPECT_EQ(knight::Alive(k), 1);
    EXPECT_EQ(k.base.action, action::bklunge);
    // The table is a local array, so the global pointer must be dropped before the array goes out
    // of scope.
    stoneTABLE = nullptr;
}

TEST_F(KnightOnFoot, BatsComeOnlyWhileTheHeroIsFarOffHisLevelOffRopesAndNoGargoyleIsAbout) {
    SpriteVT& k = Knight(action::bkwalk, 320);
    (void)k;
    // The hero's feet are exactly 128 pixels above the floor, the nearest height that still counts
    // as far; with 127 the delay stands still.
    PutHero(320, 480 - 128);
    levelEXTRA.batDelay = 5;
    BK_CheckBats();
    EXPECT_EQ(levelEXTRA.batDelay, 4);

    PutBoss(2, action::gargflap);
    BK_CheckBats();
    EXPECT_EQ(levelEXTRA.batDelay, 4) << "a gargoyle overhead holds the count";
    EmptyBosses();

    PutHero(320, 480 - 127);
    BK_CheckBats();
    EXPECT_EQ(levelEXTRA.batDelay, 4) << "the hero is near his level";

    PutHero(320, 480 - 128);
    levelEXTRA.batDelay = 0;
    LogDraws();
    BK_CheckBats();
    // A bat that comes may draw more, so just the first two draws are fixed, and the size is
    // checked before they are indexed.
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0], "RandomOf( 4 )");
    EXPECT_EQ(draws[1], "RandomOf( 3 )");
    EXPECT_EQ(levelEXTRA.batDelay, 15) << "whether or not a bat came";
}

}  // namespace

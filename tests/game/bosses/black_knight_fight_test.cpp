// The black knight seated: his health and its clamp, the octant toward the
// hero, the placement on his throne, the opening story and the cycle of
// drinking and throwing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "black_knight_in_play.h"
#include "game/bosses/boss_kinds.h"

namespace {

// Drives the knight on his throne through one global sprite, which the fixture sets up and clears
// around each test. Health goes in through BK_Health, while the octant, story and drinking cycle
// advance one AnimateBlackKnight call at a time, so a state is read back after a known number of
// calls. The placement test alone goes through PlaceBlackKnight; the others seat or stand him with
// Knight(), which resets him and marks him alive with full health.
class KnightSeated : public BlackKnightInPlay {};

TEST_F(KnightSeated, HealthStaysWithinZeroToAHundredAndOnlyANonFireballHitAtZeroDefeatsHim) {
    struct Case {
        int8_t health, delta, mode, after;
        bool defeated;
    };
    // The sum is clamped before it is stored: 95 + 10 gives 100 and 3 - 10 gives 0. Both mode 1
    // rows reach 0 and leave him undefeated, while with mode 5 the same floor ends him, whether he
    // started at 0 or at 4.
    const Case cases[] = {
        {6, -6, 1, 0, false},  {0, -5, 5, 0, true},     {95, 10, 5, 100, false},
        {3, -10, 1, 0, false}, {50, -11, 5, 39, false}, {4, -9, 5, 0, true},
    };
    for (const Case& c : cases) {
        SpriteVT& k = Knight(action::bkwalk, 320);
        k.health = c.health;
        BK_Health(c.delta, c.mode);
        EXPECT_EQ(k.health, c.after) << int(c.health) << " " << int(c.delta);
        EXPECT_EQ(k.base.action == action::bklaugh, c.defeated) << int(c.health) << " " << int(c.delta);
    }
}

TEST_F(KnightSeated, TheOctantPointsAtTheHeroWhileHeSitsAndIsFrozenWhileHeJumps) {
    // Points are given as v, then h. From his centre at h 320, v 448, the first hero is 100 pixels
    // to the right, octant 0, and the next 100 right and 100 down, octant 1, so the numbers run
    // clockwise on the screen.
    const std::pair<Point, int> cases[] = {
        {{448, 420}, 0}, {{548, 420}, 1}, {{548, 320}, 2}, {{548, 220}, 3},
        {{448, 220}, 4}, {{348, 220}, 5}, {{348, 320}, 6}, {{348, 420}, 7},
    };
    SpriteVT& k = Knight(action::bksit, 320);  // real rectangle centred on (320, 448)
    knight::StepTime(k) = 9;
    for (const auto& [at, octant] : cases) {
        // PutHero takes the bottom of a 16-pixel-high hero, so 8 is added to bring his centre to
        // the wanted v.
        PutHero(at.h, int16_t(at.v + 8));
        AnimateBlackKnight();
        EXPECT_EQ(knight::Octant(k), octant) << at.h << ", " << at.v;
    }
    StartAction(k, action::bkjump);
    // The hero is now 128 pixels to the right and 28 above the seat's centre, nearer to octant 0's
    // direction than to 7's. The 7 expected below is what the last seated case left.
    PutHero(448, 428);
    AnimateBlackKnight();
    EXPECT_EQ(knight::Octant(k), 7);
}

TEST_F(KnightSeated, PlacedOnHisThroneHeLocksTheInputsUntilHisStoryAnyInputEndsIt) {
    const int32_t cell = 14 * 32 + 8;  // the throne's cell: (256, 448) to (288, 480)
    // The fixture marks the story as already told, so it is cleared here to let the placement lock
    // the inputs and the first step start the story.
    bkStartStory = 0;
    // A non-zero delay makes the reset to 0 by the placement visible.
    levelEXTRA.batDelay = 9;
    PlaceBlackKnight(cell);
    SpriteVT& k = BKNIGHT;
    EXPECT_TRUE(k.base.on);
    EXPECT_EQ(k.base.action, action::bksit);
    EXPECT_EQ(k.base.rect, (Rect{416, 274, 480, 306})) << "18 pixels right, standing on the cell's bottom";
    EXPECT_EQ(k.health, 100);
    EXPECT_EQ(knight::TimerB(k), 15);
    EXPECT_EQ(knight::Alive(k), 1);
    EXPECT_EQ(k.longA, cell);
    EXPECT_TRUE(k.parts[0].on && k.parts[1].on);
    EXPECT_EQ(k.parts[0].actionCount, 45);
    EXPECT_EQ(k.parts[1].actionCount, 15);
    EXPECT_EQ(LIFT[15].base.action, action::bkthroneTop);
    EXPECT_EQ(levelEXTRA.batDelay, 0);
    EXPECT_EQ(inputsLOCK, 1);

    AnimateBlackKnight();
    EXPECT_EQ(bkStartStory, 1);
    EXPECT_EQ(storyMODE, 1);
    EXPECT_EQ(inputsLOCK, 0);
    EXPECT_EQ(k.base.action, action::bksit) << "he waits on his seat while the story runs";
    AnimateBlackKnight();
    EXPECT_EQ(storyMODE, 1);
    heroINPUT.jump = 1;
    AnimateBlackKnight();
    // The press is cleared before the next step, so what follows does not depend on a jump still
    // held.
    heroINPUT.Clear(1);
    EXPECT_EQ(storyMODE, 0);
    AnimateBlackKnight();
    EXPECT_EQ(k.base.action, action::bkreach);
}

TEST_F(KnightSeated, HeDrinksThenThrowsOneMugTowardTheHeroAndSitsThirtySteps) {
    SpriteVT& k = Knight(action::bksit, 320);
    PutHero(600, 480);  // to his right
    // The log starts with the present state and grows on a change of action or frame, so held
    // frames collapse into one entry.
    std::vector<std::pair<int, int>> seen{{k.base.action, k.base.step}};
    int steps = 0;
    // The counter also rises on the check that ends the loop, so the 21 expected below stands for
    // twenty calls. The limit of 40 stops a knight who never returns to his seat.
    while (steps++ < 40 && !(k.base.action == action::bksit && knight::StepTime(k) == 30)) {
        AnimateBlackKnight();
        if (seen.back() != std::pair<int, int>{k.base.action, k.base.step})
            seen.emplace_back(k.base.action, k.base.step);
    }
    const std::vector<std::pair<int, int>> cycle{
        {action::bksit, 0},        {action::bkreach, 0}, {action::bkreach, 1}, {action::bkdrink, 0},
        {action::bkdrink, 1},      {action::bkdrink, 2}, {action::bkdrink, 1}, {action::bkdrink, 0},
        {action::bkreach, 1},      {action::bkthrowright, 0}, {action::bksit, 0},
    };
    EXPECT_EQ(seen, cycle);
    EXPECT_EQ(steps, 21) << "two steps a frame, the throw held for two";
    int mugs = 0;
    for (uint32_t i = 0; i < MUG.Size(); i++) mugs += MUG[i].base.on;
    EXPECT_EQ(mugs, 1);
    // Slot 3 gets the first mug. The hero is 280 pixels to the right and 24 below the knight's
    // centre, which is octant 0, hence a level flight at 16.
    EXPECT_EQ(MUG[3].speedH, 16);
    EXPECT_EQ(knight::MugInHand(k), 0);
}

}  // namespace

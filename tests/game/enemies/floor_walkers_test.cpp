// Rats and grubs on the floor: ropes passed and climbed, no random turns on
// Novice, starting to fall off a marked ledge, leaving by an exit, the
// grub's crawl by its frame widths, and the game-over rats.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/enemies/pests/death_rats.h"
#include "game/enemies/pests/pest_driver.h"
#include "game/herofile/hero_file.h"
#include "pest_room_fixture.h"
#include "support/random_draw_log.h"

namespace {

// Walks rats and grubs through a small painted room and checks where ropes, walls, ledges, exits
// and frame widths take them. Each test first paints or stamps the cells it needs, then puts a
// pest in a chosen slot and steps until a state is reached or a set number of steps has passed.
// The fixture lays a second floor under the one from PestRoom, so that a rat going down a rope has
// somewhere to land. The game-over rats are driven by MoveDeathRats instead of Step.
class FloorWalkers : public PestRoom {
protected:
    // Cells are 32 pixels high, so row 15 begins at 15 x 32 = 480.
    static constexpr int16_t kLowFloorTop = 480;  // row 15

    void SetUp() override {
        PestRoom::SetUp();
        for (int16_t c = 0; c < 30; c++) Paint(c, 15, 3, kFloor);
    }
    // Steps the pests until `done` holds; false when it never does.
    template <class Done>
    static bool StepUntil(Done done, int limit = 400) {
        // Steps before it tests, so a condition that already holds at the call is seen only after
        // one more step.
        for (int i = 0; i < limit; i++) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    // Speed is twice the facing, so the two agree in sign and the rat walks 2 pixels a step the
    // way it looks.
    static SpriteVT& Rat(int16_t h, int8_t facing) {
        return PutPest(35, pest::kRat, action::ratwalk, h, kFloorTop, facing, 2 * facing);
    }
};

TEST_F(FloorWalkers, ARatWithTwoRopesToGoPassesTheFirstAndClimbsDownTheSecond) {
    RopeThroughFloor(8, 2);
    RopeThroughFloor(12, 2);
    SpriteVT& rat = Rat(150, 1);
    // The count falls by one at each rope passed, and at 1 the rat takes the next: the rope in
    // column 8 brings it from 2 to 1, the one in column 12 is climbed.
    pest::RopeChoice(rat) = 2;  // rope choice
    ASSERT_TRUE(StepUntil([&] { return rat.base.action == action::ratfall; }));
    EXPECT_EQ(pest::RopeChoice(rat), 1);
    // Column 12 covers 384 to 415, so the centre tells which rope was taken.
    EXPECT_GE(CentreH(rat.base.rect), 12 * 32) << "down the second rope, not the first";
    EXPECT_LT(CentreH(rat.base.rect), 13 * 32);
    EXPECT_EQ(rat.speedV, 10);
    // It slides to the rope's end, falls, lands below and walks on.
    const int16_t ropeX = CentreH(rat.base.rect);
    ASSERT_TRUE(StepUntil([&] { return rat.base.action == action::ratwalk; }));
    EXPECT_EQ(rat.base.rect.bottom, kLowFloorTop);
    EXPECT_EQ(pest::RopeChoice(rat), 0) << "it takes ropes by chance now";
    EXPECT_NEAR(CentreH(rat.base.rect), ropeX, 4);
    EXPECT_EQ(rat.speedH, 2) << "walking on the way it went";
}

TEST_F(FloorWalkers, OnlyAboveNoviceDoesARatTurnAwayFromAWall) {
    // Walls in columns 2 and 17 pen the rat between 96 and 544, so it is still in play after 1000
    // steps.
    Paint(2, 11, 3, 255);
    Paint(17, 11, 3, 255);
    for (int8_t skill : {0, 1}) {
        heroFILE.skill = skill;
        SpriteVT& rat = Rat(300, 1);
        int randomTurns = 0;
        for (int i = 0; i < 1000; i++) {
            const int8_t facing = rat.facing;
            Step();
            const int16_t x = CentreH(rat.base.rect);
            // Turns with the centre within 24 pixels of a wall, below 120 or above 520, are put
            // down to the wall and not counted as random.
            const bool byWall = x < 3 * 32 + 24 || x > 17 * 32 - 24;
            if (rat.facing != facing && !byWall) randomTurns++;
        }
        ASSERT_EQ(rat.base.on, 1);
        if (skill == 0) {
            EXPECT_EQ(randomTurns, 0);
        } else {
            EXPECT_GT(randomTurns, 0);
        }
    }
}

TEST_F(FloorWalkers, ARatStartsToFallOffALedgeOnlyWhereItIsMarked) {
    for (int16_t c = 10; c < 30; c++) Paint(c, 12, 3, 0);  // the upper floor ends at 320
    Paint(2, 11, 3, 255);                                  // and a wall closes its other end
    for (bool marked : {false, true}) {
        // Column 9 is the last floor cell before the gap. Stamping 0 clears the mark, so the two
        // passes differ in nothing else.
        Stamp(9, 12, marked ? pest::kDropStamp : 0);
        SpriteVT& rat = Rat(200, 1);
        int16_t before = 0;
        // The long limit lets the unmarked rat meet the edge again and again, so that not falling
        // means something. Until the fall the test keeps saving the centre, which leaves the
        // position of the last walking step in before.
        const bool fell = StepUntil(
            [&] {
                if (rat.base.action == action::ratfall) return true;
                before = CentreH(rat.base.rect);
                return false;
            },
            1500);
        ASSERT_EQ(fell, marked);
        if (!marked) continue;
        EXPECT_EQ(rat.base.step, 1);
        EXPECT_EQ(CentreH(rat.base.rect) - before, 4) << "it drops 4 pixels ahead";
        EXPECT_EQ(pest::Exiting(rat), 0) << "exiting ends with the fall";
        EXPECT_EQ(pest::FreeFall(rat), 1) << "its first falling step has no floor test";
        const Rect start = rat.base.rect;
        Step();
        EXPECT_EQ(rat.base.rect.top - start.top, 4) << "falls its speed, untested";
    }
}

TEST_F(FloorWalkers, AnExitLetsARatWalkOutOfTheAreaInsteadOfTurningAtTheLevelSide) {
    // The view is 640 wide, so at 320 its right edge is 960, the end of column 29. The exit stamp
    // in column 28 lies between the rat and that side.
    mainLEVEL.SetXY(320, 0);  // the view at the level's right side
    for (bool exit : {false, true}) {
        Stamp(28, 11, exit ? pest::kExitStamp : 0);
        SpriteVT& rat = Rat(800, 1);
        pest::RopeChoice(rat) = 1;  // no random turns
        // long2 holds the cell the rat came from and long3 the piece to put back there when it
        // leaves.
        rat.long2 = Cell(3, 3);
        rat.long3 = 257;
        // Cleared first, so a 257 found there later can only have come from the rat leaving.
        Stamp(3, 3, 0);
        const bool left = StepUntil([&] { return rat.base.on == 0; }, 300);
        EXPECT_EQ(left, exit);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(3, 3)) == 257, exit) << "its stamp back at its origin";
    }
}

TEST_F(FloorWalkers, AGrubKeepsItsFrontWhileStretchingAndItsBackWhileGathering) {
    // Frames 0 to 3 narrow from 24 to 12 with the right edge held, which draws the left edge up by
    // 12. Going back to frame 0 the left edge is held and the width returns, which pushes the
    // right edge 12 ahead.
    Widths(action::grub, {24, 20, 16, 12});
    SpriteVT& grub = PutPest(35, pest::kGrub, action::grub, 300, kFloorTop, 1);
    grub.animDir = 1;
    pest::RopeChoice(grub) = 1;
    // Steps 1, 2, 3 keep the right edge; 2, 1, 0 keep the left.
    const int16_t right = grub.base.rect.right;
    for (int i = 0; i < 3; i++) {
        Step();
        EXPECT_EQ(grub.base.rect.right, right) << i;
    }
    EXPECT_EQ(grub.animDir, -1);
    const int16_t left = grub.base.rect.left;
    for (int i = 0; i < 3; i++) {
        Step();
        EXPECT_EQ(grub.base.rect.left, left) << i;
    }
    EXPECT_EQ(grub.base.step, 0);
    EXPECT_EQ(grub.base.rect.right, right + 12) << "one stretch and gather moves it on by 24 - 12";
}

TEST_F(FloorWalkers, AFallingGrubLandsCrawling) {
    SpriteVT& grub = PutPest(35, pest::kGrub, action::grubfall, 300, 300, 1);
    ASSERT_TRUE(StepUntil([&] { return grub.base.action == action::grub; }, 50));
    EXPECT_EQ(grub.base.rect.bottom, kFloorTop);
    EXPECT_EQ(grub.speedV, 0);
    // Landing can come on any frame. On frame 3, the last, the crawl has to run backward; on the
    // others it runs forward.
    EXPECT_EQ(grub.animDir, grub.base.step == 3 ? -1 : 1);
}

TEST_F(FloorWalkers, GameOverRatsPaceAboutTheHeroThroughWalls) {
    HERO.base.rect = Rect{352, 400, 384, 432};  // centre 416
    Paint(16, 11, 3, 255);                       // a wall in their way changes nothing
    // The two rats stand on either side of the limit: at 97 pixels from the hero the rat must turn
    // back at once, while the one at 96 is still within range.
    SpriteVT& away = PutPest(35, pest::kRat, action::ratwalk, 416 + 97, kFloorTop, 1, 2);
    SpriteVT& near = PutPest(34, pest::kRat, action::ratwalk, 416 + 96, kFloorTop, 1, 2);
    RandomDrawLog log;
    MoveDeathRats();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(away.facing, -1) << "turned back toward the hero";
    EXPECT_EQ(away.speedH, -2);
    for (int i = 0; i < 500; i++) {
        MoveDeathRats();
        // The bound is 96 plus two steps of 2, since a rat passes the limit before it turns.
        EXPECT_LE(std::abs(CentreH(near.base.rect) - 416), 96 + 2 + 2) << i;
    }
}

}  // namespace

// The pest pool's shared services: the slot a new pest takes, the bounds
// that switch pests off and give their stamps back, exits, the turn-back,
// bomb walls, and the driver's tail (cooldown, white birds, stoned pests).
#include <gtest/gtest.h>

#include "engine/levels/level.h"
#include "platform/toolkit/rects.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/pests/pest_driver.h"
#include "game/enemies/pests/pest_spawners.h"
#include "game/objects/splash.h"
#include "pest_room_fixture.h"

namespace {

using PestPool = PestRoom;

// Slots are searched from the top: with 35 and 34 taken, the rat lands in 33. When no slot is free
// the spawners return false and leave pestNum at -1, so a caller must check the result before
// using pestNum as an index.
TEST_F(PestPool, ANewPestTakesTheHighestFreeSlotAndAFullPoolChangesNoPest) {
    PEST[35].base.on = PEST[34].base.on = 1;
    ASSERT_TRUE(NewRat(100, kFloorTop, -1, 1, pest::kRat));
    EXPECT_EQ(pestNum, 33);
    EXPECT_EQ(pest::Kind(PEST[33]), pest::kRat);

    // Kind 99 marks every slot, so a spawner that wrote into a pest already in play would show up
    // in the last loop.
    for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = 1, pest::Kind(PEST[i]) = 99;
    EXPECT_FALSE(NewRat(100, kFloorTop, -1, 1, pest::kRat));
    EXPECT_FALSE(NewSnake(100, kFloorTop, -1, 1));
    EXPECT_FALSE(NewGrub(100, kFloorTop, -1, 1));
    EXPECT_FALSE(NewSpider(100, 100));
    EXPECT_EQ(pestNum, -1);
    for (uint32_t i = 0; i < PEST.Size(); i++) EXPECT_EQ(pest::Kind(PEST[i]), 99) << i;
}

TEST_F(PestPool, BoundsSwitchOffALivePestOutsideTheAreaAndGiveItsStampBack) {
    // The outer action rectangle reaches 704 across and 536 down.
    struct Case {
        const char* what;
        int16_t h;
        int16_t action;
        int8_t alive;
        int32_t cell;
        bool off;
        bool restored;
    } cases[] = {
        {"inside", 600, action::ratwalk, 1, Cell(3, 3), false, false},
        {"outside, stamped", 800, action::ratwalk, 1, Cell(3, 3), true, true},
        {"outside, no cell", 800, action::ratwalk, 1, -1, true, false},
        {"outside, cell beyond the level", 800, action::ratwalk, 1, 30 * 20, true, false},
        {"a bottle outside", 800, action::bottle, 1, Cell(3, 3), false, false},
        {"a killed pest outside", 800, action::ratwalk, 0, Cell(3, 3), false, false},
    };
    for (const Case& c : cases) {
        // The cell is cleared before each case, so a 257 found there afterwards can only be the
        // stamp the pest carried.
        Stamp(3, 3, 0);
        SpriteVT& p = PutPest(20, pest::kRat, c.action, c.h, kFloorTop, 1);
        pest::Alive(p) = c.alive;
        // long2 is the cell the pest has stamped and long3 the piece to put back there. A cell of
        // -1 or one past the level's end must not be written, though the pest is still switched
        // off.
        p.long2 = c.cell;
        p.long3 = 257;
        CheckPestBounds();
        EXPECT_EQ(p.base.on == 0, c.off) << c.what;
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(3, 3)) == 257, c.restored) << c.what;
    }
}

TEST_F(PestPool, AnExitCountsWithinSevenPixelsOfItsCellCentre) {
    // Column 10 starts at 320, so its centre is 320 + 16 = 336. Row 11 ends at the floor top, 384,
    // which puts a standing pest inside it.
    Stamp(10, 11, pest::kExitStamp);  // the cell's centre is at 336
    for (int16_t off : {-8, -7, 0, 7, 8}) {
        SpriteVT& p = PutPest(35, pest::kRat, action::ratwalk, int16_t(336 + off), kFloorTop, 1);
        EXPECT_EQ(CheckPestExit(&p), off > -8 && off < 8) << off;
    }
    // Set once, it stays set.
    SpriteVT& p = PutPest(35, pest::kRat, action::ratwalk, 336, kFloorTop, 1);
    ASSERT_TRUE(CheckPestExit(&p));
    // The pest's centre is now at 436, well outside the exit cell, so the second true comes from
    // what the pest remembers and not from where it is.
    OffsetRect(&p.base.rect, 100, 0);
    EXPECT_TRUE(CheckPestExit(&p));
    // A medusa's snake takes a cell at the level's side for an exit.
    uint16_t* const saved = medusaTABLE;
    uint16_t medusa[1] = {};
    // A medusa's snake is known by its lookup pointing at medusaTABLE. The table is a local array
    // here, so the global must get its old pointer back before the test returns.
    medusaTABLE = medusa;
    SpriteVT& snake = PutPest(34, pest::kSnake, action::snake, 16, kFloorTop, -1);
    snake.lookup = medusaTABLE;
    EXPECT_TRUE(CheckPestExit(&snake));
    medusaTABLE = saved;
}

// PestReverse takes no argument and works on the pest pestNum names, which PutPest has just set.
// The cooldown is set to 30 and not added to, so two turns in a row still leave 30.
TEST_F(PestPool, TurningBackTwiceRestoresTheWalkAndKeepsTheCooldown) {
    SpriteVT& p = PutPest(35, pest::kRat, action::ratwalk, 200, kFloorTop, 1, 2);
    PestReverse();
    EXPECT_EQ(p.facing, -1);
    EXPECT_EQ(p.base.flipH, 1);
    EXPECT_EQ(p.speedH, -2);
    PestReverse();
    EXPECT_EQ(p.facing, 1);
    EXPECT_EQ(p.base.flipH, 0);
    EXPECT_EQ(p.speedH, 2);
    EXPECT_EQ(pest::TurnCooldown(p), 30);
}

TEST_F(PestPool, ABombWallHalfAheadIsFoundNearerFirstWithItsPartToDraw) {
    // Points 8 and 16 pixels ahead of the centre, 4 above the bottom (row
    // 9): from 212 facing right they lie in columns 6 and 7.
    struct Case {
        int16_t h;
        int8_t facing;
        uint16_t near, far;
        bool found;
        // Parts are 12 pixels wide and start 2 pixels into the cell for a left half, 18 for a
        // right half. Column 6 starts at 192, so its right half is 210 to 222; column 7 starts at
        // 224, giving 226 to 238 and 242 to 254.
        Rect part;
    } cases[] = {
        {212, 1, 1409, 1408, true, {288, 210, 320, 222}},  // the nearer, a right half
        {212, 1, 0, 2176, true, {288, 226, 320, 238}},     // the farther, a left half
        {236, -1, 2177, 0, true, {288, 242, 320, 254}},    // facing left
        {212, 1, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        // Both cells are emptied first, since a wall left by the case before would be found in
        // place of this one's.
        mainLEVEL.SetPiece(4, Cell(6, 9), 0);
        mainLEVEL.SetPiece(4, Cell(7, 9), 0);
        SpriteVT& p = PutPest(35, pest::kRat, action::ratwalk, c.h, 310, c.facing);
        // Facing right from 212 the near point is 220, in column 6, and the far one 228, in column
        // 7. Facing left from 236 the same two points swap roles.
        const int32_t nearCell = mainLEVEL.GetPieceNumber(int16_t(c.h + 8 * c.facing), 306);
        const int32_t farCell = mainLEVEL.GetPieceNumber(int16_t(c.h + 16 * c.facing), 306);
        if (c.far) mainLEVEL.SetPiece(4, farCell, c.far);
        if (c.near) mainLEVEL.SetPiece(4, nearCell, c.near);
        EXPECT_EQ(CheckBombWalls(&p), c.found) << c.h;
        if (c.found) {
            const Rect part = pest::HideRect(p);
            EXPECT_EQ(part.top, c.part.top) << c.h;
            EXPECT_EQ(part.left, c.part.left) << c.h;
            EXPECT_EQ(part.bottom, c.part.bottom) << c.h;
            EXPECT_EQ(part.right, c.part.right) << c.h;
        }
    }
}

TEST_F(PestPool, AWhiteBirdKeepsAThirdOfTheScroll) {
    for (int16_t scroll : {10, -10}) {
        // The scroll is the difference between two positions, so the first call fixes a known
        // start and the second makes the move.
        mainLEVEL.SetXY(100, 0);
        mainLEVEL.SetXY(int16_t(100 + scroll), 0);
        SpriteVT& bird = PutPest(35, pest::kBird, action::whitebird, 300, 200, 1);
        const int16_t left = bird.base.rect.left;
        Step();
        // Integer division cuts towards zero, so 10 gives 3 and -10 gives -3: the bird shifts
        // equally far either way.
        EXPECT_EQ(bird.base.rect.left - left, scroll / 3) << scroll;
    }
}

// One step covers both halves: the near pest's cooldown goes from 5 to 4, while the far one, at
// 900 and so past the 704 limit, is switched off. Being stone stops neither.
TEST_F(PestPool, AStonedPestCountsItsCooldownAndMeetsTheBoundsButIsNotAnimated) {
    uint16_t* const saved = stoneTABLE;
    uint16_t stone[1] = {};
    stoneTABLE = stone;
    SpriteVT& far = PutPest(35, pest::kRat, action::ratwalk, 900, kFloorTop, 1);
    far.lookup = stoneTABLE;
    SpriteVT& near = PutPest(34, pest::kRat, action::splat, 300, kFloorTop, 1);
    near.lookup = stoneTABLE;
    pest::TurnCooldown(near) = 5;
    Step();
    EXPECT_EQ(pest::TurnCooldown(near), 4);
    EXPECT_EQ(far.base.on, 0) << "bounds still apply";
    // Noted after the step, so the comparison covers the AnimatePests call alone.
    const int8_t step = near.base.step;
    AnimatePests();
    EXPECT_EQ(near.base.step, step);
    stoneTABLE = saved;
}

}  // namespace

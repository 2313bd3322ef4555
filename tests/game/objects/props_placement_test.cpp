// The props a room's stamps place: storm clouds by the clock, flags by the
// extras' cursor, wall clocks, trophies and their index, and the treasure,
// which keeps its piece while the item pool is full.
#include <gtest/gtest.h>

#include "game/bosses/black_knight/throne.h"
#include "game/core/game_state.h"
#include "game/objects/furnishing_fixture.h"
#include "game/objects/item_roles.h"
#include "game/objects/props.h"

namespace {

// Calls the placers of single props, or PlaceObjects for a whole room, and checks the sprite slot
// taken, its position and the piece left in the level. The pools fill from the highest free slot
// down, so a test names its slots in the order of its calls: TRAP[31], then 30, then 29. The
// placers for treasure, clocks and armour return false when nothing was placed. State such as the
// clock, the extras' cursor or a full pool is set by hand just before the call that reads it.
TEST_F(Furnishing, StormCloudsHideByDayUntilAQuarterPastSix) {
    const Rect cell = mainLEVEL.GetPieceRect(Cell(6, 5));
    gameTIME.hour = 18;
    gameTIME.minute = 14;
    PlaceCloud(cell);
    const SpriteVT& day = CLOUD[1];
    EXPECT_EQ(day.base.rect.top, -16);
    EXPECT_EQ(day.color.alpha, 0);
    // Multiplied by the facing, the speed reads as forward speed, so the check holds whichever way
    // the cloud was sent.
    EXPECT_EQ(day.speedH * day.facing, 4);
    gameTIME.minute = 15;
    PlaceCloud(cell);
    const SpriteVT& night = CLOUD[0];
    EXPECT_EQ(night.base.rect.top, 0);
    EXPECT_NE(night.color.alpha, 0);
    EXPECT_EQ(night.speedH * night.facing, 3);
}

TEST_F(Furnishing, FlagsStartByTheParityOfTheExtrasCursor) {
    mainLEVEL.SetPiece(3, Cell(4, 4), 5007);
    extraNum = 6;
    PlaceFlag(mainLEVEL.GetPieceRect(Cell(4, 4)), Cell(4, 4));
    PlaceFlag(mainLEVEL.GetPieceRect(Cell(8, 4)), Cell(8, 4));
    EXPECT_EQ(TRAP[31].base.step, 0);
    EXPECT_EQ(TRAP[30].base.step, 0) << "no extra searched between them";
    EXPECT_EQ(TRAP[31].base.rect.left, 144 - 8 - 23) << "on the long pole";
    EXPECT_EQ(TRAP[31].base.rect.top, 144 - 8 + 1);
    // The cursor of -1 counts as odd, so this flag starts at step 5, where the even 6 gave step 0.
    extraNum = -1;
    PlaceFlag(mainLEVEL.GetPieceRect(Cell(12, 4)), Cell(12, 4));
    EXPECT_EQ(TRAP[29].base.step, 5);
}

TEST_F(Furnishing, TrophiesCountTheStandsFromTheEndOfTheLevel) {
    // One painted cell supplies the solid piece, which is then copied along the whole of row 19.
    // That floor's top, 19 * 32 = 608, is where the trophies come to rest.
    Paint(0, 19, 3, 200, 0, 32, 0, 32);
    for (int16_t column = 0; column < 30; column++)
        mainLEVEL.SetPiece(3, Cell(column, 19), mainLEVEL.GetPiece(3, Cell(0, 19)));
    mainLEVEL.SetPiece(2, Cell(20, 18), 17869);
    mainLEVEL.SetPiece(2, Cell(12, 18), 17869);
    Stamp(12, 18, 10);  // its own stand and the later one
    Stamp(25, 18, 10);  // no stand at or after it
    PlaceObjects();
    const ItemVT& first = ITEM[31];  // the later cell, placed first
    const ItemVT& second = ITEM[30];
    // The index is the number of stands from the stamp's cell to the end of the level, less one:
    // none after column 25 gives -1, and those at columns 12 and 20 give 1.
    EXPECT_EQ(first.shortG, -1);
    EXPECT_EQ(second.shortG, 1);
    EXPECT_EQ(second.base.rect.bottom, 19 * 32) << "on the floor";
}

TEST_F(Furnishing, ATreasureWaitsForAnItemSlotBeforeLeavingTheLayer) {
    for (uint32_t i = 0; i < ITEM.Size(); i++) ITEM[i].base.on = 1;
    mainLEVEL.SetPiece(4, Cell(7, 7), 3925);
    EXPECT_FALSE(PlaceTreasure(Cell(7, 7)));
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(7, 7)), 3925) << "the treasure is kept";
    // With slot 3 the only free one, the treasure must land there, and only now may its piece
    // leave the layer.
    ITEM[3].base.on = 0;
    EXPECT_TRUE(PlaceTreasure(Cell(7, 7)));
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(7, 7)), 0);
    EXPECT_EQ(ITEM[3].byteJ, -1);
    EXPECT_EQ(ITEM[3].longA, Cell(7, 7));
}

TEST_F(Furnishing, AWallClockStandsWithoutAMoveToDraw) {
    ASSERT_TRUE(PlaceClock(Cell(3, 4)));
    const SpriteVT& clock = EXTRA[31];
    EXPECT_EQ(clock.longA, Cell(3, 4));
    EXPECT_EQ(clock.moveDelta, Point{});
    for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].base.on = 1;
    EXPECT_FALSE(PlaceClock(Cell(3, 4)));
}

TEST_F(Furnishing, ArmourRestsOnTheThroneOrGoesWhenHeld) {
    heroFILE.armor[1] = 1;
    Stamp(4, 4, 8611);
    EXPECT_FALSE(PlaceArmor(Cell(4, 4), 1));
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(4, 4)), 0) << "the hero holds it: the marker goes";
    heroFILE.armor[1] = 0;

    CHAND.active = 0;
    SheetsHold("Black Knight's Throne");
    // The throne has to stand before the armour is placed, since the armour's height is taken from
    // the throne's bounds.
    PlaceThrone(mainLEVEL.GetPieceRect(Cell(10, 6)), Cell(10, 6));
    ASSERT_TRUE(PlaceArmor(Cell(10, 5), 2));
    const ItemVT& gauntlets = ITEM[31];
    const Rect throne = CHAND.GetBounds();
    EXPECT_EQ(gauntlets.base.step, 2);
    EXPECT_EQ(item::Option(gauntlets), 1) << "held up by the throne";
    EXPECT_EQ(gauntlets.base.rect.top, throne.top + (throne.bottom - throne.top) / 2 + 8 - 8);
    // CHAND is a global, so the throne is put away here, or a later test would find it still
    // active.
    CHAND.active = 0;
}

}  // namespace

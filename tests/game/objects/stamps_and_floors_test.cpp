// Offset and switch-channel stamps, the floor and ceiling fitters, sprites
// leaving the range rectangle, and the row-safe piece writer, on a level
// whose mask values are painted cell by cell.
#include "game/objects/stamps.h"

#include <gtest/gtest.h>

#include "game/core/pools.h"
#include "game/levels/level_extra_utilities.h"
#include "game/level_in_play.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/marked_roles.h"
#include "game/objects/range_check.h"

namespace {

// 30 x 20 cells (960 x 640 pixels); the view at the top left.
class StampsAndFloors : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(30, 20);
    }
    // Cells count along the rows of 30, so Cell(1, 2) is 2 * 30 + 1 = 61, the origin cell the
    // range test writes as a plain number, and 600 is the first number past the level.
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    void Stamp(int16_t column, int16_t row, uint16_t piece) { mainLEVEL.SetPiece(8, Cell(column, row), piece); }
};

TEST_F(StampsAndFloors, OffsetStampsChainUpwardAndAddUp) {
    // dh and dv are the summed shift in pixels, negative for left and up. With -1 the search
    // starts one row above the object and climbs while it finds offset stamps: from row 10 it
    // reads 3090 in row 9 (16 up), then 2832 in row 8 (8 left). A climb from row 2 stops before
    // row 0, so only the 20 of 2577 counts, while an object in row 1 does read row 0.
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, uint16_t>> column5;  // row, stamp
        int16_t row;
        int16_t dh, dv;
        bool applied;
    } cases[] = {
        {"16 up, then 8 left above it", {{9, 3090}, {8, 2832}}, 10, -8, -16, true},
        {"a non-stamp between ends the chain", {{9, 3090}, {8, 7}, {7, 2832}}, 10, 0, -16, true},
        {"32 up above 4 down: 28 up", {{9, 2579}, {8, 3346}}, 10, 0, -28, true},
        {"a top-row object looks below", {{1, 3347}}, 0, 0, 32, true},
        {"the same stamp above row 1", {{0, 3347}}, 1, 0, 32, true},
        {"a chain reaching the top row ends there", {{1, 2577}, {0, 3089}}, 2, 20, 0, true},
        {"no stamp", {}, 10, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the column so that no stamp of the case before can lengthen this chain.
        for (int16_t r = 0; r < 20; r++) Stamp(5, r, 0);
        for (auto [row, stamp] : c.column5) Stamp(5, row, stamp);
        Rect rect{100, 100, 132, 132};
        EXPECT_EQ(CheckOffsetStamp(Cell(5, c.row), -1, &rect), c.applied);
        EXPECT_EQ(rect, (Rect{int16_t(100 + c.dv), int16_t(100 + c.dh), int16_t(132 + c.dv), int16_t(132 + c.dh)}));
    }
    Rect rect{};
    EXPECT_FALSE(CheckOffsetStamp(Cell(5, 19), 1, &rect)) << "below the last row is outside the level";
}

TEST_F(StampsAndFloors, SwitchChannelStamps) {
    // The channel rises with the stamp, 1805 giving 4 and 1810 giving 9, while 1811 gives 0. A
    // look below the last row gives 0 as well.
    Stamp(3, 1, 1805);
    EXPECT_EQ(CheckSwitchActionStamp(Cell(3, 0), -1), 4) << "top row looks below";
    Stamp(3, 1, 1810);
    EXPECT_EQ(CheckSwitchActionStamp(Cell(3, 0), -1), 9);
    Stamp(3, 1, 1811);
    EXPECT_EQ(CheckSwitchActionStamp(Cell(3, 0), -1), 0);
    EXPECT_EQ(CheckSwitchActionStamp(Cell(3, 19), 1), 0);
}

TEST_F(StampsAndFloors, SpritesSettleOnTheFloorAndComeBackFromABottomlessShaft) {
    // Row 12 starts at 12 * 32 = 384 and the floor ends at x 319, so a sprite at 64 has it below
    // and one at 500 has none.
    for (int16_t c = 0; c < 10; c++) Paint(c, 12, 3, 250);  // floor top at 384
    SpriteVT sprite;
    struct Case {
        const char* what;
        int16_t left, top;
        bool fits;
        int16_t bottom;
    } cases[] = {
        {"drops onto the floor", 64, 100, true, 384},
        {"rises from 5 pixels inside", 64, 373, true, 384},
        {"bottomless shaft: back where it was", 500, 100, false, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sprite.Reset();
        sprite.base.rect = Rect{c.top, c.left, int16_t(c.top + 16), int16_t(c.left + 16)};
        EXPECT_EQ(AdjustSpriteToFloor(&sprite, 0, 0), c.fits);
        EXPECT_EQ(sprite.base.rect.bottom, c.fits ? c.bottom : c.top + 16);
    }
    // This uses the rectangle the last case left, 500 to 516 across with its bottom at 116, so the
    // bottomless case must stay last in the table.
    sprite.base.action = 0;
    EXPECT_EQ(GetSpriteFloorPoint(&sprite, 6), (Point{116, 508})) << "no action: the bottom centre";
}

TEST_F(StampsAndFloors, RectanglesFitToFloorsWaterAndCeilings) {
    // Each column is 32 pixels wide: the solid floor spans x 0 to 127, the water 128 to 159 and
    // the ceiling 160 to 191. The ceiling fills 10 pixel rows from the top of row 3, 96 to 105.
    for (int16_t c = 0; c < 4; c++) Paint(c, 12, 3, 250);
    Paint(4, 12, 3, 6);  // water in column 4
    Paint(5, 3, 3, 250, 0, 10);  // a ceiling with its lowest solid row at 105

    Rect rect{100, 40, 132, 72};
    EXPECT_TRUE(AdjustRectToFloor(&rect, 0, 140));
    EXPECT_EQ(rect.bottom, 384);
    // Nothing lies below x 500: the plain fitter reports failure and gives the rectangle back
    // unchanged, while the water fitter takes the same rectangle down to 20 * 32 = 640.
    rect = Rect{100, 500, 132, 532};
    EXPECT_FALSE(AdjustRectToFloor(&rect, 0, 140));
    EXPECT_EQ(rect, (Rect{100, 500, 132, 532}));

    rect = Rect{100, 136, 132, 168};
    AdjustRectToFloor_Water(&rect, 0, 140);
    EXPECT_EQ(rect.bottom, 384) << "stops at the water surface";
    rect = Rect{100, 500, 132, 532};
    AdjustRectToFloor_Water(&rect, 0, 140);
    EXPECT_EQ(rect.bottom, 640) << "ends at the level's bottom";

    SpriteVT sprite;
    sprite.Reset();
    sprite.base.rect = Rect{300, 164, 316, 180};
    AdjustSpriteToCeiling(&sprite, 0, 140);
    EXPECT_EQ(sprite.base.rect.top, 105);
}

TEST_F(StampsAndFloors, ASpriteLeavingTheRangePutsItsMarkerBackOnlyWhenOnAliveAndFromACell) {
    // Two decisions are kept apart: on and alive together switch the sprite off, and the marker is
    // written only if the origin cell also lies in the level. With cell -1 or 600 the sprite goes
    // without leaving a marker, and a sprite that is not alive stays on.
    struct Case {
        const char* what;
        uint8_t on, alive;
        int32_t originCell;
        bool written, stillOn;
    } cases[] = {
        {"on and alive", 1, 1, 61, true, false},
        {"no origin cell", 1, 1, -1, false, false},
        {"an origin past the level", 1, 1, 600, false, false},
        {"not alive", 1, 0, 61, false, true},
        {"off", 0, 1, 61, false, false},
    };
    SpriteVT sprite;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stamp(1, 2, 0);
        sprite.Reset();
        sprite.base.rect = Rect{600, 900, 616, 916};  // far outside the range
        sprite.base.on = c.on;
        sprite.byteP = c.alive;
        marked::OriginCell(sprite) = c.originCell;
        marked::OriginPiece(sprite) = 0x10105;  // the low 16 bits are the piece
        CheckSpriteBounds(&sprite);
        EXPECT_EQ(mainLEVEL.GetPiece(8, 61), c.written ? 0x0105 : 0);
        EXPECT_EQ(sprite.base.on, c.stillOn);
    }
    sprite.base.rect = Rect{100, 100, 116, 116};
    sprite.base.on = sprite.byteP = 1;
    CheckSpriteBounds(&sprite);
    EXPECT_TRUE(sprite.base.on) << "inside the range nothing happens";
}

TEST_F(StampsAndFloors, TheRowSafeWriterKeepsOffsetsInTheRowAndTargetsInTheLevel) {
    // An offset must keep the column inside the row even when the sum is a valid cell: Cell(29, 4)
    // plus 1 is 150, the start of row 5, and is refused. dy moves by whole rows, so only the
    // level's top and bottom can stop it.
    struct Case {
        const char* what;
        int32_t cell;
        int16_t dx, dy;
        int32_t target;  // -1: nothing written
    } cases[] = {
        {"plain", Cell(4, 4), 1, 1, Cell(5, 5)},
        {"dx crosses the row's end", Cell(29, 4), 1, 0, -1},
        {"negative dx from column 0 of row 0", 0, -1, 0, -1},
        {"dy alone never crosses a row test", Cell(4, 4), 0, -3, Cell(4, 1)},
        {"a target above the level", Cell(4, 1), 0, -2, -1},
        {"a target below the level", Cell(4, 19), 0, 1, -1},
        {"a start outside", 600, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) mainLEVEL.SetPiece(5, cell, 0);
        SetPiece_Safe(5, c.cell, c.dx, c.dy, 77, 1);
        int32_t written = -1;
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
            if (mainLEVEL.GetPiece(5, cell) == 77) written = cell;
        EXPECT_EQ(written, c.target);
        EXPECT_EQ(SetPiece_Safe_(&mainLEVEL, 5, c.cell, c.dx, c.dy, 78), c.target >= 0);
    }
}

TEST_F(StampsAndFloors, ReplaceStampsSwitchesMutantsAndGeneratorsOffAndPutsTheirMarkersBack) {
    MUTANT[7].Reset();
    MUTANT[7].base.on = 1;
    marked::OriginCell(MUTANT[7]) = Cell(2, 2);
    marked::OriginPiece(MUTANT[7]) = 267;
    MUTANT[3].Reset();
    MUTANT[3].base.on = 1;  // no origin cell: switched off only
    GENER[0].Reset();
    GENER[0].active = 1;
    // For a generator genLong3 is the cell to restore and genLong4 the piece, the pair that
    // OriginCell and OriginPiece give for a mutant.
    GENER[0].genLong3 = Cell(3, 3);
    GENER[0].genLong4 = 265;
    ReplaceStamps();
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(2, 2)), 267);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(3, 3)), 265);
    EXPECT_FALSE(MUTANT[7].base.on || MUTANT[3].base.on || GENER[0].active);
    EXPECT_EQ(mutantNum, -1);
    EXPECT_EQ(generNum, -1);
}

}  // namespace

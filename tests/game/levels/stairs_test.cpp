// Stairs: the step writer's combinations, styles and forbidden cells, and a
// staircase built down from a landing to the floor below.
#include "game/levels/stairs.h"

#include <gtest/gtest.h>

#include "game/core/globals.h"
#include "game/level_in_play.h"
#include "game/levels/piece_hash.h"

namespace {

class Stairs : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 15);
        SetupPieceHash();
    }
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    uint16_t At(int16_t column, int16_t row) const { return mainLEVEL.GetPiece(4, Cell(column, row)); }
};

TEST_F(Stairs, AStepCombinesWithThePieceThereInItsStyleAndSkipsForbiddenCells) {
    const struct {
        const char* what;
        uint16_t there, stamp, piece;
        int8_t style, dirH;
        int32_t customBase;
        uint16_t written;
    } kCases[] = {
        {"an empty cell", 0, 0, 124, 0, 1, 0, 124},
        {"over a landing: the combined piece", 635, 0, 124, 0, 1, 0, 126},
        {"no rule: the step itself", 636, 0, 124, 0, 1, 0, 124},
        {"second style: offset 8 off and back on", 635 + 8, 0, 124, 1, 1, 0, 126 + 8},
        {"second style, empty", 0, 0, 380, 1, 1, 0, 388},
        {"own pieces going right", 0, 0, 125, -1, 1, 0x3000, 0x3001},
        {"own pieces going left", 0, 0, 122, -1, -1, 0x3100, 0x3100 - 1},
        {"a cell stamped 3343 keeps its piece", 77, 3343, 124, 0, 1, 0, 77},
    };
    for (const auto& c : kCases) {
        mainLEVEL.SetPiece(4, Cell(3, 3), c.there);
        mainLEVEL.SetPiece(8, Cell(3, 3), c.stamp);
        SetPiece_Stairs(&mainLEVEL, Cell(3, 3), c.piece, c.style, c.dirH, c.customBase);
        EXPECT_EQ(At(3, 3), c.written) << c.what;
    }
    SetPiece_Stairs(&mainLEVEL, mainLEVEL.NumPieces(), 124, 0, 1, 0);  // outside: nothing, no fault
}

TEST_F(Stairs, FlightsGoDownTwoRowsOverThreeColumnsFromTheUpperFloorToTheLowerOne) {
    // Platforms: the upper floor ends at column 4 (row 4), the lower floor
    // is row 9. The stamp lies above the upper floor's last cell.
    for (int16_t column = 0; column <= 4; column++) Paint(column, 4, 3, 140, 0, 8);
    for (int16_t column = 0; column < 20; column++) Paint(column, 9, 3, 140, 0, 8);
    BuildStairs(&mainLEVEL, &levelEXTRA, Cell(4, 1), 1, 0, 0);
    // Rows 4 to 9, columns 4 to 11.
    const uint16_t kExpected[6][8] = {
        {124, 125, 0, 0, 0, 0, 0, 0},     {380, 381, 382, 383, 0, 0, 0, 0}, {0, 0, 638, 124, 125, 0, 0, 0},
        {0, 0, 0, 380, 381, 382, 383, 0}, {0, 0, 0, 0, 0, 638, 124, 125},   {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (int16_t row = 4; row <= 9; row++)
        for (int16_t column = 4; column <= 11; column++)
            EXPECT_EQ(At(column, row), kExpected[row - 4][column - 4]) << column << ", " << row;
    EXPECT_EQ(At(12, 8), 0);
}

}  // namespace

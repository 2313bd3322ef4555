// Walls and ladders built from their stamps on a level whose floors are
// painted cell by cell: a floor across row 10 (its top 8 pixels) and a
// ceiling of solid cells in row 2.
#include <gtest/gtest.h>

#include "engine/data/plist_tag.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/levels/ladders.h"
#include "game/levels/walls.h"

namespace {

class Structures : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 15);
        for (int16_t column = 0; column < 20; column++) Paint(column, 10, 3, 140, 0, 8);
    }
    void TearDown() override {
        heroFILE.skill = 0;
        levelEXTRA.wallBits.ManualInit(0);
        MainLevelInPlay::TearDown();
    }
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    uint16_t At(int16_t column, int16_t row) const { return mainLEVEL.GetPiece(4, Cell(column, row)); }
    void Clear() {
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) mainLEVEL.SetPiece(4, cell, 0);
    }
};

TEST_F(Structures, WallsByStampSkillAndFloorHeight) {
    const struct {
        uint16_t stamp;
        int8_t skill;
        uint16_t top, bottom;  // in rows 8 and 9, on the floor of row 10
    } kCases[] = {
        {274, 0, 1152, 1408}, {530, 0, 1413, 1669}, {530, 2, 1152, 1408}, {786, 2, 1413, 1669},
        {786, 3, 1152, 1408}, {18, 3, 1413, 1669},  {1042, 0, 896, 896},
    };
    for (const auto& c : kCases) {
        Clear();
        heroFILE.skill = c.skill;
        // The stamp three rows above the floor: the wall drops onto it.
        BuildWall(&mainLEVEL, c.stamp, Cell(5, 6), c.stamp == 1042);
        EXPECT_EQ(At(5, 8), c.top) << c.stamp << " at skill " << int(c.skill);
        EXPECT_EQ(At(5, 9), c.bottom) << c.stamp << " at skill " << int(c.skill);
        EXPECT_EQ(At(5, 6), 0);
    }

    Clear();
    BuildWall(&mainLEVEL, 275, Cell(5, 9), 0);
    EXPECT_EQ(At(5, 8), 1153);
    EXPECT_EQ(At(6, 8), 1154);
    EXPECT_EQ(At(5, 9), 1409);
    EXPECT_EQ(At(6, 9), 1410);

    // Blasted in this visit: open.
    Clear();
    levelEXTRA.wallBits.ManualInit(uint32_t(mainLEVEL.NumPieces()));
    levelEXTRA.wallBits[uint32_t(Cell(5, 9))] = 1;
    BuildWall(&mainLEVEL, 274, Cell(5, 9), 0);
    EXPECT_EQ(At(5, 9), 1669);
}

TEST_F(Structures, ACappedWallHasNoTopAndALowOneIsThreeTall) {
    Paint(5, 8, 3, 255);  // solid where the top piece would go
    BuildWall(&mainLEVEL, 274, Cell(5, 9), 0);
    EXPECT_EQ(At(5, 8), 0);
    EXPECT_EQ(At(5, 9), 1408);

    // A floor 16 pixels down in its cell: the wall stands a row lower.
    Paint(12, 11, 3, 140, 16, 24);
    Paint(12, 10, 3, 0);
    BuildWall(&mainLEVEL, 275, Cell(12, 9), 0);
    EXPECT_EQ(At(12, 9), 1665);
    EXPECT_EQ(At(13, 9), 1666);
    EXPECT_EQ(At(12, 10), 1921);
    EXPECT_EQ(At(13, 10), 1410) << "not 1922";
    EXPECT_EQ(At(12, 11), 2177);
    EXPECT_EQ(At(13, 11), 2178);
}

TEST_F(Structures, AStampWithNoFloorBelowBuildsNothing) {
    Paint(3, 10, 3, 0);
    BuildWall(&mainLEVEL, 274, Cell(3, 4), 0);
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
        ASSERT_EQ(mainLEVEL.GetPiece(4, cell), 0) << cell;
}

TEST_F(Structures, ALadderRunsFromItsHeadDownToItsFootKeepingPiecesItCrosses) {
    // The upper floor in row 4 (cells 5 and 6); the lower floor in row 10.
    Paint(5, 4, 3, 140, 0, 8);
    mainLEVEL.SetPiece(4, Cell(5, 6), 777);
    BuildLadder(&mainLEVEL, 2816, Cell(5, 1));
    EXPECT_EQ(At(5, 3), 2936) << "the head on the cell standing on the upper floor";
    EXPECT_EQ(At(5, 4), 3192);
    EXPECT_EQ(At(5, 5), 3448);
    EXPECT_EQ(At(5, 6), 777) << "kept; the sequence goes on";
    EXPECT_EQ(At(5, 7), 3192);
    EXPECT_EQ(At(5, 8), 3448);
    EXPECT_EQ(At(5, 9), 3704) << "the shaft ends above the floor";
    EXPECT_EQ(At(5, 10), 0);

    // The alternate double ladder starts on the cell that holds the floor.
    Clear();
    Paint(8, 4, 3, 140, 0, 8);
    BuildLadder(&mainLEVEL, 2819, Cell(7, 1));
    EXPECT_EQ(At(7, 3), 0) << "no head";
    EXPECT_EQ(At(7, 4), 3192 + 1 + 6);
    EXPECT_EQ(At(8, 4), 3192 + 2 + 6);
    EXPECT_EQ(At(7, 7), 3192 + 1 + 6) << "rows 4 to 9 repeat three segments";
    EXPECT_EQ(At(8, 9), 3704 + 2 + 6);
}

}  // namespace

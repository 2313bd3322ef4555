// Building a room's structures from its stamps: stoppers by their option,
// skill variants of pieces, and the leaf and grub columns.
#include "game/levels/level_objects.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/plist_tag.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/levels/lift_stoppers.h"

namespace {

class LevelObjects : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 15);
        ClearStoppers();
    }
    void TearDown() override {
        ClearStoppers();
        heroFILE.skill = 0;
        MainLevelInPlay::TearDown();
    }
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    void Put(int16_t column, int16_t row, int8_t layer, uint16_t piece) {
        mainLEVEL.SetPiece(layer, Cell(column, row), piece);
    }
    uint16_t At(int16_t column, int16_t row, int8_t layer) const {
        return mainLEVEL.GetPiece(layer, Cell(column, row));
    }
    void Build() { BuildLevelObjects(&mainLEVEL, &levelEXTRA); }
};

TEST_F(LevelObjects, StopperStampsMakeStoppersUnlessTheirSkillDisablesThem) {
    Put(3, 2, 8, 2312);
    Put(6, 2, 8, 2824);
    Put(9, 2, 8, 2313);
    CellParams(Cell(6, 2))
        ->NewDictionary("Stopper")
        ->NewDictionary("Beginner")
        ->NewBoolean("Enabled", 0);
    Build();
    ASSERT_EQ(stopLIST.Size(), 2u);
    EXPECT_EQ(stopLIST.FirstItem()->rightRect.left, 9 * 32 + 16) << "the last cell first";
    Build();
    EXPECT_EQ(stopLIST.Size(), 2u) << "a new build clears the old stoppers";
}

TEST_F(LevelObjects, SkillVariantsChangePiecesFromTheirSkillOn) {
    struct Case {
        uint16_t stamp;
        uint16_t layer3;
        int8_t skill;
        uint16_t wantLayer3, wantLayer6, wantStamp;
    } kCases[] = {
        {15480, 77, 0, 0, 2424, 15480}, {15736, 77, 1, 77, 0, 15736},    {15736, 77, 2, 0, 2424, 15736},
        {15997, 77, 2, 77, 0, 15997},   {15997, 77, 3, 0, 2682, 15997},  {16249, 77, 2, 286, 0, 16249},
        {16253, 41, 2, 553, 0, 16253},  {16254, 1069, 3, 554, 0, 16254}, {16256, 77, 2, 0, 0, 2827},
        {16257, 77, 1, 77, 0, 16257},   {16512, 77, 2, 77, 0, 16512},    {16513, 77, 3, 0, 0, 2828},
        {16255, 77, 3, 77, 0, 16255},
    };
    for (const Case& c : kCases) {
        Put(4, 4, 3, c.layer3);
        Put(4, 4, 6, 0);
        Put(4, 4, 8, c.stamp);
        heroFILE.skill = c.skill;
        Build();
        EXPECT_EQ(At(4, 4, 3), c.wantLayer3) << c.stamp << " at skill " << int(c.skill);
        EXPECT_EQ(At(4, 4, 6), c.wantLayer6) << c.stamp << " at skill " << int(c.skill);
        EXPECT_EQ(At(4, 4, 8), c.wantStamp) << c.stamp << " at skill " << int(c.skill);
    }
}

TEST_F(LevelObjects, AColumnStampFillsItsShaftDownToTheFirstFloorAndStopsAtItsOwnStamp) {
    Paint(5, 9, 3, 255);
    Put(5, 2, 8, 1549);
    Paint(8, 7, 3, 1);  // stairs end the column too
    Put(8, 1, 8, 1548);
    Put(8, 5, 8, 1548);  // a stamp of its own further down: the fill stops above it
    Build();
    for (int16_t row = 2; row <= 8; row++) EXPECT_EQ(At(5, row, 8), 1549) << row;
    EXPECT_EQ(At(5, 9, 8), 0) << "the floor's cell";
    for (int16_t row = 1; row <= 6; row++) EXPECT_EQ(At(8, row, 8), 1548) << row;
    EXPECT_EQ(At(8, 7, 8), 0);
}

}  // namespace

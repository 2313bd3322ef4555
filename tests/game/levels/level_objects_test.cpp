// Building a room's structures from its stamps: stoppers by their option,
// skill variants of pieces, the leaf and grub columns, exits, random doors
// and crows, pictures and patterns, door locks and the hero's progress.
#include "game/levels/level_objects.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/app/random.h"
#include "engine/data/plist_tag.h"
#include "engine/text/strings.h"
#include "game/core/exit_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/levels/lift_stoppers.h"
#include "support/scratch_folder.h"

namespace {

// The custom-levels folder record set to a path (made when not empty) for
// the test, and put back after it.
class KeptCustomLevelsFolder {
public:
    explicit KeptCustomLevelsFolder(const std::string& path) : kept(levelsFOLD) {
        if (!path.empty()) mkdir(path.c_str(), 0700);
        levelsFOLD = FileClass();
        levelsFOLD.ref.path = path;
    }
    ~KeptCustomLevelsFolder() { levelsFOLD = kept; }

private:
    const FileClass kept;
};

class LevelObjects : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 15);
        ClearStoppers();
        // A new hero's file, not that of a program started earlier in the
        // process (his skill picks the row of trophies the rooms read).
        heroFILE = HeroFile();
    }
    void TearDown() override {
        ClearStoppers();
        heroFILE = HeroFile();
        gameTIME = Time{};
        mainLEVEL.builtIn = 0;
        levelNAME[0] = 0;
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
    // The laboratory with two portals.
    void PutLaboratoryPortals() {
        mainLEVEL.builtIn = 1;
        CToPStr("Laboratory", levelNAME);
        Put(3, 5, 2, 18125);   // portal 1
        Put(10, 5, 2, 18125);  // portal 0: the last cell's
    }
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

TEST_F(LevelObjects, SideExitsGrowOverTheirStampsAndReachPastTheRoomsEdge) {
    for (int16_t row : {5, 6, 7}) Put(0, row, 8, 2048);
    for (int16_t column = 0; column < 20; column++) Paint(column, 8, 3, 255);
    Put(19, 4, 8, 2049);
    CellParams(Cell(19, 4))->NewDictionary("Exit Options")->NewBoolean("Secret Exit", 1);
    Put(10, 2, 8, 2057);
    leftEXIT.secret = 1;
    Build();
    EXPECT_EQ(leftEXIT.rect.top, 5 * 32) << "three stacked stamps make one exit";
    EXPECT_EQ(leftEXIT.rect.left, -16);
    EXPECT_EQ(leftEXIT.rect.right, 32);
    EXPECT_EQ(leftEXIT.rect.bottom, 8 * 32) << "fitted to the floor";
    EXPECT_EQ(leftEXIT.secret, 0) << "a new build forgets the old flags";
    EXPECT_EQ(rightEXIT.rect.right, 20 * 32 + 16);
    EXPECT_EQ(rightEXIT.secret, 1);
    EXPECT_EQ(chopRightEXIT, (Rect{64, 320, 96, 352})) << "a chopper exit is neither fitted nor widened";
    EXPECT_EQ(left2EXIT.rect, (Rect{-1000, -1016, -1000, -1000})) << "no stamp: no exit, widened all the same";
    EXPECT_EQ(chopLeftEXIT, (Rect{-1000, -1000, -1000, -1000}));
}

TEST_F(LevelObjects, RandomDoorsCountTheirHighestChoiceAndDrawTheOneThatOpens) {
    Build();
    EXPECT_EQ(levelEXTRA.randCount, 0);
    EXPECT_EQ(levelEXTRA.randChoice, 0);
    Put(3, 3, 8, 2060);
    Put(9, 3, 8, 2058);
    bool seen[3] = {};
    for (uint32_t seed = 1; seed < 40; seed++) {
        randomSEED = seed * 7919;
        Build();
        EXPECT_EQ(levelEXTRA.randCount, 3);
        ASSERT_LT(levelEXTRA.randChoice, 3);
        seen[levelEXTRA.randChoice] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(LevelObjects, CrowsStayWhenTheirDrawReachesTheSkillsShare) {
    constexpr int32_t kShare[] = {80, 50, 40, 30};
    for (int8_t skill = 0; skill < 4; skill++) {
        for (int16_t column = 0; column < 20; column++) Put(column, 1, 8, 1547);
        heroFILE.skill = skill;
        randomSEED = 12345;
        int32_t draws[20];
        for (int32_t& draw : draws) draw = int32_t(RandomOf(100));  // cells from the last
        randomSEED = 12345;
        Build();
        for (int16_t column = 0; column < 20; column++)
            EXPECT_EQ(At(column, 1, 8), draws[19 - column] < kShare[skill] ? 0 : 1547)
                << "column " << column << " at skill " << int(skill);
    }
}

TEST_F(LevelObjects, FramesGetOneOfEightPicturesAndMarkersFollowTheirDiagonal) {
    Put(4, 4, 6, 17231);  // a frame's top left over its bottom
    Put(4, 5, 6, 17229);
    Put(12, 4, 6, 17228);  // a frame's top right: the picture starts one column left
    Put(12, 5, 6, 17743);
    Put(15, 4, 6, 17487);  // no frame bottom below: no picture
    Build();
    for (int16_t column : {4, 11}) {
        const uint16_t topLeft = At(column, 4, 7);
        ASSERT_GE(topLeft, 17468) << column;
        ASSERT_LE(topLeft, 17482) << column;
        EXPECT_EQ(topLeft % 2, 0) << column;
        EXPECT_EQ(At(column + 1, 4, 7), topLeft + 1);
        EXPECT_EQ(At(column, 5, 7), topLeft + 256);
        EXPECT_EQ(At(column + 1, 5, 7), topLeft + 257);
    }
    EXPECT_EQ(At(15, 4, 7), 0);
    // Markers by their diagonal: u = (row + cell mod 20) mod 20,
    // w = (row - cell mod 20 + 19) mod 20, here for rows 4 and 5 of width 20.
    struct Case {
        int16_t column, row;
        uint16_t want;
    } kCases[] = {{4, 4, 16188 + 8}, {4, 5, 15695 - 0}, {12, 4, 16719 - 11}, {12, 5, 17980 + 17}, {15, 4, 16444 + 19}};
    for (const Case& c : kCases) EXPECT_EQ(At(c.column, c.row, 6), c.want) << c.column << "," << c.row;
}

TEST_F(LevelObjects, DoorLocksDrawByTheirDoorsPieceMergedWithTheWallEdges) {
    // An exit area in cells (4..5, 2..3); the lock stamp right of it; the
    // door's piece 8 pixels left of the area, in cell (3, 2).
    for (int16_t c : {4, 5})
        for (int16_t r : {2, 3}) Paint(c, r, 2, 8);
    Put(6, 2, 8, 2886);
    struct Case {
        uint16_t door;
        std::vector<std::pair<Point, uint16_t>> want;  // cell (v = row, h = column)
    } kCases[] = {
        {3145, {{{3, 3}, 3465}, {{3, 4}, 3466}, {{3, 5}, 3467}, {{4, 3}, 3721}, {{4, 4}, 3722}, {{4, 5}, 3723}}},
        {3142,
         {{{3, 2}, 2952}, {{3, 3}, 2953}, {{3, 4}, 2954}, {{3, 5}, 2440}, {{4, 3}, 3209}, {{4, 4}, 3210},
          {{4, 5}, 2696}}},
        {3141, {}},
    };
    for (const Case& c : kCases) {
        for (int16_t column = 0; column < 8; column++)
            for (int16_t row = 3; row <= 4; row++) Put(column, row, 4, 0);
        Put(5, 3, 4, 276);  // a wall edge: the lock's corner pieces merge with it
        Put(5, 4, 4, 276);
        Put(3, 2, 3, c.door);
        Build();
        int32_t drawn = 0;
        for (int16_t column = 0; column < 8; column++)
            for (int16_t row = 3; row <= 4; row++) drawn += At(column, row, 4) != 0 && At(column, row, 4) != 276;
        EXPECT_EQ(drawn, int32_t(c.want.size())) << c.door;
        for (const auto& [where, piece] : c.want) EXPECT_EQ(At(where.h, where.v, 4), piece) << c.door;
    }
}

TEST_F(LevelObjects, GatesOpenWithFiveQuestOrbsAndAtTheMoonsHour) {
    auto storeOrbs = [](int32_t count) {
        heroFILE = HeroFile();
        for (int32_t n = 0; n < count; n++) {
            CToPStr("RU3 Levels", heroFILE.orbs[n].file);
            CToPStr("Somewhere", heroFILE.orbs[n].room);
        }
    };
    struct Case {
        int32_t orbs;
        Time clock;
        uint8_t moonFlag;
        bool questOpen, moonOpen;
    } kCases[] = {
        {5, {0, 14, 59}, 0, true, true},
        {4, {0, 15, 0}, 0, false, false},
        {0, {12, 0, 0}, 1, false, true},
    };
    for (const Case& c : kCases) {
        Put(3, 3, 3, 168);
        Put(4, 3, 3, 169);
        for (int16_t row = 4; row <= 7; row++) Put(3, row, 3, 170);
        Put(10, 3, 3, 5852);
        storeOrbs(c.orbs);
        heroFILE.vtShieldOpen = c.moonFlag;
        gameTIME = c.clock;
        Build();
        EXPECT_EQ(At(3, 3, 3), c.questOpen ? 1448 : 168) << c.orbs;
        if (c.questOpen) {
            EXPECT_EQ(At(4, 3, 3), 1449);
            EXPECT_EQ(At(3, 4, 3), 1704);
            EXPECT_EQ(At(4, 4, 3), 1705);
            for (int16_t row = 5; row <= 7; row++) EXPECT_EQ(At(3, row, 3), 0) << row;
        }
        EXPECT_EQ(At(10, 3, 3), c.moonOpen ? 5856 : 5852) << int(c.clock.hour) << ":" << int(c.clock.minute);
    }
}

TEST_F(LevelObjects, OrbHoldersShowTheOrbsTakenFromAndPlacedInTheRoom) {
    mainLEVEL.builtIn = 1;
    CToPStr("Ante Room ll", levelNAME);
    Put(2, 5, 4, 8096);  // a holder of this room
    Put(2, 4, 4, 7777);
    Put(6, 5, 4, 8352);  // the first pedestal, empty
    Put(9, 5, 4, 8353);  // the second, empty and two wide
    CToPStr("RU3 Levels", heroFILE.orbs[HeroFile::kFirstExtraOrbSlot].file);  // an orb taken from here
    CToPStr("Ante Room ll", heroFILE.orbs[HeroFile::kFirstExtraOrbSlot].room);
    CToPStr("RU3 Levels", heroFILE.orbs[1].file);  // quest orb 1 placed
    CToPStr("Hall", heroFILE.orbs[1].room);
    Build();
    EXPECT_EQ(At(2, 5, 4), 8352) << "taken: the holder shows empty";
    EXPECT_EQ(At(2, 4, 4), 0);
    // Pedestals count in cell order: the emptied holder is pedestal 0, which
    // quest orb 0 does not fill; 8352 at column 6 is pedestal 1.
    EXPECT_EQ(At(2, 5, 4), 8352);
    EXPECT_EQ(At(6, 5, 4), 8096);
    EXPECT_EQ(At(6, 4, 4), 7840);
    EXPECT_EQ(At(9, 5, 4), 8353) << "quest orb 2 is not stored";
}

TEST_F(LevelObjects, RestartsPutBackTheBrokenBoardsAndTheColdFireplace) {
    Put(3, 5, 3, 1867);
    Put(10, 5, 4, 8038);
    UnbuildLevelObjects(&mainLEVEL);
    EXPECT_EQ(At(3, 4, 3), 0) << "nothing broken yet";
    EXPECT_EQ(At(10, 4, 4), 0);
    heroFILE.vtShieldOpen = 1;
    heroFILE.witchCaveOpen = 1;
    Put(11, 5, 4, 99);
    Put(12, 5, 4, 99);
    UnbuildLevelObjects(&mainLEVEL);
    const uint16_t above[] = {1099, 1100, 1101}, row[] = {1355, 1356, 1357};
    for (int16_t k = 0; k < 3; k++) {
        EXPECT_EQ(At(3 + k, 4, 3), above[k]);
        EXPECT_EQ(At(3 + k, 5, 3), row[k]);
    }
    EXPECT_EQ(At(10, 4, 4), 8809);
    EXPECT_EQ(At(10, 5, 4), 9065);
    EXPECT_EQ(At(11, 5, 4), 0);
    EXPECT_EQ(At(12, 5, 4), 0);
}

TEST_F(LevelObjects, TheHeroBackFromACustomSetStartsBesideItsPortalCountedFromTheEnd) {
    const KeptCustomLevelsFolder custom(ScratchPath("empty custom levels"));
    PutLaboratoryPortals();
    Put(1, 1, 8, 3603);  // the room's own start
    heroFILE.customSlot = 1;
    CToPStr("Gone", heroFILE.customLevels[0]);  // its set is not in the custom-levels folder
    heroFILE.trophy[0][0] = 1;
    Build();
    EXPECT_EQ(At(1, 1, 8), 0);
    EXPECT_EQ(At(4, 5, 8), 3603);
    EXPECT_EQ(At(4, 4, 8), 3088);
    EXPECT_EQ(At(4, 3, 8), 3344);
    EXPECT_EQ(heroFILE.customLevels[0][0], 0);
    EXPECT_EQ(heroFILE.trophy[0][0], 0);
    EXPECT_EQ(At(10, 4, 8), 0) << "no trophy for a set that is gone";
    EXPECT_EQ(heroFILE.customSlot, -1) << "back in a built-in room";
}

// While the custom-levels folder cannot be used (its record is empty),
// nothing tells which sets are gone: the hero keeps his set and its trophy.
TEST_F(LevelObjects, WithoutACustomLevelsFolderTheHeroKeepsHisSetsAndTrophies) {
    const KeptCustomLevelsFolder custom("");
    PutLaboratoryPortals();
    CToPStr("Mine", heroFILE.customLevels[0]);
    heroFILE.trophy[0][0] = 1;
    Build();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(heroFILE.customLevels[0]) + 1, heroFILE.customLevels[0][0]),
              "Mine");
    EXPECT_EQ(heroFILE.trophy[0][0], 1);
    EXPECT_NE(At(10, 4, 8), 0) << "its trophy stands above its portal";
}

}  // namespace

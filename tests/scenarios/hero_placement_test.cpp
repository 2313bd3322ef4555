// Where a room puts the arriving hero, on the sample castle's rooms with
// stamps laid for each case: the exit matching the one he left by (lined
// up, else the first naming the room left; a chopper exit through its side
// slot), a random door that counts only while its number is current, the
// flying start, stairs entered from below, a slide after a fall and the
// teleport's arrival.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/hero_placement.h"
#include "game/levels/mask_pixels.h"
#include "support/game_harness.h"
#include "support/random_draw_log.h"

namespace {

constexpr int16_t kCell = 32;
constexpr uint16_t kLeftExit = 2048, kRightExit = 2049, kUpExit = 2050, kDownExit = 2051, kChopperRight = 2057;

class HeroPlacement : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }
    void TearDown() override {
        heroFILE.exitLevel[0] = 0;
        heroFILE.exitStamp = 0;
        levelEXTRA.randChoice = levelEXTRA.randCount = 0;
    }

    void Enter(const char* room) { game.OpenLevel(room); }
    static int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * mainLEVEL.sizeX + column; }
    static void Stamp(int16_t column, int16_t row, uint16_t stamp) { mainLEVEL.SetPiece(8, Cell(column, row), stamp); }
    static void NameExit(Array<Name31>& exits, uint32_t slot, const char* room) {
        if (exits.Size() <= slot) exits.Resize(slot + 1, 0);
        CToPStr(room, exits[slot].text);
    }
    // The hero left the room by the exit stamp at the cell (its index taken
    // in this room's grid, as the game takes it) for this room.
    static void CameFrom(const char* room, int16_t exitStamp, int32_t exitCell) {
        CToPStr(room, heroFILE.heroInfo.prevLevel);
        CToPStr("this room", heroFILE.exitLevel);
        heroFILE.exitStamp = exitStamp;
        HERO.longA = exitCell;
        HERO.byteS = 0;
    }
    static int16_t StartColumn() { return int16_t(CentreH(heroSTART.base.rect) / kCell); }
    static int16_t StartFeetRow() { return int16_t(heroSTART.base.rect.bottom / kCell); }

    GameHarness game;
};

TEST_F(HeroPlacement, ASideExitLinedUpWithTheCellLeftByWinsElseTheFirstNamingTheRoomLeft) {
    Enter("Ante Room ll");  // its Left slot names "Ante Room"
    for (int16_t row = 10; row <= 12; row++) Stamp(0, row, 0);  // its own left exit, out of the way
    Stamp(1, 10, kLeftExit);
    Stamp(1, 12, kLeftExit);
    CameFrom("Ante Room", kRightExit, Cell(18, 12));
    ASSERT_EQ(HeroFindStart(), 1);
    EXPECT_EQ(HERO.longA, Cell(1, 12)) << "the exit whose top is the top of the cell left by";
    EXPECT_EQ(StartFeetRow(), 13) << "standing on the floor";
    EXPECT_EQ(heroSTART.base.action, act::stand);
    EXPECT_EQ(heroSTART.facing, 1) << "facing into the room";
    EXPECT_EQ(CentreH(heroSTART.base.rect), 1 * kCell + kCell / 2 + 10) << "ten pixels in";

    CameFrom("Ante Room", kRightExit, Cell(18, 3));
    ASSERT_EQ(HeroFindStart(), 1);
    EXPECT_EQ(HERO.longA, Cell(1, 10)) << "none lined up: the first in cell order";

    CameFrom("Great Hall", kRightExit, Cell(18, 12));
    Stamp(30, 6, kChopperRight);
    ASSERT_EQ(HeroFindStart(), 1);
    EXPECT_EQ(HERO.longA, Cell(30, 6)) << "the chopper exit matches through the Right slot";
}

TEST_F(HeroPlacement, ARandomDoorCountsOnlyWhileItsNumberIsCurrentAndDrawsTheNext) {
    Enter("Ante Room ll");  // door link 1793 at (28, 11) beside the doorway leads to "Flooded Cellar"
    CToPStr("Flooded Cellar", heroFILE.heroInfo.prevLevel);
    levelEXTRA.randCount = 3;
    levelEXTRA.randChoice = 2;
    Stamp(28, 10, 2061);
    RandomDrawLog draws;
    EXPECT_EQ(HeroFindDoor(), 0) << "random door 3 while door 2 is current";
    EXPECT_EQ(draws.size(), 0u);
    Stamp(28, 10, 2060);
    HERO.byteS = 1;
    ASSERT_EQ(HeroFindDoor(), 1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.draws()[0].text, "RandomOf( levelEXTRA.randCount )");
    EXPECT_LT(levelEXTRA.randChoice, 3);
    EXPECT_EQ(HERO.byteS, 0) << "the door entry is over";
    EXPECT_EQ(heroSTART.base.action, act::stand);
    EXPECT_EQ(StartColumn(), 29) << "in the doorway";
}

TEST_F(HeroPlacement, TheFlyingStartIsNotLoweredToTheFloor) {
    Enter("Ante Room ll");
    Stamp(6, 12, 0);
    Stamp(20, 3, 3602);
    CameFrom("", 0, 0);
    heroFILE.exitLevel[0] = 0;
    ASSERT_EQ(HeroFindStart(), 1);
    EXPECT_EQ(heroSTART.base.action, act::chopfly);
    EXPECT_EQ(HERO.chopperWorn, 1);
    EXPECT_LT(heroSTART.base.rect.bottom, 5 * kCell) << "still in the air";
}

TEST_F(HeroPlacement, FromAnExitBelowOntoStairsHeClimbsUp) {
    Enter("Flooded Cellar");  // stone steps rise from (12, 12) to (15, 10)
    NameExit(mainLEVEL.sideExit, 3, "Ante Room ll");
    Stamp(12, 12, kDownExit);
    CameFrom("Ante Room ll", kUpExit, Cell(12, 0));
    ASSERT_EQ(HeroFindStart(), 1);
    EXPECT_EQ(HERO.base.action, act::upstair);
    EXPECT_EQ(HERO.base.step, 3);
    EXPECT_EQ(heroSTART.base.action, act::upstair) << "the start copy climbs too";
    const int16_t wall = WallPixel(&mainLEVEL, int16_t(CentreH(HERO.base.rect) - (HERO.facing == 1 ? 1 : 0)),
                                   HERO.base.rect.bottom);
    EXPECT_TRUE(wall == 1 || wall == 2) << "his feet on a stair";
}

TEST_F(HeroPlacement, AFallSlidesInFromTheFirstSlideMarkerAndATeleportAppearsBackwards) {
    Enter("Ante Room ll");
    mainLEVEL.SetPiece(7, Cell(9, 11), 6345);
    HeroSlide(Cell(9, 11));
    EXPECT_EQ(HERO.base.action, act::slide);
    EXPECT_EQ(HERO.facing, -1);
    EXPECT_EQ(HERO.speedH, -20);
    EXPECT_EQ(HERO.speedV, 20);
    EXPECT_EQ(CentreH(HERO.base.rect), 9 * kCell + 16 + 36);
    EXPECT_FALSE(HERO.byteP) << "not to be killed while he slides in";
    EXPECT_EQ(heroSTART.base.action, act::slide);

    HeroTeleportIn();
    EXPECT_EQ(HERO.base.action, act::teleport);
    EXPECT_EQ(HERO.base.step, 11);
    EXPECT_EQ(HERO.animDir, -1) << "the light runs backwards";
    EXPECT_EQ(HERO.shortA, act::teleport);
    EXPECT_EQ(HERO.base.nextAction, act::stand);
}

TEST_F(HeroPlacement, SideExitStampsSwapWithTheirOppositeAndOthersStay) {
    struct Case {
        uint16_t stamp, swapped;
        int8_t slot;
    } kCases[] = {{2048, 2049, 1}, {2049, 2048, 0}, {2050, 2051, 3}, {2053, 2052, 4},
                  {2055, 2054, 6}, {2056, 2056, -7}, {2047, 2047, -7}, {1793, 1793, -7}};
    for (const Case& c : kCases) {
        uint16_t stamp = c.stamp;
        int8_t slot = -7;
        SwapSideExitValues(&stamp, &slot);
        EXPECT_EQ(stamp, c.swapped) << c.stamp;
        EXPECT_EQ(slot, c.slot) << c.stamp;
    }
    int8_t slot = -7;
    SwapSideExitValues(nullptr, &slot);
    EXPECT_EQ(slot, -7);
}

}  // namespace

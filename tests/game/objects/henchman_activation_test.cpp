// Henchmen, guards, the warthog and the slaves made from their markers:
// the once-only rule (a whip marker makes one henchman), the rock
// henchman's margin, training, guard generators and the slaves' places.
#include "game/enemies/henchman_activation.h"

#include <gtest/gtest.h>

#include "game/bosses/warthog.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/guards.h"
#include "game/objects/furnishing_fixture.h"
#include "game/objects/slaves.h"

namespace {

// Calls the activation functions on marker cells and checks which pool slot was filled and with
// what. Most tests name the boss sheets' picture first, then pass a cell's rectangle, its number
// and the marker piece; one goes through ActivateLevelSprites, which finds stamped markers itself.
// The expected slots are fixed because the fixture empties the pools before each test, so the
// order of activations within a test matters.
TEST_F(Furnishing, TwoActivationsOfOneWhipMarkerMakeOneHenchman) {
    SheetsHold("Rock Henchman");
    Stamp(6, 10, 1031);
    for (int step = 0; step < 2; step++) {
        // The marker is read afresh in each pass, so a second activation happens only if the first
        // one left 1031 in the cell.
        if (mainLEVEL.GetPiece(8, Cell(6, 10)) == 1031)
            ActivateWhipHench(mainLEVEL.GetPieceRect(Cell(6, 10)), Cell(6, 10));
    }
    EXPECT_EQ(OnCount(HENCH), 1);
    const Henchman& hench = HENCH[1];
    EXPECT_EQ(hench.long2, Cell(6, 10));
    EXPECT_EQ(hench.long3, 1031);
    ASSERT_NE(hench.weapon, nullptr);
    EXPECT_EQ(hench.weapon->blocked, 1);
    EXPECT_EQ(hench.weapon->base.flipH, 1);
}

TEST_F(Furnishing, AWhipHenchmanWithoutAFreeWeaponStillStands) {
    SheetsHold("Rock Henchman");
    // With each weapon slot marked as taken, the henchman must still be made, only with a null
    // weapon.
    for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].base.on = 1;
    ActivateWhipHench(mainLEVEL.GetPieceRect(Cell(6, 10)), Cell(6, 10));
    EXPECT_TRUE(HENCH[1].base.on);
    EXPECT_EQ(HENCH[1].weapon, nullptr);
    EXPECT_EQ(HENCH[1].health, 100);
}

TEST_F(Furnishing, RockHenchmenKeepClearOfTheViewsLeftEdge) {
    SheetsHold("Brewery Henchman");
    Stamp(0, 10, 1288);
    Stamp(9, 10, 1544);
    ActivateLevelSprites();
    const Henchman& cook = HENCH[0];
    const Henchman& fighter = HENCH[1];
    // Centring a frame 16 wide in column 0 would give 0 + 16 - 8 = 8; the margin moves it to 20.
    EXPECT_EQ(cook.base.rect.left, 20);
    EXPECT_EQ(cook.byteJ, 4);
    EXPECT_EQ(cook.lookup, henchTABLE[2]);
    // Column 9 starts at 9 * 32 = 288, far enough in for plain centring: 296.
    EXPECT_EQ(fighter.base.rect.left, 288 + 16 - 8);
    EXPECT_EQ(fighter.byteJ, 3);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(0, 10)), 0);
    // The two henchmen above still hold their slots when this third marker is tried.
    Stamp(4, 4, 1543);
    ActivateLevelSprites();
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(4, 4)), 1543) << "no henchman slot: the marker stays";
}

TEST_F(Furnishing, ShovelHenchmenWaitForTrainingToPassStage22) {
    SheetsHold("Shovel Henchman");
    helpSYST.active = 1;
    // While help is active, stage 23 makes no henchman and stage 22 makes one, from the same cell
    // and marker.
    helpSYST.stage = 23;
    ActivateShovHench(mainLEVEL.GetPieceRect(Cell(5, 5)), Cell(5, 5), 1287);
    EXPECT_EQ(OnCount(HENCH), 0);
    helpSYST.stage = 22;
    ActivateShovHench(mainLEVEL.GetPieceRect(Cell(5, 5)), Cell(5, 5), 1287);
    EXPECT_EQ(OnCount(HENCH), 1);
    EXPECT_EQ(HENCH[1].base.actionCount, 30);
    EXPECT_EQ(HENCH[1].byteP, 0);
}

TEST_F(Furnishing, GuardMarkersAtTheEdgesBecomeGenerators) {
    Stamp(0, 8, 268);
    ActivateGuard(mainLEVEL.GetPieceRect(Cell(0, 8)), Cell(0, 8), 268, 0);
    // Generators are taken from the high end of the pool: this one is 15, and the next is 14.
    const Generator& edge = GENER[15];
    EXPECT_EQ(edge.active, 1);
    EXPECT_EQ(edge.maximum, 1);
    EXPECT_EQ(edge.kind, 78);
    // The timer starts somewhere from 15 to 44, so only its range is checked.
    EXPECT_GE(edge.timer, 15);
    EXPECT_LT(edge.timer, 45);
    EXPECT_EQ(edge.data, nullptr);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(0, 8)), 0);

    // Two guards alive from a spawn point are counted by its new generator.
    const Rect cell = mainLEVEL.GetPieceRect(Cell(29, 8));
    for (int guard = 0; guard < 2; guard++) {
        // 944, 272 is the centre of cell (29, 8), which spans 928 to 960 across and 256 to 288
        // down. Guards carrying that point in short11 and short12 are the ones the generator
        // counts as live.
        ASSERT_TRUE(NewGuard(944, 272, 255, 0));
        GUARD[uint32_t(guardNum)].short11 = 944;  // let out by a door of the spawn point
        GUARD[uint32_t(guardNum)].short12 = 272;
    }
    ActivateGuard(cell, Cell(29, 8), 1030, 1);
    EXPECT_EQ(GENER[14].live, 2);
    EXPECT_EQ(GENER[14].data, bkguardTABLE);

    // A "Generator" dictionary whose count is 0 makes nothing, even at an edge.
    CellParams(Cell(0, 12))->NewDictionary("Generator")->NewDictionary("Beginner")->NewLong("Count", 0);
    heroFILE.skill = 1;
    ActivateGuard(mainLEVEL.GetPieceRect(Cell(0, 12)), Cell(0, 12), 268, 0);
    // Slots 15 and 14 are in use, so 13 is where a generator would have appeared.
    EXPECT_EQ(GENER[13].active, 0);

    // Inside the level without parameters: one guard keeping the marker as its origin.
    ActivateGuard(mainLEVEL.GetPieceRect(Cell(10, 8)), Cell(10, 8), 268, 0);
    EXPECT_EQ(GUARD[5].long2, Cell(10, 8));
    EXPECT_EQ(GUARD[5].byteP, 1);
}

TEST_F(Furnishing, TheWarthogFacesTheHero) {
    // The hero spans 10 to 40 across, left of column 10, which starts at 320.
    HERO.base.rect = Rect{300, 10, 340, 40};
    ActivateWarthog(mainLEVEL.GetPieceRect(Cell(10, 10)), Cell(10, 10), 1033);
    EXPECT_EQ(BOSS[2].facing, -1);
    EXPECT_EQ(BOSS[2].base.flipH, 1);
    // The speed stays positive although it faces left; the direction is held in facing.
    EXPECT_EQ(BOSS[2].speedH, 8);
    EXPECT_EQ(BOSS[2].long3, 1033);
}

TEST_F(Furnishing, TheSlavesStandFortyPixelsApart) {
    ActivateSlaves(Rect{288, 608, 320, 640});
    EXPECT_EQ(SLAVES.heads[0], (Rect{314, 628, 330, 636}));
    // The third head is two places along: 628 + 2 * 40 = 708.
    EXPECT_EQ(SLAVES.heads[2].left, 708);
    EXPECT_EQ(SLAVES.area, (Rect{280, 520, 380, 824}));
    EXPECT_EQ(SLAVES.shown, 1);
    EXPECT_EQ(SLAVES.poseStep, -1);
}

}  // namespace

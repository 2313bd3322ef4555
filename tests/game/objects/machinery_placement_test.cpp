// The traps and mechanisms a room's stamps place: the skill tiers of the
// spikes and their timing, the laser search across row ends, gears under
// open sky, chain lifts, and the log and boulder generators.
#include <gtest/gtest.h>

#include "game/objects/furnishing_fixture.h"
#include "game/objects/laser_timer.h"
#include "game/objects/swinging_objects.h"
#include "game/objects/machinery.h"

namespace {

// Rooms are built here in two ways: markers are stamped and PlaceObjects builds the whole room, or
// one placer is called directly for a single cell. The results are then read from global pools.
// Traps, lifts and generators take the highest free slot first, so TRAP[31] is the first trap of a
// test and TRAP[30] the second, while lasers fill from slot 0 upwards. Skill, random seed and map
// pieces have to be set before the placing call.
TEST_F(Furnishing, SpikeTiersNestBySkill) {
    Stamp(3, 5, 1024);
    Stamp(6, 5, 1280);
    Stamp(9, 5, 1536);
    const int placed[] = {0, 1, 2, 3};  // Novice gets none, Advanced all three
    for (int8_t skill = 0; skill < 4; skill++) {
        SCOPED_TRACE(skill);
        EmptyPools();
        heroFILE.skill = skill;
        PlaceObjects();
        EXPECT_EQ(OnCount(TRAP), placed[skill]);
    }
}

TEST_F(Furnishing, SpikesTakeTheCellsTimingAfterTheirDraws) {
    heroFILE.skill = 2;
    randomSEED = 77;
    PlaceSpikes(mainLEVEL.GetPieceRect(Cell(4, 19)), Cell(4, 19));
    const uint32_t afterDraws = randomSEED;
    const SpriteVT& drawn = TRAP[31];
    // Times count in steps, 15 to the second: the first wait is drawn from one second up to just
    // under three, and half a second truncates from 7.5 to 7.
    EXPECT_GE(drawn.base.actionCount, 15);
    EXPECT_LT(drawn.base.actionCount, 45);
    EXPECT_EQ(drawn.shortB, 7);  // out half a second
    EXPECT_GE(drawn.shortC, 60);
    EXPECT_LT(drawn.shortC, 75);

    PlistTag* timing = CellParams(Cell(5, 19))->NewDictionary("Timing")->NewDictionary("Intermediate");
    timing->NewLong("Delay", 2);
    timing->NewLong("Delay2", 1);
    timing->NewLong("Delay3", 4);
    // The same seed as for the first spikes shows that the cell's timing replaces the drawn values
    // only after both draws were made. Skipping the draws for timed cells would shift every later
    // random result in the room.
    randomSEED = 77;
    PlaceSpikes(mainLEVEL.GetPieceRect(Cell(5, 19)), Cell(5, 19));
    EXPECT_EQ(randomSEED, afterDraws) << "the same two draws";
    const SpriteVT& timed = TRAP[30];
    EXPECT_EQ(timed.base.actionCount, 30);
    EXPECT_EQ(timed.shortB, 15);
    EXPECT_EQ(timed.shortC, 60);
}

TEST_F(Furnishing, LaserStampsFindTheirEmitterAcrossRowEnds) {
    laserTIMER.laserCount = 0;
    // Cells are numbered row by row, so the cell after column 29 of row 3 is column 0 of row 4.
    // The search follows the numbers and does not stop at the row's end.
    mainLEVEL.SetPiece(7, Cell(0, 4), 908);  // the next row's first cell
    int8_t count = 0;
    PlaceLaser(Cell(29, 3), 3591, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(laserTIMER.laserCount, 2);
    EXPECT_EQ(LASER[0].longA, Cell(0, 4));
    EXPECT_EQ(LASER[0].facing, -1);
    EXPECT_EQ(LASER[1].shortG, 1) << "the second laser of the stamp";
    EXPECT_EQ(LASER[1].shortF, 908);

    // This is the last cell of the level, so a forward search has nothing left to look at and
    // count must stay at 2.
    PlaceLaser(Cell(29, 19), 3591, count);  // runs off the level's end
    EXPECT_EQ(count, 2);
    PlaceLaser(Cell(29, 19), 3592, count);  // backward finds the same emitter
    EXPECT_EQ(count, 4);
    EXPECT_EQ(LASER[2].facing, 1);
}

TEST_F(Furnishing, GearsUnderOpenSkyRiseToTheLevelsTop) {
    PlaceGears(Cell(6, 8), mainLEVEL.GetPieceRect(Cell(6, 8)));
    const SpriteVT& gears = TRAP[31];
    EXPECT_EQ(gears.base.rect.top, 0);
    EXPECT_EQ(gears.realRect.left, gears.base.rect.left + 2);
    EXPECT_EQ(gears.realRect.right, gears.base.rect.right - 2);

    Paint(8, 4, 3, 200);  // a ceiling four rows up
    PlaceGears(Cell(8, 8), mainLEVEL.GetPieceRect(Cell(8, 8)));
    // The painted cell covers pixels 128 to 159, so the gears stop right below it at 160.
    EXPECT_EQ(TRAP[30].base.rect.top, 5 * 32);
}

TEST_F(Furnishing, ChainLiftHalvesHangAtEitherSideGoingOppositeWays) {
    PlaceChains(Cell(10, 5), mainLEVEL.GetPieceRect(Cell(10, 5)));
    const SpriteVT& down = LIFT[15];
    const SpriteVT& up = LIFT[14];
    EXPECT_EQ(down.dirV, 1);
    EXPECT_EQ(up.dirV, -1);
    // Rect runs top, left, bottom, right. The cell's top is 160 and its centre column 336, so this
    // half is 16 pixels square, centred 18 to the right, with its bottom 72 below the cell's top.
    // The other half is centred 18 to the left and starts 24 above.
    EXPECT_EQ(down.base.rect, (Rect{int16_t(160 + 72 - 16), 336 + 18 - 8, int16_t(160 + 72), 336 + 18 + 8}));
    EXPECT_EQ(up.base.rect, (Rect{160 - 24, 336 - 18 - 8, 160 - 24 + 16, 336 - 18 + 8}));
    EXPECT_EQ(down.speedV, -4);
    EXPECT_EQ(up.speedV, 4);
    EXPECT_EQ(down.rect2, (Rect{160, 346 - 8, 176 + 8, 362 + 8}));
}

TEST_F(Furnishing, GeneratorsDriftInwardOrWithTheRiver) {
    PlaceLogGenerator(Cell(2, 6), mainLEVEL.GetPieceRect(Cell(2, 6)));
    EXPECT_EQ(GENER[15].param, 1) << "left of the middle: drifts right";
    EXPECT_EQ(GENER[15].kind, 272);
    EXPECT_EQ(GENER[15].spawnV, 192);
    // Column 3 also lies left of the middle and would give 1, so the -1 below can only come from
    // the river piece.
    mainLEVEL.SetPiece(6, Cell(3, 6), 15680);  // a river flowing left
    PlaceLogGenerator(Cell(3, 6), mainLEVEL.GetPieceRect(Cell(3, 6)));
    EXPECT_EQ(GENER[14].param, -1);

    heroFILE.skill = 3;
    PlaceBoulderGenerator(Cell(0, 10), mainLEVEL.GetPieceRect(Cell(0, 10)));
    const Generator& boulders = GENER[13];
    EXPECT_EQ(boulders.spawnH, 16 - 32) << "enters from outside the level";
    EXPECT_EQ(boulders.kind, 79);
    EXPECT_EQ(boulders.delay2, 7);
    EXPECT_EQ(boulders.delay3, 30);
    PlaceBoulderGenerator(Cell(29, 10), mainLEVEL.GetPieceRect(Cell(29, 10)));
    // Column 29 has its centre at 29 * 32 + 16 = 944; one cell further is 976, past the level's
    // right edge at 960.
    EXPECT_EQ(GENER[12].spawnH, 944 + 32);
    EXPECT_EQ(GENER[12].param, -1);
}

TEST_F(Furnishing, SwingingObjectsStartAtTheirAnglesOneOfEachARoom) {
    // These objects are globals that outlive a test, so they are cleared before placing and again
    // at the end. One left active would take the place of a stamped one.
    for (FreeSprite* single : {&swingBLADE, &CHAND, &CATAPULT}) single->active = 0;
    for (uint32_t i = 0; i < ROPE.Size(); i++) ROPE[i].active = 0;
    Stamp(3, 4, 3329);
    Stamp(9, 4, 3330);
    Stamp(15, 4, 3331);  // a third rope finds no free one
    Stamp(5, 8, 3587);
    Stamp(12, 8, 3587);
    Stamp(7, 2, 13358);
    mainLEVEL.SetPiece(6, Cell(20, 10), 2445);
    PlaceObjects();
    // The placer's one step of the machinery has already swung them once.
    EXPECT_EQ(ROPE[1].Angle(), 37.0f) << "3331 from 35, met first";
    EXPECT_EQ(int8_t(ROPE[1].flag5), -1);
    EXPECT_EQ(ROPE[0].Angle(), 143.0f) << "from 145";
    // This is the stamp of column 9. With column 15 already in slot 1, the rope of column 3 is the
    // one left without a slot.
    EXPECT_EQ(ROPE[0].long1, 9 * 32 + 16);
    EXPECT_EQ(ROPE[0].value1, 324);
    EXPECT_TRUE(swingBLADE.active);
    EXPECT_EQ(swingBLADE.Angle(), 127.0f) << "from 128, falling";
    EXPECT_EQ(CHAND.value1, 1);
    EXPECT_EQ(CHAND.Angle(), 93.0f);
    EXPECT_EQ(CATAPULT.Angle(), 334.0f);
    EXPECT_EQ(CATAPULT.rect.scale, 0x8000);
    for (FreeSprite* single : {&swingBLADE, &CHAND, &CATAPULT}) single->active = 0;
    for (uint32_t i = 0; i < ROPE.Size(); i++) ROPE[i].active = 0;
}

}  // namespace

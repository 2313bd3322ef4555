// Enemy, prop and weapon markers becoming their objects: mutants and their
// generators, parachute waves, wall eyes, brooms and buckets; torches, orb
// shines, weapons, the row boat and fire jets.
#include <gtest/gtest.h>

#include "engine/data/plist_tag.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/enemy_activation.h"
#include "game/objects/marker_room_fixture.h"
#include "game/objects/prop_activation.h"
#include "game/objects/view_activation.h"
#include "support/random_draw_log.h"

namespace {

using EnemyActivation = MarkerRoom;

// Places marker numbers in a small tile room, calls the activation function for the marker or the
// view pass that finds it, and reads the object out of its pool. Pools fill from the last slot
// down, so the newest object is at Size() - 1 in an empty pool and the next one below it. Rooms
// are laid out in cells of 32 pixels with the floor's top at v 384, which is row 12. A marker sits
// in layer 8 and is cleared once its object exists, which is what keeps a repeated pass from
// making a second one.
TEST_F(EnemyActivation, MutantMarkersMakeAMutantAHoverOrAGenerator) {
    struct Case {
        int16_t row;
        const char* skillKey;  // the cell's "Generator" dictionary, or none
        int32_t count;         // its "Count"; -1 none
        bool hover;
        int mutants, generators;
        int8_t onFloor;
    } cases[] = {
        {11, nullptr, -1, false, 1, 0, 1},     // a single mutant, on the floor
        {11, "Beginner", 0, false, 0, 0, 0},   // "Count" 0: nothing
        {11, "Beginner", 0, true, 0, 0, 0},    // not even a hovering one
        {11, "Beginner", -1, false, 0, 1, 1},  // no "Count": a generator of one
        {11, "Beginner", 2, true, 1, 0, 0},    // over 17866: hovering, no generator
        {10, "Beginner", 2, false, 0, 1, 1},   // the floor 32 below: on it
        {9, "Beginner", 2, false, 0, 1, 0},    // 64 below: not
    };
    // Row 11 spans v 352 to 384 and so rests on the floor, row 10 ends 32 above it and row 9 ends
    // 64 above it. Those three distances decide the onFloor value wanted of a generator.
    for (const Case& c : cases) {
        EmptyPools();
        for (uint32_t i = 0; i < MUTANT.Size(); i++) MUTANT[i].base.on = 0;
        // Five cases share the cell in row 11, so the parameters left by the case before have to
        // go. Otherwise the lone mutant or the case without a "Count" would read an older
        // dictionary.
        if (mainLEVEL.pieceParams) mainLEVEL.pieceParams->DeleteChildren();
        const int32_t cell = Cell(5, c.row);
        if (c.skillKey) {
            // The dictionaries are created here even when no "Count" follows, because an empty
            // skill dictionary is a case of its own: it gives a generator with a maximum of 1.
            PlistTag* skill = CellParams(cell)->FindDictionary("Generator", 1)->FindDictionary(c.skillKey, 1);
            if (c.count >= 0) skill->NewLong("Count", c.count);
        }
        mainLEVEL.SetPiece(3, cell, c.hover ? 17866 : 0);
        Stamp(5, c.row, 267);
        ActivateMutant(CellRect(5, c.row), cell, 267);
        EXPECT_EQ(OnCount(MUTANT), c.mutants) << "row " << c.row << " count " << c.count;
        EXPECT_EQ(ActiveGenerators(), c.generators) << "row " << c.row << " count " << c.count;
        const bool made = c.mutants + c.generators > 0;
        // The marker goes only when something was made. With a "Count" of 0 the 267 stays in layer
        // 8.
        EXPECT_EQ(mainLEVEL.GetPiece(8, cell), made ? 0 : 267);
        if (c.hover && made) {
            const SpriteVT& hover = MUTANT[MUTANT.Size() - 1];
            EXPECT_EQ(hover.color.alpha, 12);
            EXPECT_EQ(hover.shortA, 10);
            EXPECT_EQ(hover.byteP, 0);
            // A hovering mutant is centred on the top edge of its cell, not on its middle: row 11
            // gives 11 * 32 = 352.
            EXPECT_EQ(CentreV(hover.base.rect), c.row * 32);
        }
        if (c.generators) {
            EXPECT_EQ(TopGenerator().maximum, c.count < 0 ? 1 : c.count);
            EXPECT_EQ(TopGenerator().genByte3, c.onFloor);
            // The first wait is checked as a range, 30 to 59 steps, not as one value.
            EXPECT_GE(TopGenerator().timer, 30);
            EXPECT_LT(TopGenerator().timer, 60);
        }
    }
}

// Column 0 touches the level's left edge, so the spawn point moves one cell out: the cell's centre
// at 16 less 32 gives -16. Row 9 is well above the floor, and v stays at the cell's own centre, 9
// * 32 + 16 = 304.
TEST_F(EnemyActivation, EdgeGeneratorsSpawnOutsideAndSlidersKeepTheirCell) {
    const int32_t cell = Cell(0, 9);
    PlistTag* group = CellParams(cell)->FindDictionary("Generator", 1);
    group->FindDictionary("Beginner", 1)->NewLong("Count", 1);
    group->SetBoolean("Option", 1);
    ActivateMutant(CellRect(0, 9), cell, 267);
    ASSERT_EQ(ActiveGenerators(), 1);
    EXPECT_EQ(TopGenerator().kind, 85);
    EXPECT_EQ(TopGenerator().spawnH, 16 - 32);
    EXPECT_EQ(TopGenerator().spawnV, 9 * 32 + 16) << "a slider's cell is not moved to the floor";
}

// The wave's range runs from the stop marker 2310 in column 8, at h 256, to the level's right edge
// at 640, as no stop stands on that side. The generator comes from the 1034 in column 10 and keeps
// that number in genLong4.
TEST_F(EnemyActivation, AParachuteWaveSpreadsToTheStopsAndTakesItsCellOnce) {
    MakeLevel(20, 20);  // 640 pixels wide
    for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].Reset();
    Stamp(8, 5, 2310);
    Stamp(10, 5, 1034);
    mainLEVEL.SetXY(0, 200);  // row 5 in the band above the view
    // Three passes over the same view must still give one generator. The first takes the marker
    // out of layer 8, so the later ones find nothing at that cell.
    for (int step = 0; step < 3; step++) ActivateViewSprites(0);
    ASSERT_EQ(ActiveGenerators(), 1);
    const Generator& wave = TopGenerator();
    EXPECT_EQ(wave.kind, 125);
    EXPECT_EQ(wave.maximum, 8);
    EXPECT_LT(wave.timer, 10);
    EXPECT_EQ(wave.bounds.left, 8 * 32);
    EXPECT_EQ(wave.bounds.right, 19 * 32 + 32);
    EXPECT_EQ(wave.genLong4, 1034);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(10, 5)), 0);
}

TEST_F(EnemyActivation, BossEyesTakeTheirCourseBySlotAndHealthBySkill) {
    // The hero stands at h 0 to 20, left of both eyes, so facing the hero means -1.
    HERO.base.rect = Rect{300, 0, 340, 20};
    heroFILE.skill = 3;
    ActivateEye(CellRect(5, 11), Cell(5, 11), 1294);
    ActivateEye(CellRect(7, 11), Cell(7, 11), 1294);
    // The pool has two slots and fills from the top, so the first eye made is EYE[1]. The slot
    // decides the course: slot 1 starts upward at -3 and slot 0 downward at 3.
    const SpriteVT &first = EYE[1], &second = EYE[0];
    EXPECT_EQ(first.dirV, -1);
    EXPECT_EQ(first.speedV, -3);
    EXPECT_EQ(second.dirV, 1);
    EXPECT_EQ(second.speedV, 3);
    EXPECT_EQ(second.shortD, 15);
    EXPECT_EQ(first.health, 12);
    EXPECT_EQ(first.facing, -1) << "toward the hero";
    EXPECT_EQ(first.byteC, -2);
    EXPECT_EQ(first.lookup, bossEyeTABLE[0]);
    EXPECT_EQ(first.base.rect.bottom, 384) << "standing on the cell";
    // Both slots are taken by now. They are freed so that the next eye can be made at another
    // skill, where health drops from 12 to 2.
    for (uint32_t i = 0; i < EYE.Size(); i++) EYE[i].base.on = 0;
    heroFILE.skill = 0;
    ActivateEye(CellRect(5, 11), Cell(5, 11), 1294);
    EXPECT_EQ(EYE[1].health, 2);
    // EYE[1] is still in use, so this one lands in EYE[0]. The hero has not moved from the left,
    // yet this kind faces 1: it does not turn toward the hero as the 1294 kind does.
    ActivateEye(CellRect(5, 11), Cell(5, 11), 1284);
    EXPECT_EQ(EYE[0].base.action, 132);
    EXPECT_EQ(EYE[0].lookup, nullptr);
    EXPECT_EQ(EYE[0].lookup2, stoneTABLE);
    EXPECT_EQ(EYE[0].facing, 1);
}

TEST_F(EnemyActivation, BroomsDrawThreeTimesFaceFromTheirCellAndStopAtTheLevelsBottom) {
    // The log records the state behind each random draw, so the expected frame, direction and flip
    // are worked out from the draws themselves. Adding, dropping or reordering a draw in the
    // activation breaks these checks.
    RandomDrawLog log;
    ActivateBroom(CellRect(25, 9), Cell(25, 9), 269);
    ASSERT_EQ(log.size(), 3u);
    const SpriteVT& broom = BROOM[BROOM.Size() - 1];
    EXPECT_EQ(broom.base.step, log.draws()[0].state % 4) << "frame, then flag, then flip";
    EXPECT_EQ(broom.animDir, log.draws()[1].state % 2 ? -1 : 1);
    EXPECT_EQ(broom.base.flipH, log.draws()[2].state % 2);
    EXPECT_EQ(broom.facing, 1) << "right of the level's centre";
    EXPECT_EQ(broom.speedH, 2);
    // The broom's centre rests 23 above what it stands on, here 384 - 23 = 361.
    EXPECT_EQ(CentreV(broom.base.rect) + 23, 384);
    ActivateBroom(CellRect(2, 9), Cell(2, 9), 269);
    EXPECT_EQ(BROOM[BROOM.Size() - 2].facing, -1);
    // With row 12 emptied, the search for a floor below column 4 finds none and ends at the
    // level's bottom edge.
    for (int16_t c = 0; c < 30; c++) mainLEVEL.SetPiece(3, Cell(c, 12), 0);  // no floor at all
    ActivateBroom(CellRect(4, 9), Cell(4, 9), 269);
    EXPECT_EQ(CentreV(BROOM[BROOM.Size() - 3].base.rect) + 23, mainLEVEL.levelRect.bottom);
}

TEST_F(EnemyActivation, ABucketTakesItsCellOnce) {
    // This scrolls the view to v 200 so that row 11 comes within reach of the view pass, which
    // then runs three times over one marker.
    mainLEVEL.SetXY(0, 200);
    Stamp(21, 11, 270);
    for (int step = 0; step < 3; step++) ActivateViewSprites(0);
    ASSERT_EQ(OnCount(ENEMY), 1);
    const SpriteVT& bucket = ENEMY[ENEMY.Size() - 1];
    EXPECT_EQ(bucket.base.step, 1);
    EXPECT_EQ(bucket.base.rect.bottom, 384);
    // The marker's number is kept on the bucket, since the cell itself no longer holds it.
    EXPECT_EQ(bucket.long3, 270);
}

TEST_F(EnemyActivation, TorchesTakeTheirHolderSizeAndFrame) {
    struct Case {
        uint8_t flame, half;
        uint16_t holder;
        int16_t width, dh, dv;
    } cases[] = {
        {1, 1, 0, 8, 0, -1},        // 14: half size, 1 above the centre
        {0, 0, 3104, 16, 20, -23},  // on a right holder
        {1, 0, 3107, 16, -20, -23},
    };
    // The centre of cell (5, 5) is 176 both ways. A right holder therefore puts the torch at h 196
    // and v 153, a left one at h 156 and the same v.
    for (const Case& c : cases) {
        for (uint32_t i = 0; i < TORCH.Size(); i++) TORCH[i].base.on = 0;
        mainLEVEL.SetPiece(2, Cell(5, 5), c.holder);
        ActivateTorch(CellRect(5, 5), Cell(5, 5), 15, c.flame, -1, c.half);
        const SpriteVT& torch = TORCH[TORCH.Size() - 1];
        EXPECT_EQ(torch.base.rect.right - torch.base.rect.left, c.width);
        EXPECT_EQ(CentreH(torch.base.rect), 176 + c.dh);
        EXPECT_EQ(CentreV(torch.base.rect), 176 + c.dv);
        EXPECT_EQ(torch.base.action, c.flame ? 350 : 349);
    }
    int8_t frames[3];
    for (int8_t& frame : frames) {
        ActivateTorch(CellRect(5, 5), Cell(5, 5), 16, 0, -1, 0);
        // torchNum holds the slot just taken. The last torch of the loop above still fills slot 7,
        // so these three start at slot 6. The frames wanted for slots 7, 6 and 5 are 1, 0 and 2,
        // the slot number modulo 3, so that neighbouring torches do not flicker in step.
        frame = TORCH[uint32_t(torchNum)].base.step;
    }
    EXPECT_EQ(frames[0], 0) << "slot 6";
    EXPECT_EQ(frames[1], 2) << "slot 5";
    EXPECT_EQ(TORCH[7].base.step, 1);
}

TEST_F(EnemyActivation, AnOrbHolderShinesOnceAtATime) {
    for (uint8_t now : {uint8_t(1), uint8_t(0)}) {
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
        orbShineNow = now;
        mainLEVEL.SetPiece(4, Cell(5, 5), 7841);
        ActivateOrbShine(CellRect(5, 5), Cell(5, 5));
        // The second call finds the first shine still on and must add nothing.
        ActivateOrbShine(CellRect(5, 5), Cell(5, 5));
        EXPECT_EQ(OnCount(SPEC), 1);
        const SpriteVT& shine = SPEC[SPEC.Size() - 1];
        EXPECT_EQ(shine.animDir, now ? 1 : -1);
        EXPECT_EQ(CentreH(shine.base.rect), 176 - 5 + 16);
    }
    // Switching the sprite off by hand stands for a shine that has run its course.
    SPEC[SPEC.Size() - 1].base.on = 0;
    ActivateOrbShine(CellRect(5, 5), Cell(5, 5));
    EXPECT_EQ(OnCount(SPEC), 1) << "a new shine once the last has gone";
    orbShineNow = 0;
}

TEST_F(EnemyActivation, WeaponsHangOnHoldersOrLieOnTheFloor) {
    struct Case {
        uint16_t holder;
        int16_t dh, dv;
        bool onFloor;
        uint16_t belt = 0;  // layer 6 under it
        int8_t step = 16;
    } cases[] = {{1306, 8, -8, false},
                 {1307, -8, -8, false},
                 {1564, 0, -8, false},
                 {0, 0, 0, true},
                 {0, 0, 0, true, 2424, 9}};  // on a belt: its resting frame at once
    for (const Case& c : cases) {
        EmptyPools();
        mainLEVEL.SetPiece(4, Cell(5, 9), c.holder);
        // Row 12 is the floor row, so the belt lies directly under the place where the weapon
        // comes to rest. Cases without one write 0 and so clear the belt of an earlier case.
        mainLEVEL.SetPiece(6, Cell(5, 12), c.belt);
        Stamp(5, 9, 11);
        ActivateMace(CellRect(5, 9), Cell(5, 9), 11);
        const Weapon& mace = WEAP[WEAP.Size() - 1];
        EXPECT_EQ(mace.base.action, 322);
        EXPECT_EQ(mace.base.step, c.step) << "belt " << c.belt;
        EXPECT_EQ(mace.onFloor, c.onFloor);
        if (c.onFloor) {
            EXPECT_EQ(mace.base.rect.bottom, 384);
        } else {
            EXPECT_EQ(CentreH(mace.base.rect), 176 + c.dh);
            EXPECT_EQ(CentreV(mace.base.rect), 9 * 32 + 16 + c.dv);
            // All three holder numbers end up as 1564 on the weapon, whichever holder the cell
            // had.
            EXPECT_EQ(mace.shortF, 1564);
        }
        EXPECT_EQ(mace.weapLong2, 11);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(5, 9)), 0);
    }
    mainLEVEL.SetPiece(6, Cell(5, 12), 0);
    ActivateCrossbow(CellRect(5, 9), Cell(5, 9), 8609);
    // The belt was removed first so that the crossbow lands on plain floor. The last mace still
    // holds the top slot, which puts the crossbow one below.
    EXPECT_EQ(WEAP[WEAP.Size() - 2].base.step, 4);
}

TEST_F(EnemyActivation, FireJetsRunBySkillAndTheBoatClipsAtItsWater) {
    struct Case {
        int8_t skill;
        int16_t interval;
    } cases[] = {{0, 22}, {1, 18}, {2, 15}, {3, 12}};
    for (const Case& c : cases) {
        EmptyPools();
        heroFILE.skill = c.skill;
        ActivateFireJet(CellRect(5, 5), Cell(5, 5), 9796);
        const Boss& jet = BOSS[BOSS.Size() - 1];
        EXPECT_EQ(jet.base.action, -3);
        EXPECT_EQ(jet.shortC, c.interval);
        // The counter starts at the full interval, so a new jet waits a whole period first: 22
        // steps at skill 0, 12 at skill 3.
        EXPECT_EQ(jet.shortB, c.interval);
        EXPECT_EQ(jet.dirV, 1);
        EXPECT_EQ(jet.byteP, 0);
    }
    ActivateRowBoat(CellRect(5, 5), Cell(5, 5), 3586);
    const SpriteVT& boat = LIFT[LIFT.Size() - 1];
    // The clip ends 4 pixels below the bottom of the boat's cell, at 196.
    EXPECT_EQ(boat.clipRect.bottom, 5 * 32 + 32 + 4);
    EXPECT_EQ(CentreH(boat.base.rect), 176 + 12);
}

}  // namespace

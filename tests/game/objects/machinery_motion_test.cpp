// The machinery that turns: a rope's swing, the catapult's shot, the
// blade's stop, the chandelier's shakes, fall and crash, and the throne's
// five hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/geometry.h"
#include "game/bosses/black_knight/throne.h"
#include "game/hero/chopper_tumble.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_roles.h"
#include "game/hero/side_exits.h"
#include "game/objects/furnishing_fixture.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/swinging_objects.h"

namespace {

// Drives the turning machinery through its placers and step functions and checks angles, flags and
// what is left behind. The parts are global FreeSprites, so the fixture resets them before and
// after each test. A test places one, sets the flags of a push or a hit where it needs them, and
// then steps it. Loops that wait for an event carry a step limit, so that a part that never gets
// there fails the test and doesn't hang it. The throne runs in CHAND, the chandelier's own sprite.
class Machinery : public Furnishing {
protected:
    void SetUp() override {
        Furnishing::SetUp();
        for (FreeSprite* f : {&ROPE[0], &ROPE[1], &swingBLADE, &CATAPULT, &cataBOWL, &CHAND, &freeCHOP}) f->Reset(), f->active = 0;
    }
    void TearDown() override {
        for (FreeSprite* f : {&ROPE[0], &ROPE[1], &swingBLADE, &CATAPULT, &cataBOWL, &CHAND, &freeCHOP}) f->Reset(), f->active = 0;
        Furnishing::TearDown();
    }
    Rect CellRect(int16_t column, int16_t row) const { return mainLEVEL.GetPieceRect(Cell(column, row)); }
};

TEST_F(Machinery, ARopeSwingsFastAtTheBottomSlowAtItsEndsAndHoldsThereAStep) {
    PlaceSwingRope(CellRect(10, 2), Cell(10, 2), 3330);  // from 145 degrees, falling
    FreeSprite& rope = ROPE[1];
    std::vector<float> turns;
    float last = rope.Angle();
    // Long enough for the rope to cross the bottom and reach at least one end of its swing.
    for (int step = 0; step < 40; step++) {
        MoveSprite_Rope(&rope);
        turns.push_back(rope.Angle() - last);
        last = rope.Angle();
    }
    // 145 is 55 degrees from hanging straight down at 90, and a falling rope turns toward smaller
    // angles.
    EXPECT_EQ(turns[0], -2) << "55 degrees out it moves 2";
    int holds = 0;
    for (size_t i = 0; i < turns.size(); i++) {
        EXPECT_LE(std::fabs(turns[i]), 9.0f);
        holds += turns[i] == 0;
        // Two zero turns in a row would mean the rope had stuck at its end, not paused there for
        // one step.
        if (i > 0 && turns[i] == 0) {
            EXPECT_NE(turns[i - 1], 0) << "one step held";
        }
    }
    EXPECT_GE(holds, 1);
    // Turns are signed, so the smallest is the fastest swing in the falling direction.
    const float lowest = *std::min_element(turns.begin(), turns.end());
    EXPECT_EQ(lowest, -9) << "9 degrees a step near the bottom";
}

// A rope placed in a slot that swung in an earlier room swings afresh: the
// same angle, speed and flags as in an unused slot.
TEST_F(Machinery, ARopePlacedInAUsedSlotSwingsAsInAFreshOne) {
    // Returns the rope's whole motion state as one list, so a single comparison covers angle,
    // speed, flags and counters.
    const auto placedAndSwung = [this] {
        PlaceSwingRope(CellRect(10, 2), Cell(10, 2), 3330);
        for (int step = 0; step < 30; step++) MoveSprite_Rope(&ROPE[1]);
        const FreeSprite& r = ROPE[1];
        return std::vector<double>{r.Angle(), r.PrevAngle(), r.angleSpeed, double(r.flag5), double(r.flag7),
                                   double(r.state), double(r.value2), double(r.long3), double(r.long4)};
    };
    const std::vector<double> fresh = placedAndSwung();
    FreeSprite& used = ROPE[1];
    // The slot is freed first, so that the rope can be placed in it again; the values after it are
    // leftovers the placer has to overwrite.
    used.active = 0;
    used.flag7 = used.flag1 = 1;
    used.angleSpeed = 5;
    used.state = 2;
    used.value2 = 7;
    used.long3 = used.long4 = 40;
    // Exact equality is right even for the angles, since both runs do the same arithmetic from the
    // same start.
    EXPECT_EQ(placedAndSwung(), fresh);
}

TEST_F(Machinery, TheCatapultShuddersThenThrowsTheHeroFasterTheFurtherItIsWound) {
    struct Case {
        float wound;
        int firingSteps;
        int32_t speed;
    };
    // The arm rests at 315. The speeds fit 4 plus one and a half for each degree wound past that:
    // 355 is 40 degrees and gives 64, 334 is 19 and gives 32.5, expected as 33, and 315 itself
    // gives 4.
    for (const Case& c : {Case{334, 2, 33}, Case{355, 4, 64}, Case{315, 1, 4}}) {
        SCOPED_TRACE(c.wound);
        CATAPULT.active = 0;
        PlaceCatapult(CellRect(10, 10), Cell(10, 10));
        // Set after placing, so that it replaces the angle the placer chose.
        CATAPULT.StartAngle(c.wound);
        CATAPULT.state = 1;
        // The count runs down one a step, and the arm is released only after it; hence exactly six
        // steps below before firing is counted.
        CATAPULT.flag7 = 6;  // six shudder steps
        cataBOWL.active = 1;
        hero::ActionMode(HERO) = 332;  // in the bowl
        for (int step = 0; step < 6; step++) MoveCatapult();
        EXPECT_EQ(CATAPULT.Angle(), c.wound) << "the shudder leaves the arm where it was";
        int firing = 0;
        while (CATAPULT.state != 0 && firing < 10) {
            MoveCatapult();
            firing++;
        }
        EXPECT_EQ(firing, c.firingSteps);
        EXPECT_EQ(CATAPULT.Angle(), 315);
        // Both speeds are negative: he is thrown up and to the left.
        EXPECT_EQ(HERO.speedH, -c.speed);
        EXPECT_EQ(HERO.speedV, -c.speed);
        EXPECT_EQ(HERO.base.action, action::flying);
        EXPECT_EQ(HERO.shortA, 0);
        EXPECT_FALSE(cataBOWL.active);
    }
}

TEST_F(Machinery, TheBladeSwingsUntilStoppingIsSetThenComesToRestNear128) {
    PlaceSwingBlade(CellRect(10, 4), Cell(10, 4));
    // Starting values outside the swing, so the first step replaces both.
    float lowest = 360, highest = 0;
    for (int step = 0; step < 100; step++) {
        MoveSwingBlade();
        lowest = std::min(lowest, swingBLADE.Angle());
        highest = std::max(highest, swingBLADE.Angle());
    }
    // The swing is centred on 90 and reaches at least 38 degrees to each side, 52 to 128, but less
    // than 50, 40 to 140.
    EXPECT_LE(lowest, 52);
    EXPECT_GE(highest, 128);
    EXPECT_GT(lowest, 40);
    EXPECT_LT(highest, 140);

    swingBLADE.flag10 = 1;  // stopping
    std::vector<int> stages;
    int step = 0;
    // Rest needs both the last stage and flag1 back at 0; stage 3 alone can still be moving.
    for (; step < 400 && !(swingBLADE.flag6 == 3 && swingBLADE.flag1 == 0); step++) {
        MoveSwingBlade();
        // A stage is noted only when it changes, so the list shows the order and would reveal a
        // stage skipped or returned to.
        if (stages.empty() || stages.back() != swingBLADE.flag6) stages.push_back(swingBLADE.flag6);
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3}));
    const float rest = swingBLADE.Angle();
    EXPECT_GE(rest, 128);
    EXPECT_LT(rest, 134);
    for (int more = 0; more < 20; more++) MoveSwingBlade();
    EXPECT_EQ(swingBLADE.Angle(), rest) << "at rest";
    const Rect hit = swingBLADE.hitRect;
    EXPECT_EQ(hit.right - hit.left, 32);
    EXPECT_EQ(hit.bottom - hit.top, 22);
}

TEST_F(Machinery, TwoShakesDropTheChandelierWhichCrashesIntoAWreckAndASword) {
    // A solid floor along row 15, whose top is at y 480, for the fall to end on.
    for (int16_t column = 0; column < 30; column++) Paint(column, 15, 3, 200);
    PlaceChandelier(CellRect(12, 6), Cell(12, 6));
    ChandelierShake();
    EXPECT_EQ(CHAND.flag7, 4);
    // As many steps as flag7 holds, so the shake has just ended when flag6 is read as the number
    // of shakes.
    for (int step = 0; step < 4; step++) MoveChandelier();
    EXPECT_EQ(CHAND.flag6, 1);
    EXPECT_EQ(CHAND.state, 0) << "still hanging after the first shake";
    ChandelierShake();
    EXPECT_EQ(CHAND.flag7, 15);
    for (int step = 0; step < 15; step++) MoveChandelier();
    EXPECT_EQ(CHAND.state, 2) << "falling after the second";
    EXPECT_EQ(CHAND.value2, 64);
    for (int step = 0; step < 40 && CHAND.active; step++) MoveChandelier();
    EXPECT_FALSE(CHAND.active);
    int wrecks = 0;
    // The action is checked as well as the slot, so another lift in use would not count as a
    // wreck.
    for (uint32_t i = 0; i < LIFT.Size(); i++) wrecks += LIFT[i].base.on && LIFT[i].base.action == action::chandcrash;
    EXPECT_EQ(wrecks, 1);
    EXPECT_EQ(WEAP[9].base.action, action::sword);
    EXPECT_EQ(WEAP[9].speedH, 8);

    // With every lift in use it still ends and shakes the screen.
    EmptyPools();
    for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].base.on = 1;
    CHAND.active = 0;
    PlaceChandelier(CellRect(12, 2), Cell(12, 2));
    // Called directly, without the shakes and the fall, as only the crash matters here.
    ChandelierCrash(CellRect(12, 14));
    EXPECT_FALSE(CHAND.active);
    EXPECT_FALSE(WEAP[9].base.on) << "no wreck, no sword";
}

TEST_F(Machinery, APushedChandelierCreaksOnceASwingAndSwingsBackToHanging) {
    PlaceChandelier(CellRect(12, 2), Cell(12, 2));
    // A push made by hand: flag5 holds the direction as a byte, so -1 is stored as 255.
    CHAND.angleSpeed = -7;
    CHAND.flag5 = uint8_t(-1);
    int creaks = 0;
    float widest = 0;
    for (int step = 0; step < 400; step++) {
        const uint8_t before = CHAND.flag9;
        MoveChandelier();
        // Counts only the step on which flag9 turns on, so a flag that stays up for several steps
        // is one creak.
        if (!before && CHAND.flag9) {
            creaks++;
            EXPECT_GE(CHAND.angleSpeed, 1.0f);
            EXPECT_GT(CHAND.Angle(), 80);
            EXPECT_LT(CHAND.Angle(), 90);
        }
        widest = std::max(widest, std::fabs(CHAND.Angle() - 90));
    }
    EXPECT_GE(creaks, 1);
    // The angle left after 400 steps must be under a quarter of the widest swing: if that was 20
    // degrees, under 5.
    EXPECT_LT(std::fabs(CHAND.Angle() - 90), widest / 4) << "damped";
}

TEST_F(Machinery, TheThroneRocksForEachOfFourHitsAndTheFifthBringsItDown) {
    SheetsHold("Black Knight's Throne");
    PlaceThrone(CellRect(12, 12), Cell(12, 12));
    ASSERT_TRUE(CHAND.active);
    // A piece elsewhere in the level that must stay until the throne has gone; the collapse then
    // changes it and the cell to its right.
    mainLEVEL.SetPiece(3, Cell(3, 3), 13875);
    const int16_t start = CHAND.GetBounds().left;
    for (int hit = 1; hit <= 5; hit++) {
        SCOPED_TRACE(hit);
        // Stands in for a hit: flag6 counts the hits, and the others start the rocking.
        CHAND.state = 1, CHAND.flag7 = 4, CHAND.flag6++, CHAND.flag2 = uint8_t(-1), CHAND.flag8 = uint8_t(-1);
        const int16_t before = CHAND.GetBounds().left;
        for (int step = 0; step < 13; step++) MoveThrone();
        if (hit < 5) {
            EXPECT_EQ(CHAND.state, 0);
            // Each hit survived leaves the throne one pixel further left, so four hits move it 4
            // pixels.
            EXPECT_EQ(CHAND.GetBounds().left, before - 1);
        }
    }
    EXPECT_EQ(CHAND.state, 2) << "collapsing";
    for (int step = 0; step < 200 && CHAND.active; step++) MoveThrone();
    EXPECT_FALSE(CHAND.active) << "fallen out of view";
    EXPECT_EQ(mainLEVEL.GetPiece(3, Cell(3, 3)), 13363);
    EXPECT_EQ(mainLEVEL.GetPiece(3, Cell(4, 3)), 13364);
    // The bounds can still be read after the sprite is switched off.
    EXPECT_LT(CHAND.GetBounds().left, start);
}

TEST_F(Machinery, AChopperFallingOntoAFloorCrashesOnceAndBurnsThere) {
    for (int16_t column = 0; column < 30; column++) Paint(column, 15, 3, 200);
    // EmptyPools doesn't cover the bombs, and the count below needs them at none.
    for (uint32_t i = 0; i < BOMB.Size(); i++) BOMB[i].Reset(), BOMB[i].base.on = 0;
    HERO.base.action = action::stand;
    ChopperTumble(200, 300, action::choplost);
    ASSERT_TRUE(freeCHOP.active);
    // MoveRopes is also the pass that moves the tumbling chopper.
    for (int step = 0; step < 40 && freeCHOP.value1 != action::chopcrash; step++) MoveRopes();
    ASSERT_EQ(freeCHOP.value1, action::chopcrash);
    const Rect wreck = freeCHOP.GetBounds();
    // Row 15 starts at 15 * 32 = 480, and the bottom edge is exclusive, so the wreck touches the
    // floor without sinking in.
    EXPECT_EQ(wreck.bottom, 15 * 32) << "on the first floor pixel";
    EXPECT_EQ(OnCount(BOMB), 1) << "its bomb went off";
    CrashChopper(100, 100);
    EXPECT_EQ(freeCHOP.GetBounds(), wreck) << "a burning wreck does not crash again";
    for (int step = 0; step < 5; step++) MoveRopes();
    EXPECT_EQ(freeCHOP.GetBounds(), wreck) << "it burns where it lies";
}

// A hero who fell out through the bottom of a room with no room below cannot
// be saved by anything he falls past: the pack tumbling after him passes the
// floors and leaves the room instead of crashing there and bringing him back
// up to a wreck. Only a reset clears the mark.
TEST_F(Machinery, APackTumblingAfterAHeroFallenOutOfTheRoomPassesTheFloorsUntilHeIsReset) {
    for (int16_t column = 0; column < 30; column++) Paint(column, 15, 3, 200);
    levelEXTRA.fallLevel[0] = 0;
    HERO.base.action = action::fall;
    HERO.base.on = 1;
    hero::Alive(HERO) = 1;
    // All 48 pixels of his height lie below the level, starting 4 under its bottom edge.
    HERO.base.rect = Rect{int16_t(mainLEVEL.levelRect.bottom + 4), 180, int16_t(mainLEVEL.levelRect.bottom + 52), 204};
    DoSideExit();
    // The mark is set by DoSideExit, and the rest means nothing without it, so the test stops here
    // if it is missing.
    ASSERT_EQ(hero::FatalFall(HERO), 1);
    ChopperTumble(200, 300, action::choplost);
    for (int step = 0; step < 60 && freeCHOP.active; step++) {
        MoveRopes();
        // The same floor and the same start as in the test before, where the chopper does crash;
        // only the hero's mark differs.
        ASSERT_NE(freeCHOP.value1, action::chopcrash) << "step " << step;
    }
    EXPECT_FALSE(freeCHOP.active) << "it fell out of the room";
    EXPECT_EQ(OnCount(BOMB), 0);
    ResetHero();
    EXPECT_EQ(hero::FatalFall(HERO), 0);
}

}  // namespace

// The traps of the TRAP pool: trap doors, weights, pounders and spikes, and
// the pieces a reset puts back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/geometry.h"
#include "game/hero/hero_roles.h"
#include "game/objects/furnishing_fixture.h"
#include "game/objects/machinery.h"
#include "game/objects/trap_roles.h"
#include "game/objects/traps.h"

namespace {

// Runs traps one step at a time over a level with a single floor and compares their frames, speeds
// and edges with worked-out sequences. The place and drop functions fill the TRAP pool from its
// last slot down, so the first trap in an emptied pool is in slot 31 and the next in slot 30.
// MoveTraps steps the pool as a whole, while the functions for one kind of trap act on the slot in
// trapNum, which Trap sets.
class Traps : public Furnishing {
protected:
    // The floor's top edge is at 15 * 32 = 480, the height that the landing and standing checks
    // below are measured from.
    static constexpr int16_t kFloorRow = 15;
    void SetUp() override {
        Furnishing::SetUp();
        for (int16_t column = 0; column < 30; column++) Paint(column, kFloorRow, 3, 200);
        heroFILE.skill = 0;
        hero::Alive(HERO) = 0;  // the hero is out of the way
    }
    // Moves the cursor as well as returning the sprite, so a call made only for that effect, as
    // before MoveWeight, is not redundant.
    static SpriteVT& Trap(int8_t slot) {
        trapNum = slot;
        return TRAP[uint32_t(slot)];
    }
};

TEST_F(Traps, TheTrapDoorFadesOpenAfterItsWaitAndIsGoneOnTheFourthStep) {
    PlaceTrapDoor(mainLEVEL.GetPieceRect(Cell(5, kFloorRow)), Cell(5, kFloorRow));
    SpriteVT& door = TRAP[31];
    // The wait is set by hand so that the fade starts on a known step. At step 30 the level is
    // still 24, steps 31 to 33 take off 4 each, and step 34 switches the door off, recorded as -1.
    // The floor pieces change at step 32, partway through the fade, over two cells.
    trap::Timer2(door) = 30;
    std::vector<int> levels;
    for (int step = 1; step <= 34; step++) {
        MoveTraps();
        if (step >= 30) levels.push_back(door.base.on ? door.level : -1);
        if (step == 31) {
            EXPECT_NE(mainLEVEL.GetPiece(3, Cell(5, kFloorRow)), 1576);
        }
        if (step == 32) {
            EXPECT_EQ(mainLEVEL.GetPiece(3, Cell(5, kFloorRow)), 1576);
            EXPECT_EQ(mainLEVEL.GetPiece(3, Cell(6, kFloorRow)), 1577);
        }
    }
    EXPECT_EQ(levels, (std::vector<int>{24, 20, 16, 12, -1}));

    // A reset shuts the door again and leaves other traps alone.
    PlaceTrapDoor(mainLEVEL.GetPieceRect(Cell(5, kFloorRow)), Cell(5, kFloorRow));
    PlacePounder(Cell(20, 3), mainLEVEL.GetPieceRect(Cell(20, 3)), 10051);
    ResetTraps();
    // The reset writes the shut pair 248 and 249 over both cells, whatever the fade had done to
    // them before.
    EXPECT_EQ(mainLEVEL.GetPiece(3, Cell(5, kFloorRow)), 248);
    EXPECT_EQ(mainLEVEL.GetPiece(3, Cell(6, kFloorRow)), 249);
    EXPECT_EQ(OnCount(TRAP), 1) << "the pounder still hammers";
}

TEST_F(Traps, AWeightHangsOverItsKeyholeAndLandsOnTheFloorBelow) {
    struct Case {
        uint16_t keyhole, piece;
        int16_t dh, dv;
    };
    // Offsets run from the cell's centre to the weight's centre. A keyhole decides before the
    // piece does: 1560 with 4305 gives 12 across, not the -32 that 4305 gives alone. With neither
    // known, as for piece 7, the weight hangs straight above.
    const Case cases[] = {{1304, 0, 12, -52}, {1560, 4305, 12, -52}, {1305, 0, -12, -52}, {1561, 4303, -12, -52},
                          {0, 4303, 32, -84},  {0, 4305, -32, -84},  {0, 0, 0, -52},       {0, 7, 0, -52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keyhole << " " << c.piece);
        EmptyPools();
        mainLEVEL.SetPiece(4, Cell(10, 10), c.keyhole);
        DropWeight(Cell(10, 10), c.piece);
        const SpriteVT& weight = TRAP[31];
        ASSERT_TRUE(weight.base.on);
        const Rect cell = mainLEVEL.GetPieceRect(Cell(10, 10));
        EXPECT_EQ(CentreH(weight.base.rect), CentreH(cell) + c.dh);
        EXPECT_EQ(CentreV(weight.base.rect), CentreV(cell) + c.dv);
        EXPECT_EQ(weight.speedV, 16);
    }
    std::vector<int32_t> speeds;
    // Carries on with the weight of the last case, which hangs directly over column 10. The speed
    // grows by 8 a step from 16 and stays at 32; byteQ becomes nonzero on landing and ends the
    // loop after seven moves.
    for (int step = 0; step < 20 && !TRAP[31].byteQ; step++) {
        speeds.push_back(TRAP[31].speedV);
        Trap(31);
        MoveWeight();
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{16, 24, 32, 32, 32, 32, 32}));
    EXPECT_EQ(TRAP[31].base.rect.bottom, kFloorRow * 32 - 1) << "lifted until the row under it is clear";
    EXPECT_EQ(TRAP[31].speedV, 0);

    // With no floor under it a weight falls out of the level and is gone.
    EmptyPools();
    DropWeight(Cell(2, 2), 0);
    // Only column 2 loses its floor, which is enough because a weight dropped with no keyhole and
    // piece 0 falls straight down its own column.
    mainLEVEL.SetPiece(3, Cell(2, kFloorRow), 0);
    for (int step = 0; step < 60; step++) MoveTraps();
    EXPECT_FALSE(TRAP[31].base.on);

    // A full pool drops nothing.
    for (uint32_t i = 0; i < TRAP.Size(); i++) TRAP[i].base.on = 1;
    DropWeight(Cell(4, 4), 0);
    EXPECT_EQ(TRAP[31].base.action, action::weight) << "unchanged";
}

TEST_F(Traps, SpikesRiseAndSinkTwoFramesAStepHoldingAtEachEnd) {
    PlaceSpikes(mainLEVEL.GetPieceRect(Cell(8, kFloorRow - 1)), Cell(8, kFloorRow - 1));
    SpriteVT& spikes = Trap(31);
    spikes.base.actionCount = 0;
    trap::Timer2(spikes) = 2;  // held up
    trap::Timer4(spikes) = 3;  // held down
    std::vector<int> frames;
    for (int step = 0; step < 17; step++) {
        AnimateSpikes();
        frames.push_back(spikes.base.step);
        EXPECT_EQ(spikes.base.rect.bottom, kFloorRow * 32) << "standing on the floor";
    }
    // Frames run from 0 to 7, so the step after 6 is cut to 7 and the one after 1 to 0. Frame 7
    // shows on arrival and for the 2 held steps, frame 0 on arrival and for the 3 held steps.
    EXPECT_EQ(frames, (std::vector<int>{2, 4, 6, 7, 7, 7, 5, 3, 1, 0, 0, 0, 0, 2, 4, 6, 7}));
}

// Where a pounder stands and moves after its moves so far.
struct PounderState {
    Rect rect;
    int32_t speed;
    int8_t facing;
    int16_t rest;
    // The comparison covers just these four members, so two pounders in different slots are equal
    // when they stand, move and rest alike.
    bool operator==(const PounderState&) const = default;
};

PounderState StateOf(const SpriteVT& p) { return {p.base.rect, p.speedV, p.dirV, p.shortB}; }

TEST_F(Traps, TheLatePounderStartsItsSkillsNumberOfMovesAhead) {
    // Indexed by skill. A pounder placed with 10052 must match one placed with 10051 in the same
    // cell after that many moves, 12 on skill 0 and 7 on skill 3.
    const int16_t moves[] = {12, 11, 10, 7};
    for (int8_t skill = 0; skill < 4; skill++) {
        SCOPED_TRACE(skill);
        EmptyPools();
        heroFILE.skill = skill;
        const Rect cell = mainLEVEL.GetPieceRect(Cell(10, 5));
        PlacePounder(Cell(10, 5), cell, 10051);
        Trap(31);
        MovePounder(moves[skill]);
        PlacePounder(Cell(10, 5), cell, 10052);
        EXPECT_EQ(StateOf(TRAP[30]), StateOf(TRAP[31]));
    }
}

TEST_F(Traps, APounderStrikesHeardOnceACycleBouncesRisesAndRests) {
    heroFILE.skill = 3;
    const Rect cell = mainLEVEL.GetPieceRect(Cell(10, 9));
    PlacePounder(Cell(10, 9), cell, 10051);
    SpriteVT& pounder = Trap(31);
    const int16_t restBottom = int16_t(pounder.rect2.top + 112);
    int heard = 0, rests = 0;
    bool rose = false;
    for (int move = 0; move < 60; move++) {
        Trap(31);
        if (MovePounder(1)) {
            heard++;
            EXPECT_EQ(pounder.speedV, -4) << "a hard strike bounces";
        }
        EXPECT_LE(pounder.base.rect.bottom, kFloorRow * 32 + 16) << "never sunk in the floor";
        EXPECT_LE(std::abs(pounder.speedV), 32);
        // Once set, this stays set: it only keeps the time before the first rise from being
        // counted as a rest. After that, shortB passing 2 while facing down marks one rest a
        // cycle.
        rose |= pounder.dirV == -1;
        if (rose && pounder.dirV == 1 && pounder.shortB == 2) {
            EXPECT_EQ(pounder.base.rect.bottom, restBottom);
            rests++;
        }
    }
    EXPECT_GE(heard, 2);
    EXPECT_GE(rests, 2);
    // The run may stop between a strike and the rest that follows it, so strikes may lead by one.
    EXPECT_LE(heard, rests + 1) << "one heard strike a cycle";
}

TEST_F(Traps, PoundersStrikingTogetherAreHeardOnceAndTheSoundsTakeTurns) {
    heroFILE.skill = 3;
    const Rect cell = mainLEVEL.GetPieceRect(Cell(10, 9));
    PlacePounder(Cell(10, 9), cell, 10051);
    PlacePounder(Cell(14, 9), mainLEVEL.GetPieceRect(Cell(14, 9)), 10051);
    whichPounderSound = 0;
    std::vector<int> turns;
    for (int step = 0; step < 60; step++) {
        const uint8_t before = whichPounderSound;
        MoveTraps();
        if (whichPounderSound != before) turns.push_back(whichPounderSound);
    }
    // Both pounders strike in the same steps: two sounds a step would
    // flip the choice back each time.
    ASSERT_GE(turns.size(), 2u);
    EXPECT_EQ(PounderMaxSpeed(), 32);
    // Skills run from 0 to 3; one outside that range gives a speed and an acceleration of 0.
    heroFILE.skill = 9;
    EXPECT_EQ(PounderMaxSpeed(), 0);
    EXPECT_EQ(PounderMaxAccel(), 0);
}

}  // namespace

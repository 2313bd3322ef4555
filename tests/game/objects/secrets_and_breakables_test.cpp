// Secret passages opening whole, and the pieces that break: tombstones,
// boards, grave crosses, the hanging bucket.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/game_state.h"
#include "game/herofile/hero_file.h"
#include "game/objects/breakables.h"
#include "game/objects/bucket.h"
#include "game/objects/secrets.h"
#include "game/objects/effects_in_play.h"

namespace {

// Puts breakable or secret pieces into the level's layers, calls the function that breaks or opens
// them, then checks both the pieces left behind and the sprites started. A broken piece typically
// becomes a sprite in LIFT or TRAP, or debris in SPEC, while its cells change to their broken
// form. Where the sprite pool is full, the tombstone and the bucket must leave the layer as it
// was. LIFT and TRAP are emptied around each test, because the expected slots are the highest
// ones.
class SecretsAndBreakables : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        // The on flag is cleared after Reset, so the slot ends up free whatever Reset leaves in
        // it.
        for (auto* pool : {&LIFT, &TRAP})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        heroFILE.skill = 0;
    }
    void TearDown() override {
        for (auto* pool : {&LIFT, &TRAP})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].base.on = 0;
        // Breaking the boards sets both of these globals, so they are cleared for the tests that
        // follow.
        heroFILE.vtShieldOpen = 0;
        gameSAVE = 0;
        EffectsInPlay::TearDown();
    }
    static int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * mainLEVEL.sizeX + column; }
    static uint16_t At(int8_t layer, int16_t column, int16_t row) { return mainLEVEL.GetPiece(layer, Cell(column, row)); }
    static int32_t Live(Array<SpriteVT>& pool, int16_t action) {
        int32_t n = 0;
        // Both conditions are needed, as a slot that is off can still carry the action of the
        // sprite it held.
        for (uint32_t i = 0; i < pool.Size(); i++) n += pool[i].base.on && pool[i].base.action == action;
        return n;
    }
};

// An L of five cells, (4,4) (4,5) (4,6) (5,6) (6,6), and a cell (7,7) that
// only touches its foot at a corner.
TEST_F(SecretsAndBreakables, AnLShapedSecretOpensWholeFromAnyCellButNotAcrossACorner) {
    static constexpr Point kL[5] = {{4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}};  // (v, h)
    for (const Point& start : kL) {
        // The previous round emptied these cells, so the whole L is laid again before it is opened
        // from its next cell.
        for (const Point& p : kL) mainLEVEL.SetPiece(5, Cell(p.h, p.v), 900);
        mainLEVEL.SetPiece(5, Cell(7, 7), 900);
        // The area starts inside out, top and left at 500 and bottom and right at 0, so widening
        // it by each opened cell ends at exactly their bounds: 4 * 32 = 128 to 7 * 32 = 224 both
        // ways.
        Rect area{500, 500, 0, 0};
        ASSERT_TRUE(RevealSecret(start.h, start.v, &area));
        for (const Point& p : kL) EXPECT_EQ(At(5, p.h, p.v), 0);
        EXPECT_EQ(At(5, 7, 7), 900);
        EXPECT_EQ(area, (Rect{128, 128, 224, 224}));
    }
    // An empty cell and one outside the level open nothing and leave the
    // area alone.
    Rect area{1, 2, 3, 4};
    EXPECT_FALSE(RevealSecret(0, 0, &area));
    EXPECT_FALSE(RevealSecret(-1, 3, &area));
    EXPECT_FALSE(RevealSecret(3, 32, &area));
    EXPECT_EQ(area, (Rect{1, 2, 3, 4}));
}

TEST_F(SecretsAndBreakables, ATombstoneCracksIntoALiftThatWobblesLongerAtLowerSkill) {
    struct Case {
        int8_t skill;
        int16_t wobble;
    };
    for (const Case c : {Case{0, 37}, Case{1, 30}, Case{2, 22}, Case{3, 15}}) {
        heroFILE.skill = c.skill;
        mainLEVEL.SetPiece(3, Cell(5, 4), 4832);
        mainLEVEL.SetPiece(3, Cell(5, 5), 5088);
        // Freeing the slot makes the next round's lift land in LIFT[15] again.
        LIFT[15].base.on = 0;
        BreakTombstone(Cell(5, 5), 0);
        const SpriteVT& lift = LIFT[15];
        ASSERT_TRUE(lift.base.on);
        EXPECT_EQ(lift.base.action, action::tombstone);
        EXPECT_EQ(lift.short2, c.wobble);  // the lift mover's countdown
        EXPECT_EQ(lift.base.rect, (Rect{161, 165, 177, 181}));  // centred on (left + 13, top + 9)
        // The clip has the lift's top but is 12 high and 32 wide, so it ends 4 pixels above the
        // lift's bottom and reaches 8 past it on either side.
        EXPECT_EQ(lift.clipRect, (Rect{161, 157, 173, 189}));
        EXPECT_EQ(At(3, 5, 4), 0);
        EXPECT_EQ(At(3, 5, 5), 5344);
    }
    // With every lift in play nothing changes at all.
    for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].base.on = 1;
    mainLEVEL.SetPiece(3, Cell(8, 4), 4832);
    mainLEVEL.SetPiece(3, Cell(8, 5), 5088);
    BreakTombstone(Cell(8, 5), 1);
    EXPECT_EQ(At(3, 8, 4), 4832);
    EXPECT_EQ(At(3, 8, 5), 5088);
    // The call passes 1 where the earlier ones pass 0, and even so the hero must not be given a
    // lift that was never made.
    EXPECT_EQ(HERO.lift, nullptr);
}

TEST_F(SecretsAndBreakables, BoardsGivenByTheirRightHalfBreakAsTheLeftHalfAtTheCellBeside) {
    // Each run starts from a new level, empty debris and the same seed, so two runs can be
    // compared whole: ten pieces from rows 5 and 6, columns 3 to 7, then the left edge of each
    // splinter.
    auto broken = [&](int16_t column, uint16_t piece) {
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
        mainLEVEL.Init(32, 32, 9, 0);
        PutInPlay();
        randomSEED = 99;
        BreakBoards(Cell(column, 6), piece);
        std::vector<uint16_t> pieces;
        for (int16_t row : {5, 6})
            for (int16_t c = 3; c < 8; c++) pieces.push_back(At(3, c, row));
        for (uint32_t i = 0; i < SPEC.Size(); i++)
            if (SPEC[i].base.on) pieces.push_back(uint16_t(SPEC[i].base.rect.left));
        return pieces;
    };
    const std::vector<uint16_t> left = broken(4, 1867);
    EXPECT_EQ(left, broken(5, 1868));
    // The first ten entries are the pieces: three broken ones in columns 4 to 6 of each row, with
    // the columns on either side untouched.
    EXPECT_EQ((std::vector<uint16_t>(left.begin(), left.begin() + 10)),
              (std::vector<uint16_t>{0, 1099, 1100, 1101, 0, 0, 1355, 1356, 1357, 0}));
    EXPECT_EQ(Live(SPEC, action::wood), 16);
    EXPECT_EQ(heroFILE.vtShieldOpen, 1);
    EXPECT_EQ(gameSAVE, 1);
}

TEST_F(SecretsAndBreakables, OnlyTheLastCrossOfTheLevelCountsAsAllBroken) {
    mainLEVEL.SetPiece(3, Cell(3, 4), 4833);
    mainLEVEL.SetPiece(3, Cell(3, 5), 5089);
    mainLEVEL.SetPiece(3, Cell(9, 4), 4833);
    mainLEVEL.SetPiece(3, Cell(9, 5), 5089);
    // Two whole crosses stand here, and breaking the first is still not enough; the answer turns
    // true once neither is left.
    EXPECT_FALSE(CheckAllCrosses());
    BreakCross(Cell(3, 5));
    EXPECT_EQ(At(3, 3, 4), 0);
    EXPECT_EQ(At(3, 3, 5), 5345);
    EXPECT_EQ(Live(SPEC, action::stone), 16);
    EXPECT_FALSE(CheckAllCrosses());
    BreakCross(Cell(9, 5));
    EXPECT_TRUE(CheckAllCrosses());
}

TEST_F(SecretsAndBreakables, TheHangingBucketBecomesTheTippingTrapUnlessNoTrapIsFree) {
    mainLEVEL.SetPiece(7, Cell(6, 2), 2956);
    mainLEVEL.SetPiece(7, Cell(7, 2), 2957);
    // With every trap taken the bucket has nowhere to go, so its piece must stay hanging for a
    // later try.
    for (uint32_t i = 0; i < TRAP.Size(); i++) TRAP[i].base.on = 1;
    DoBucket(Cell(6, 2));
    EXPECT_EQ(At(7, 6, 2), 2956);
    for (uint32_t i = 0; i < TRAP.Size(); i++) TRAP[i].base.on = 0;
    DoBucket(Cell(6, 2));
    const SpriteVT& bucket = TRAP[31];
    ASSERT_TRUE(bucket.base.on);
    EXPECT_EQ(bucket.base.action, action::bucket);
    // Cell (6, 2) has its centre at h 208, v 80, so the bucket is centred on h 224, v 76: the seam
    // between the two cells its pieces fill.
    EXPECT_EQ(bucket.base.rect, (Rect{68, 216, 84, 232}));  // centred on (cell centre + 16, cell centre - 4)
    EXPECT_EQ(bucket.animDir, 1);
    EXPECT_EQ(bucket.longA, Cell(6, 2));
    EXPECT_EQ(At(7, 6, 2), 2700);
    EXPECT_EQ(At(7, 7, 2), 2701);
}

}  // namespace

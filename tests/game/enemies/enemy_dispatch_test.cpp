// The enemy dispatch: the families run in their fixed order; the flags and
// gears cycle; a bucket's glow fades to its plain colours; a broom strides
// out and back, dusting and turning by its kind, and stands still while
// stoned or busy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/lookup_tables.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/enemy_dispatch.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/enemy_steps.h"

namespace {

// Pins the order of the two family step tables, then runs AnimateEnemies, FadeBucketGlows and
// StrideBrooms on sprites put by hand into emptied pools and compares the fields they leave
// behind. The fixture adds nothing to EnemiesInPlay; its type only gives these tests their own
// suite name. For the brooms, Stride turns a run of steps into a list of BroomStep records, which
// the equality operator and PrintTo let gtest compare and show as a whole.
class EnemyDispatch : public EnemiesInPlay {};

// Taking the table by reference keeps its length N in the type, so the loop covers every entry; a
// bare pointer would not compile.
template <size_t N>
std::vector<std::string> Names(const EnemyFamilyStep (&table)[N]) {
    std::vector<std::string> names;
    for (const EnemyFamilyStep& step : table) names.emplace_back(step.name);
    return names;
}

TEST(EnemyDispatchOrder, FamiliesMoveAndAnimateInTheirFixedOrder) {
    EXPECT_EQ(Names(kMoveEnemySteps),
              (std::vector<std::string>{"MoveBosses", "MoveCrows", "MoveGuards", "MovePests", "MoveHenchmen",
                                        "MoveBoulders", "MoveBuckets", "MoveBrooms", "MoveMutants", "MoveExtras",
                                        "MoveSpecials", "MoveEyes"}));
    EXPECT_EQ(Names(kAnimateEnemySteps),
              (std::vector<std::string>{"AnimateGuards", "AnimateHenchmen", "AnimatePests", "AnimateMutants",
                                        "AnimateCrows", "AnimateEyes", "AnimateExtras", "AnimateVultures",
                                        "AnimateTraps", "FadeBucketGlows", "StrideBrooms"}));
}

// Eleven steps show a full flag cycle and its wrap: the tenth step takes frame 9 back to 0. The
// gears wrap at 4, so after 11 = 2 x 4 + 3 steps they stand on frame 3.
TEST_F(EnemyDispatch, FlagsCycleTenFramesAndGearsFourAndEveryCursorEndsAtMinusOne) {
    SpriteVT& flag = Put(TRAP, trapNum, action::flag);
    SpriteVT& gears = Put(TRAP, trapNum, action::gears);
    std::vector<int> flagFrames, gearFrames;
    for (int i = 0; i < 11; i++) {
        AnimateEnemies();
        flagFrames.push_back(flag.base.step);
        gearFrames.push_back(gears.base.step);
    }
    EXPECT_EQ(flagFrames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(gearFrames, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(trapNum, -1);
    EXPECT_EQ(enemyNum, -1) << "an empty pool still ends at -1";
    EXPECT_EQ(broomNum, -1);
    EXPECT_EQ(eyeNum, -1);
}

TEST_F(EnemyDispatch, ABucketsGlowFadesTwoLevelsAStepToItsPlainColours) {
    struct Case {
        int8_t glow;
        int8_t glowAfter;
        uint8_t blue, green;
    };
    // From 40 the level drops to 38; blue takes the level and green 35, three lower. From 33 a
    // drop of two would give 31, so level, blue and green all stop at 32. At 32 or below nothing
    // is written, which the untouched 7 and 9 show.
    for (const Case c : {Case{40, 38, 38, 35}, Case{33, 32, 32, 32}, Case{32, 32, 7, 9}, Case{-5, -5, 7, 9}}) {
        SCOPED_TRACE(int(c.glow));
        ENEMY[0].base.on = 0;
        SpriteVT& bucket = Put(ENEMY, enemyNum, action::buckethop);
        bucket.level = c.glow;
        bucket.color.blue = 7, bucket.color.green = 9;
        FadeBucketGlows();
        EXPECT_EQ(bucket.level, c.glowAfter);
        EXPECT_EQ(bucket.color.blue, c.blue);
        EXPECT_EQ(bucket.color.green, c.green);
        EXPECT_EQ(bucket.color.red, 32) << "red is left alone";
    }
}

struct BroomStep {
    int frame;
    int left;
    int flipH;
    bool dust;
};

std::vector<BroomStep> Stride(SpriteVT& broom, int steps) {
    std::vector<BroomStep> seen;
    for (int i = 0; i < steps; i++) {
        // Switching the extras off before each step means a puff found afterwards was made by that
        // very step.
        for (uint32_t e = 0; e < EXTRA.Size(); e++) EXTRA[e].base.on = 0;
        StrideBrooms();
        bool dust = false;
        // The on flag is tested too, because a sprite switched off above keeps its old action.
        for (uint32_t e = 0; e < EXTRA.Size(); e++) dust |= EXTRA[e].base.on && EXTRA[e].base.action == action::puff;
        seen.push_back({broom.base.step, broom.base.rect.left, broom.base.flipH, dust});
    }
    return seen;
}

bool operator==(const BroomStep& a, const BroomStep& b) {
    return a.frame == b.frame && a.left == b.left && a.flipH == b.flipH && a.dust == b.dust;
}
// Found by gtest through the namespace of BroomStep; without it a failed comparison would print
// the records as raw bytes.
void PrintTo(const BroomStep& s, std::ostream* os) {
    *os << "{frame " << s.frame << ", left " << s.left << ", flip " << s.flipH << (s.dust ? ", dust}" : "}");
}

TEST_F(EnemyDispatch, ABroomStridesOutDustingThenBackTurningAndSteppingByItsKind) {
    // Frame f of kind k is entry 4k + f: the sizes differ so that the refit
    // about the centre shows the right entry was read.
    for (int s = 0; s < 12; s++) frameLIST[action::broom][s].setFrame(0, 0, int16_t(10 + 2 * s), 16);
    struct Case {
        int8_t kind;
        Rect start;  // frame 0 of the kind, centred on h 100
        std::vector<BroomStep> steps;
    };
    // Kind 0 has entries 0 to 3, 10 to 16 wide, so about centre 100 its left edge goes 95, 94, 93,
    // 92 and back. On returning to frame 0 it flips and moves 5 left, from 95 to 90. Kind 2 reads
    // entries 8 to 11, 26 to 32 wide, raises no dust and moves only 1, from 87 to 86.
    const Case cases[] = {
        {0, {92, 95, 108, 105},
         {{1, 94, 0, false}, {2, 93, 0, false}, {3, 92, 0, true}, {2, 93, 0, false}, {1, 94, 0, false},
          {0, 90, 1, false}}},
        {2, {92, 87, 108, 113},
         {{1, 86, 0, false}, {2, 85, 0, false}, {3, 84, 0, false}, {2, 85, 0, false}, {1, 86, 0, false},
          {0, 86, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // A kind 0 broom left on from the first case would stride along and its dust would be
        // counted against the second.
        BROOM[11].base.on = 0;
        SpriteVT& broom = Put(BROOM, broomNum, action::broom);
        enemy::BroomSize(broom) = c.kind;
        // Put fitted the sprite before its kind was set, so the rectangle is replaced by frame 0
        // of the right kind.
        broom.base.rect = c.start;
        EXPECT_EQ(Stride(broom, 6), c.steps);
    }
}

TEST_F(EnemyDispatch, AStonedBroomIsFrozenAndABusyBroomOnlyCountsItsDelay) {
    SpriteVT& broom = Put(BROOM, broomNum, action::broom);
    broom.base.actionCount = 2;  // frameDelay
    // A sprite counts as stoned when its lookup equals stoneTABLE, so one non-null address given
    // to both is enough.
    broom.lookup = stoneTABLE = reinterpret_cast<uint16_t*>(&broom);
    StrideBrooms();
    EXPECT_EQ(broom.base.actionCount, 2);
    EXPECT_EQ(broom.base.step, 0);
    broom.lookup = nullptr;
    enemy::State(broom) = 3;  // not walking
    // Two steps use up the delay of 2; the other two show that the count stays at 0 and that no
    // frame follows while the broom is busy.
    for (int i = 0; i < 4; i++) StrideBrooms();
    EXPECT_EQ(broom.base.actionCount, 0);
    EXPECT_EQ(broom.base.step, 0);
    // The global outlives this test and would otherwise keep pointing at the broom.
    stoneTABLE = nullptr;
}

}  // namespace

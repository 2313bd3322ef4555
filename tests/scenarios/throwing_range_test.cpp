// "Throwing Range" in the running game: the hero kneels and lays bombs that
// break the blastable wall into bricks and open the whole secret passage,
// blast the secret wall (both kept in his file), crack the tombstone, break
// the crosses (the last one fires the any-switch) and smash the boards,
// which his file keeps smashed when he comes again; the belt carries rocks
// and a bomb, torches flicker and moths circle while the view is near; the
// handle tips the bucket, whose water pours to the floor, and the bucket
// rights itself once the column has ended;
// a fireball power's ring runs over the hero and is absorbed; and a
// recorded visit plays back step for step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/call_trace.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/hero/powers.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "platform/toolkit/rects.h"
#include "scenarios/bomb_laying.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Throwing Range";
constexpr int kFloorRow = 13;
constexpr int kHandleColumn = 27, kHandleRow = 12, kHookLayer = 7;

int32_t Cell(int column, int row) { return int32_t(row) * mainLEVEL.sizeX + column; }
uint16_t Piece(int layer, int column, int row) { return mainLEVEL.GetPiece(int8_t(layer), Cell(column, row)); }

int Live(const Array<SpriteVT>& pool, int16_t action) {
    int n = 0;
    for (uint32_t i = 0; i < pool.Size(); i++) n += pool[i].base.on && pool[i].base.action == action;
    return n;
}

SpriteVT* First(Array<SpriteVT>& pool, int16_t action) {
    for (uint32_t i = 0; i < pool.Size(); i++)
        if (pool[i].base.on && pool[i].base.action == action) return &pool[i];
    return nullptr;
}

int SwitchCalls(const char* name) {
    int n = 0;
    for (const std::string& line : CallTraceLog()) n += line == name;
    return n;
}

class ThrowingRange : public BombLayingScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 5;
    }

    SpriteVT* LayBomb(int column, int safeColumn) {
        return BombLayingScenario::LayBomb(column, safeColumn, kFloorRow);
    }

    // The hero works the bucket's handle at his back, placed where working
    // it places him: 18 pixels right of its cell's centre, in reach of it
    // while he faces away. The bucket it gives, or nullptr.
    SpriteVT* WorkTheBucketsHandle() {
        PlaceHeroStanding(kHandleColumn + 1, kFloorRow);
        OffsetRect(&HERO.base.rect, int16_t(kHandleColumn * 32 + 16 + 18 - CentreH(HERO.base.rect)), 0);
        HERO.oldRect = HERO.base.rect;
        SpriteVT* bucket = nullptr;
        StepUntil(kStepAction, [&] { return (bucket = First(TRAP, action::bucket)) != nullptr; }, 30);
        return bucket;
    }

    GameHarness::Settings settings;
};

TEST_F(ThrowingRange, ABombBreaksTheWallIntoBricksAndOpensTheWholeSecretWhichTheHeroFileKeeps) {
    game.OpenLevel(kRoom, settings);
    ASSERT_EQ(Piece(4, 9, 12), 1409) << "built from its stamp";
    ASSERT_EQ(Piece(4, 9, 11), 1153);
    ASSERT_EQ(Piece(4, 5, 12), 896);
    const int passage[][2] = {{9, 10}, {10, 10}, {11, 10}, {12, 10}, {12, 11}, {12, 12}};
    for (const auto& c : passage) ASSERT_NE(Piece(5, c[0], c[1]), 0);

    ASSERT_NE(LayBomb(8, 1), nullptr);
    int bricks = 0;
    ASSERT_TRUE(StepUntil(0, [] { return Piece(4, 9, 12) == 1670; }, 40));
    bricks = Live(SPEC, action::brick);
    EXPECT_EQ(Piece(4, 9, 11), 1414);
    EXPECT_EQ(Piece(4, 10, 12), 0);
    EXPECT_GE(bricks, 16) << "a two-cell wall's bricks";
    for (const auto& c : passage) EXPECT_EQ(Piece(5, c[0], c[1]), 0) << c[0] << ", " << c[1];
    EXPECT_NE(Piece(5, 13, 9), 0) << "touching only at a corner";
    EXPECT_TRUE(heroFILE.CheckSecret(levelNAME, Cell(9, 10)));

    ASSERT_NE(LayBomb(4, 1), nullptr);
    ASSERT_TRUE(StepUntil(0, [] { return Piece(4, 5, 12) == 0; }, 40));
    EXPECT_EQ(Piece(4, 5, 11), 0);
    EXPECT_TRUE(heroFILE.CheckWall(levelNAME, Cell(5, 12)));
}

TEST_F(ThrowingRange, TheTombstoneCracksAndSinksTheLastCrossFiresTheAnySwitchOnceAndTheBoardsSmash) {
    game.OpenLevel(kRoom, settings);
    ASSERT_NE(LayBomb(15, 11), nullptr);
    ASSERT_TRUE(StepUntil(0, [] { return First(LIFT, action::tombstone) != nullptr; }, 40));
    EXPECT_EQ(Piece(3, 15, 12), 5344);
    EXPECT_EQ(Piece(3, 15, 11), 0);
    SpriteVT* stone = First(LIFT, action::tombstone);
    const int16_t top = stone->base.rect.top;
    ASSERT_TRUE(StepUntil(0, [&] { return !stone->base.on || stone->base.rect.top > top + 8; }, 80))
        << "it wobbles, then sinks";

    SetCallTraceOn(true);
    ASSERT_NE(LayBomb(17, 11), nullptr);
    ASSERT_TRUE(StepUntil(0, [] { return Piece(3, 17, 12) == 5345; }, 40));
    EXPECT_EQ(Piece(3, 17, 11), 0);
    EXPECT_EQ(Piece(4, 30, 10), 285) << "one cross still stands";
    EXPECT_EQ(SwitchCalls("DoSwitchAction 8"), 0);
    ASSERT_NE(LayBomb(19, 11), nullptr);
    ASSERT_TRUE(StepUntil(0, [] { return Piece(3, 19, 12) == 5345; }, 40));
    EXPECT_TRUE(StepUntil(0, [] { return Piece(4, 30, 10) != 285; }, 60)) << "the barrier opens";
    EXPECT_EQ(SwitchCalls("DoSwitchAction 8"), 1);
    SetCallTraceOn(false);

    ASSERT_NE(LayBomb(21, 11), nullptr);
    ASSERT_TRUE(StepUntil(0, [] { return Piece(3, 21, 12) == 1355; }, 40));
    const uint16_t boards[2][3] = {{1099, 1100, 1101}, {1355, 1356, 1357}};
    for (int row = 0; row < 2; row++)
        for (int column = 0; column < 3; column++)
            EXPECT_EQ(Piece(3, 21 + column, 11 + row), boards[row][column]);
    EXPECT_EQ(Live(SPEC, action::wood), 16);
    EXPECT_TRUE(heroFILE.vtShieldOpen);

    // The room entered again in the same game.
    ASSERT_EQ(GoToLevel(kRoom, 0, ""), 1);
    for (int row = 0; row < 2; row++)
        for (int column = 0; column < 3; column++)
            EXPECT_EQ(Piece(3, 21 + column, 11 + row), boards[row][column]) << "built smashed, as his file keeps them";
}

TEST_F(ThrowingRange, TheBeltCarriesRocksAndABombTorchesFlickerAndMothsGoWithTheView) {
    game.OpenLevel(kRoom, settings);
    ASSERT_EQ(Live(TORCH, action::torch), 1) << "the one in view";
    std::set<int> frames;
    for (int i = 0; i < 4; i++) {
        game.Step(0);
        frames.insert(First(TORCH, action::torch)->base.step);
    }
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Live(FLY, action::moth), 0) << "far from the view";

    // The rocks lying on the belt ride it, 3 pixels a step.
    PlaceHeroStanding(21, kFloorRow);
    ItemVT* rocks = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] {
        for (uint32_t i = 0; i < ITEM.Size(); i++)
            if (ITEM[i].base.on && ITEM[i].base.rect.left > 24 * 32) rocks = &ITEM[i];
        return rocks != nullptr;
    }, 10));
    const int16_t lay = rocks->base.rect.left;
    for (int i = 0; i < 5; i++) game.Step(0);
    EXPECT_EQ(rocks->base.rect.left, lay + 15);

    SpriteVT* bomb = LayBomb(25, 21);
    ASSERT_NE(bomb, nullptr);
    const int16_t laidAt = bomb->base.rect.left;
    game.Step(0);
    game.Step(0);
    EXPECT_EQ(bomb->base.rect.left, laidAt + 6) << "3 pixels a step";
    ASSERT_TRUE(StepUntil(0, [&] { return bomb->base.action != action::bomb; }, 40));

    // The moths come with the view and go with it.
    PlaceHeroStanding(28, kFloorRow);
    EXPECT_TRUE(StepUntil(0, [] { return Live(FLY, action::moth) == 2; }, 30));
    PlaceHeroStanding(1, kFloorRow);
    EXPECT_TRUE(StepUntil(0, [] { return Live(FLY, action::moth) == 0; }, 60)) << "gone with the view";
}

// The hero works the handle at his back: the bucket tips, its water falls
// and the column pours down to the floor.
TEST_F(ThrowingRange, PullingTheHandleTipsTheBucketAndItsWaterPoursToTheFloor) {
    game.OpenLevel(kRoom, settings);
    SpriteVT* bucket = WorkTheBucketsHandle();
    ASSERT_NE(bucket, nullptr) << "the handle gives a bucket";
    EXPECT_EQ(Piece(kHookLayer, kHandleColumn, kHandleRow), 2700) << "taken off its hook";
    int8_t highestStep = 0;
    bool fell = false;
    int16_t columnBottom = 0;
    StepUntil(0, [] { return false; }, 60, [&] {
        highestStep = std::max(highestStep, bucket->base.step);
        fell |= WATER.base.on && WATER.base.action == action::bulkwater;
        if (const SpriteVT* column = First(SPEC, action::pourwater))
            columnBottom = std::max(columnBottom, column->base.rect.bottom);
    });
    EXPECT_EQ(highestStep, 6) << "tipped all the way";
    EXPECT_TRUE(fell) << "its water falls";
    EXPECT_GE(columnBottom, kFloorRow * 32) << "the column pours down to the floor";
}

// The floor under the bucket is passed while the column is still
// floor-blind, so the column stops at the room's bottom edge; it lingers its
// six steps and ends, taking the bucket's falling water with it, and only then
// does the bucket right itself, a frame a step, and hang back on its hook.
TEST_F(ThrowingRange, TheTippedBucketRightsItselfOnceItsColumnHasLandedLingeredAndEnded) {
    game.OpenLevel(kRoom, settings);
    SpriteVT* bucket = WorkTheBucketsHandle();
    ASSERT_NE(bucket, nullptr);
    SpriteVT* column = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return (column = First(SPEC, action::pourwater)) != nullptr; }, 30))
        << "the column pours";
    ASSERT_TRUE(StepUntil(0, [&] { return column->byteT == 0; }, 10)) << "it lands";
    EXPECT_EQ(column->base.rect.bottom, mainLEVEL.levelRect.bottom);
    int lingered = 0;
    ASSERT_TRUE(StepUntil(0, [&] { return !column->base.on; }, 10, [&] {
        if (++lingered < 6) {
            EXPECT_TRUE(WATER.base.on && bucket->base.step == 6) << "still tipped, pouring";
        }
    })) << "it ends";
    EXPECT_EQ(lingered, 6);
    EXPECT_FALSE(WATER.base.on) << "the falling water ends with it";
    std::vector<int8_t> frames{bucket->base.step};
    ASSERT_TRUE(StepUntil(0, [&] { return !bucket->base.on; }, 20, [&] {
        if (bucket->base.on) frames.push_back(bucket->base.step);
    })) << "righted and gone";
    EXPECT_LT(frames.front(), 6) << "righting from the step its water ended";
    for (size_t i = 1; i < frames.size(); i++) EXPECT_EQ(frames[i], frames[i - 1] - 1);
    EXPECT_EQ(frames.back(), 1) << "a frame a step";
    EXPECT_EQ(Piece(kHookLayer, kHandleColumn, kHandleRow), 2956) << "the bucket back on its hook";
    EXPECT_EQ(Piece(kHookLayer, kHandleColumn + 1, kHandleRow), 2957);
}

// The fireball power taken: its ring runs down over the hero from his top,
// turns back below his feet, rises again and is absorbed beyond his top, and
// he shakes with the power.
TEST_F(ThrowingRange, AFireballPowersRingRunsOutAndBackAndIsAbsorbed) {
    game.OpenLevel(kRoom, settings);
    PlaceHeroStanding(3, kFloorRow);
    game.Step(0);
    const int16_t feet = HERO.base.rect.bottom, top = HERO.base.rect.top;
    HeroGetFireball();
    ASSERT_TRUE(SPELL.base.on);
    ASSERT_EQ(SPELL.base.action, action::fbring);
    int16_t lowest = SPELL.base.rect.bottom, highest = feet;
    bool turned = false;
    ASSERT_TRUE(StepUntil(0, [] { return !SPELL.base.on; }, 100, [&] {
        if (!SPELL.base.on) return;
        lowest = std::max(lowest, SPELL.base.rect.bottom);
        turned |= SPELL.dirV == -1;
        if (turned) highest = std::min(highest, SPELL.base.rect.top);
    })) << "absorbed";
    EXPECT_TRUE(turned);
    EXPECT_GT(lowest, feet) << "out below his feet";
    EXPECT_GE(highest, top - 4) << "absorbed once more than 4 pixels beyond his top";
    EXPECT_EQ(HERO.base.action, action::shake);
}

TEST_F(ThrowingRange, ARecordedVisitPlaysBackWithTheSameHashes) {
    settings.prepare = [] { heroFILE.heroInfo.bombs = 2; };
    const std::string file = ScratchPath("scenario-throwing-range.ru3replay");
    // Walk up to the secret wall, kneel and lay a bomb, run back.
    const auto walk = [](int step) {
        if (step < 6) return ScriptedStep{kStepRight, 0};
        if (step < 12) return ScriptedStep{kStepDuck, 0};
        if (step < 14) return ScriptedStep{kStepDuck | kStepShoot, 0};
        if (step < 30) return ScriptedStep{0, 0};
        if (step < 40) return ScriptedStep{kStepLeft, 0};
        return ScriptedStep{0, 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 90, walk, settings);
    ASSERT_EQ(recorded.size(), 90u);
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace

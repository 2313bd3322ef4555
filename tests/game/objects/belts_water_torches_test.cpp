// Belts under a point and under a sprite, sinking into water, the bucket's
// falling water with the column it starts, and the torches' flames.
#include <gtest/gtest.h>

#include "game/core/sound_objects.h"
#include "game/objects/belts.h"
#include "game/objects/bucket_water.h"
#include "game/objects/torches.h"
#include "game/objects/water_clipping.h"
#include "game/core/effect_spawning.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effects_in_play.h"

namespace {

class BeltsWaterTorches : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        WATER.Reset();
        WATER.base.on = 0;
    }
    void TearDown() override {
        WATER.base.on = 0;
        EffectsInPlay::TearDown();
    }
    static void Belt(int16_t column, int16_t row, uint16_t piece) {
        mainLEVEL.SetPiece(6, int32_t(row) * mainLEVEL.sizeX + column, piece);
    }
};

TEST_F(BeltsWaterTorches, OnlyTheTwoRunsOfTwelvePiecesAreBelts) {
    struct Case {
        uint16_t piece;
        int8_t way;
    };
    for (const Case c : {Case{2423, 0}, Case{2424, -1}, Case{2435, -1}, Case{2436, 0}, Case{2679, 0},
                         Case{2680, 1}, Case{2691, 1}, Case{2692, 0}, Case{0, 0}}) {
        Belt(3, 4, c.piece);
        EXPECT_EQ(CheckBelts(3 * 32 + 5, 4 * 32 + 5), c.way) << c.piece;
    }
    // A point beyond the level reads the nearest edge cell.
    Belt(0, 0, 2430);
    EXPECT_EQ(CheckBelts(-40, -7), -1);
}

TEST_F(BeltsWaterTorches, TheBeltUnderTheCentreAloneCarriesAndOnlyWhenAsked) {
    Belt(2, 3, 2424);  // left-running under the left half
    Belt(3, 3, 2690);  // right-running under the centre
    SpriteVT& s = EXTRA[0];
    s.base.rect = Rect{80, 80, 96, 112};  // centre x 96, bottom row 96 is in row 3
    s.moveDelta = Point{};
    EXPECT_EQ(CheckBeltRoll(&s, 0), 1);
    EXPECT_EQ(s.base.rect.left, 80);
    EXPECT_EQ(CheckBeltRoll(&s, 1), 1);
    EXPECT_EQ(s.base.rect, (Rect{80, 83, 96, 115}));
    EXPECT_EQ(s.moveDelta.h, 3);
}

TEST_F(BeltsWaterTorches, WaterClipsTheSpriteJustAboveTheSurface) {
    SpriteVT& s = EXTRA[0];
    s.base.rect = Rect{100, 40, 140, 56};  // centre x 48, bottom 140
    const Rect earlier{1, 2, 3, 4};
    s.clipRect = earlier;
    // Water only beside the centre: the clip stays as it was.
    Paint(2, 4, 3, kWaterMask, 0, 32, 16, 32);
    CheckWaterClipping(&s);
    EXPECT_EQ(s.clipRect, earlier);
    // Water in the centre's column from bottom - 12 to bottom - 4 (rows 128
    // to 136 of the level), dry above.
    Paint(1, 4, 3, kWaterMask, 0, 9, 0, 32);
    CheckWaterClipping(&s);
    Rect expected = mainLEVEL.levelRect;
    expected.bottom = 127;  // bottom - 13
    EXPECT_EQ(s.clipRect, expected);
}

TEST_F(BeltsWaterTorches, TheFallingWaterWaitsItsTimerThenFallsFourFramesAndStartsTheColumn) {
    WATER.Reset();
    StartAction(WATER, action::bulkwater);
    WATER.base.rect = Rect{100, 200, 116, 216};
    WATER.Activate();
    WATER.timer = 3;
    for (int i = 0; i < 3; i++) AnimateWater();
    EXPECT_EQ(WATER.base.step, 0);
    static constexpr Point kMoves[5] = {{0, 0}, {4, 0}, {7, 0}, {6, 2}, {2, 0}};
    Rect expected = WATER.base.rect;
    for (int8_t frame = 1; frame <= 4; frame++) {
        AnimateWater();
        expected.top = int16_t(expected.top + kMoves[frame].v), expected.bottom = int16_t(expected.bottom + kMoves[frame].v);
        expected.left = int16_t(expected.left + kMoves[frame].h), expected.right = int16_t(expected.right + kMoves[frame].h);
        EXPECT_EQ(WATER.base.step, frame);
        EXPECT_EQ(WATER.base.rect, expected);
    }
    const SpriteVT& column = SPEC[31];
    ASSERT_TRUE(column.base.on);
    EXPECT_EQ(column.base.action, action::pourwater);
    EXPECT_EQ(column.base.step, 3);
    // Frame 3 (16 x 16) centred on (left + 16, bottom + 6), its bottom raised 16.
    EXPECT_EQ(column.base.rect, (Rect{int16_t(expected.bottom - 2), int16_t(expected.left + 8),
                                      int16_t(expected.bottom - 2), int16_t(expected.left + 24)}));
    EXPECT_EQ(column.byteT, 1);   // growing
    EXPECT_EQ(column.shortC, 2);  // floor-blind steps
    EXPECT_EQ(column.shortD, 6);  // lingering steps
    EXPECT_EQ(column.color.alpha, 16);
    // At frame 4 nothing more changes, and no second column comes.
    AnimateWater();
    EXPECT_EQ(WATER.base.step, 4);
    EXPECT_EQ(WATER.base.rect, expected);
    EXPECT_FALSE(SPEC[30].base.on);
}

TEST_F(BeltsWaterTorches, TorchesCycleFourFlamesAfterTheirDelayAndALateFrameWrapsToZero) {
    for (uint32_t i = 0; i < TORCH.Size(); i++) TORCH[i].Reset(), TORCH[i].base.on = 0;
    SpriteVT& torch = TORCH[7];
    torch.base.on = 1;
    torch.timer = 1;
    torch.base.step = 2;
    AnimateTorches();
    EXPECT_EQ(torch.base.step, 2);
    for (int8_t frame : {3, 0, 1, 2, 3, 0}) {
        AnimateTorches();
        EXPECT_EQ(torch.base.step, frame);
    }
    torch.base.step = 5;
    AnimateTorches();
    EXPECT_EQ(torch.base.step, 0);
    for (uint32_t i = 0; i < TORCH.Size(); i++) TORCH[i].base.on = 0;
}

}  // namespace

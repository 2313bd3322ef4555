// Debris in flight on a level with painted walls: bounces off walls, floors
// by material and ceilings, the tumble's draws, the rest and fade, water and
// the area around the view.
#include <gtest/gtest.h>

#include "game/core/effect_spawning.h"
#include "game/objects/debris.h"
#include "game/objects/effect_roles.h"
#include "game/objects/effects_in_play.h"
#include "support/random_draw_log.h"

namespace {

// Walls: column 2 solid (h 64 to 95) in rows 2 to 5; a floor from v 224 down
// (rows 7 and 8); a ceiling in row 1 of columns 6 to 8; water in row 6 of
// column 12.
class Debris : public EffectsInPlay {
protected:
    // The base SetUp makes the level and must run before any cell is painted. Cells are 32 pixels,
    // so row 7 starts at v 224 and column 3 at h 96.
    void SetUp() override {
        EffectsInPlay::SetUp();
        for (int16_t row = 2; row <= 5; row++) Paint(2, row, 3, 255);
        for (int16_t column = 0; column < 32; column++) Paint(column, 7, 3, 255), Paint(column, 8, 3, 255);
        for (int16_t column = 6; column <= 8; column++) Paint(column, 1, 3, 255);
        Paint(12, 6, 3, 6);
    }

    // A 16 x 16 piece of the action with its top left at (h, v).
    static SpriteVT& Piece(int16_t action, int16_t h, int16_t v, int32_t speedH, int32_t speedV) {
        SpriteVT* s = TakeEffectSlot(SPEC, specNum, action);
        // A Rect is given as top, left, bottom, right, so v comes before h.
        s->base.rect = Rect{v, h, int16_t(v + 16), int16_t(h + 16)};
        s->SpriteBaseVT::Activate();
        s->speedH = speedH, s->speedV = speedV;
        return *s;
    }
};

TEST_F(Debris, AWallOnTheLeftSendsAPieceBackAtHalfItsSpeed) {
    const struct {
        int32_t speedH, wantSpeedH;
    } cases[] = {{-6, 3}, {-1, 0}, {-9, 4}};
    for (const auto& c : cases) {
        // Starts the piece so that one step takes it one pixel into the wall, whose right side is
        // at 96. At speed -6 it starts at 101 and reaches 95. The turned speed is halved and
        // truncated: 9 gives 4, and 1 gives 0.
        SpriteVT& s = Piece(action::brick, int16_t(96 - c.speedH - 1), 100, c.speedH, 0);
        MoveBricks();
        EXPECT_EQ(s.base.rect.left, 96) << c.speedH << ": pushed out of the wall";
        EXPECT_EQ(s.speedH, c.wantSpeedH) << c.speedH;
        // Switched off so that the next case moves its own piece only.
        s.base.on = 0;
    }
}

// Brick and glass keep a quarter of their speed, wood a half, truncated: 17 gives 4 for brick and
// 8 for wood. Slow landings stop dead instead: brick at 6 and wood at 4 end at 0, although the
// division would leave 1 and 2.
TEST_F(Debris, FloorsBouncePiecesByTheirMaterial) {
    const struct {
        int16_t action;
        int32_t speedV, wantSpeedV;
    } cases[] = {
        {action::brick, 17, -4}, {action::brick, 6, 0}, {action::glass, 7, -1},
        {action::wood, 17, -8},  {action::wood, 4, 0},  {action::wood, 5, -2},
    };
    for (const auto& c : cases) {
        // Whatever the speed, the step ends with the bottom at 226, two pixels into the floor. A
        // brick at 17 goes from 209 to 226.
        SpriteVT& s = Piece(c.action, 300, int16_t(224 - 16 - c.speedV + 2), 0, c.speedV);
        MoveBricks();
        EXPECT_EQ(s.base.rect.bottom, 224) << c.action << " at " << c.speedV << ": lifted onto the floor";
        EXPECT_EQ(s.speedV, c.wantSpeedV) << c.action << " at " << c.speedV;
        s.base.on = 0;
    }
}

TEST_F(Debris, ACeilingTurnsARisingPieceBackUndamped) {
    // The ceiling over column 6 ends at v 64. Rising 8 from 66 takes the top to 58, and the piece
    // is put back at 64.
    SpriteVT& s = Piece(action::brick, 200, 66, 0, -8);
    MoveBricks();
    EXPECT_EQ(s.base.rect.top, 64);
    EXPECT_EQ(s.speedV, 8 + 2) << "turned back, then pulled down in the air";
}

TEST_F(Debris, APieceDeepInTheGroundIsNotCaughtAndCountsAsOnTheGround) {
    // The bottom starts at 246, already 22 pixels below the floor's top, too deep to be lifted out
    // as a landing piece is.
    SpriteVT& s = Piece(action::brick, 300, 230, 2, 3);
    MoveBricks();
    EXPECT_EQ(s.base.rect.top, 233) << "moved on at its speed";
    EXPECT_EQ(s.speedV, 3) << "no gravity on the ground";
    EXPECT_EQ(s.speedH, 1) << "slowing sideways";
}

TEST_F(Debris, AirborneStepsDrawThreeTimesAndARestingPieceFadesOutDrawingNothing) {
    SpriteVT& s = Piece(action::wood, 300, 150, 0, 0);
    {
        // The log lives only in this block, so the draws of the fall that follows are not counted.
        RandomDrawLog log;
        MoveBricks();
        EXPECT_EQ(log.size(), 3u) << "frame, flip, flip";
        EXPECT_EQ(s.speedV, 2);
    }
    // Both conditions are needed, because the speed can also pass through 0 at the top of a
    // bounce. The limit of 40 keeps a piece that never settles from hanging the test.
    for (int i = 0; i < 40 && (s.speedV != 0 || s.base.rect.bottom != 224); i++) MoveBricks();
    ASSERT_EQ(s.base.rect.bottom, 224);
    ASSERT_EQ(s.speedV, 0);
    RandomDrawLog log;
    // Sets the fade to its start whatever the settling loop took from it. Sixteen steps then bring
    // 32 to 0, 2 a step, and the piece is still on at 0 until one more step.
    s.color.alpha = 32;
    for (int i = 0; i < 16; i++) MoveBricks();
    EXPECT_EQ(s.color.alpha, 0);
    EXPECT_TRUE(s.base.on);
    MoveBricks();
    EXPECT_FALSE(s.base.on) << "ends on the seventeenth step";
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(Debris, AHalfSizePieceStaysHalfSizeOnItsBottomAndSettles) {
    SpriteVT& s = Piece(action::stone, 300, 180, 0, 0);
    // The option marks the piece as half size. It starts with a 16 x 16 rectangle and has to end
    // as 6 x 6, half the stone frame, without leaving the floor.
    effect::Option(s) = 1;
    int steps = 0;
    while (s.base.on && s.color.alpha == 32 && steps < 100) MoveBricks(), steps++;
    EXPECT_LT(steps, 100) << "it came to rest and fades";
    EXPECT_EQ(s.base.rect.bottom, 224);
    EXPECT_EQ(s.base.rect.right - s.base.rect.left, 6) << "half the 12-pixel frame";
    EXPECT_EQ(s.base.rect.bottom - s.base.rect.top, 6);
}

TEST_F(Debris, WaterTakesAPieceWithAQuarterSplashAndTheViewsSurroundsBoundIt) {
    // Column 12 starts at h 384, so 392 is inside it. The bottom goes from 186 to 194, just past
    // the water's top at 192.
    SpriteVT& sinking = Piece(action::stone, 12 * 32 + 8, 170, 0, 8);
    // At h 900 the piece is still inside the 1024-pixel level, so it is the area around the view
    // that ends it, not the level's edge.
    SpriteVT& far = Piece(action::brick, 900, 100, 0, 0);
    MoveBricks();
    EXPECT_FALSE(sinking.base.on);
    EXPECT_EQ(EXTRA[31].base.action, action::splash);
    // Full size is 0x10000, so 0x4000 is a quarter.
    EXPECT_EQ(EXTRA[31].scale, 0x4000);
    EXPECT_FALSE(far.base.on) << "outside the outer action rectangle";
    EXPECT_EQ(specNum, -1);
}

}  // namespace

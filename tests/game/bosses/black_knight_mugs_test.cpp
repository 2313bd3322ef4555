// The black knight's mugs: their flight by octant, the soft and hard
// bounces, the stop at a wall and the slowing fall, the mug thrown straight
// up, and the view and the level's top that end a mug.
#include <gtest/gtest.h>

#include "black_knight_in_play.h"
#include "game/bosses/black_knight/mugs.h"

namespace {

// Checks the mugs from the throw to the moment their slot is free again. ThrowMug and BounceMug
// are called directly for the speeds they set, and MoveMugs is run step by step for walls, falling
// and leaving play. Flying puts a mug in slot 3 in mid-flight, so a test can start at the exact
// distance or speed it needs. The slot in work is shared through the global mugNum, which a direct
// call to BounceMug needs set beforehand.
class Mugs : public BlackKnightInPlay {
protected:
    // A mug in slot 3 centred on (h, v), flying by (speedH, speedV).
    static SpriteVT& Flying(int16_t h, int16_t v, int32_t speedH, int32_t speedV, int8_t facing) {
        // Slot 3 is also the one ThrowMug fills first when it is free.
        SpriteVT& mug = MUG[3];
        mug.Reset();
        StartAction(mug, action::mug);
        CentreOnFrame(mug, h, v);
        mug.SpriteBaseVT::Activate();
        mug.speedH = speedH;
        mug.speedV = speedV;
        mug.facing = facing;
        // BounceMug is given no sprite, so the slot has to be named here before a test calls it
        // directly.
        mugNum = 3;
        return mug;
    }
};

TEST_F(Mugs, AMugLeavesTheRoomsMiddleAtTheSpeedOfItsOctantAndTheKnightWaitsTwoSteps) {
    struct Case {
        int8_t octant;
        int32_t speedH, speedV;
        int8_t facing;
    };
    // The downward octants 1 to 3 give level throws: 1 and 2 go right like 0, and 3 goes left like
    // 4. Upward diagonals use 12 on both axes in place of 16, and the throw straight up has facing
    // 0.
    const Case cases[] = {{0, 16, 0, 1},    {1, 16, 0, 1},     {2, 16, 0, 1},  {3, -16, 0, -1},
                          {4, -16, 0, -1}, {5, -12, -12, -1}, {6, 0, -16, 0}, {7, 12, -12, 1}};
    // He stands at h 500, yet the mugs are expected at h 320, which shows that the start point
    // does not follow his position.
    SpriteVT& k = Knight(action::bkreach, 500);
    for (const Case& c : cases) {
        // Freeing the slot makes the next throw land in slot 3 again.
        MUG[3].Reset();
        MUG[3].base.on = 0;
        knight::StepTime(k) = 1;
        ThrowMug(c.octant);
        const SpriteVT& mug = MUG[3];
        EXPECT_TRUE(mug.base.on) << int(c.octant);
        EXPECT_EQ(mug.speedH, c.speedH) << int(c.octant);
        EXPECT_EQ(mug.speedV, c.speedV) << int(c.octant);
        EXPECT_EQ(mug.facing, c.facing) << int(c.octant);
        EXPECT_EQ(CentreOf(mug.base.rect), (Point{448 - 12, 320})) << int(c.octant);
        EXPECT_EQ(knight::StepTime(k), 2);
    }
    for (uint32_t i = 0; i < MUG.Size(); i++) MUG[i].base.on = 1;
    // The wait is set to 1 again so that the 2 read below must come from this failed throw.
    knight::StepTime(k) = 1;
    ThrowMug(0);
    EXPECT_EQ(mugNum, -1) << "all four in the air: none thrown";
    EXPECT_EQ(knight::StepTime(k), 2);
}

TEST_F(Mugs, ASoftBounceKeepsAQuarterOfTheSpeedAndAHardOneThreeQuartersTurningTheFacing) {
    struct Case {
        uint8_t hard;
        int32_t speed, after;
        int8_t facing;
    };
    // The speed changes sign and the fraction is dropped toward zero: a soft -13 gives 3 from
    // 3.25, and a hard 5 gives -3 from -3.75. A speed of 0 with facing 0 stays as it is.
    const Case cases[] = {{0, 16, -4, 1}, {0, -13, 3, -1}, {1, -16, 12, -1}, {1, 5, -3, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SpriteVT& mug = Flying(300, 200, c.speed, 0, c.facing);
        // A count other than 10 tells a restarted slowing from one left alone.
        mug.shortB = 3;
        BounceMug(c.hard);
        EXPECT_EQ(mug.speedH, c.after) << int(c.hard) << " " << c.speed;
        EXPECT_EQ(mug.byte21, 1) << "falling";
        EXPECT_EQ(mug.facing, -c.facing);
        EXPECT_EQ(mug.shortB, c.hard ? 3 : 10) << "only a soft bounce restarts the slowing";
    }
}

TEST_F(Mugs, AMugFlyingIntoAWallStopsFlushBouncesAndLosesAPixelOfSpeedElevenStepsLater) {
    Paint(12, 6, 3, kWall);  // a wall from x 384
    // The centre is at 371 and the front at 379. A full step of 16 would end 11 pixels inside the
    // wall, so the mug has to be pulled back to 384.
    SpriteVT& mug = Flying(384 - 8 - 5, 200, 16, 0, 1);  // its front point 5 pixels short of it
    const int sparksBefore = ActiveSparks();
    MoveMugs();
    EXPECT_EQ(mug.base.rect.right, 384) << "flush with the wall";
    EXPECT_EQ(mug.speedH, -4);
    EXPECT_EQ(mug.byte21, 1);
    EXPECT_EQ(mug.shortB, 10);
    EXPECT_EQ(ActiveSparks() - sparksBefore, 8);
    // The count of 10 set by the bounce lets ten steps pass at -4; the eleventh takes the speed to
    // -3. The fall gains 1 on every step, so speedV equals the step number.
    for (int step = 1; step <= 11; step++) {
        MoveMugs();
        EXPECT_EQ(mug.speedH, step < 11 ? -4 : -3) << step;
        EXPECT_EQ(mug.speedV, step) << "falling faster each step";
    }
    EXPECT_EQ(mug.realRect, (Rect{int16_t(mug.base.rect.top + 2), int16_t(mug.base.rect.left + 2),
                                  int16_t(mug.base.rect.bottom - 2), int16_t(mug.base.rect.right - 2)}));
}

TEST_F(Mugs, AMugThrownStraightUpTestsNoWallAndEndsOnceItIsAboveTheLevel) {
    // Column 9 and row 6 cover x 288 to 319 and y 192 to 223, so the mug at (300, 200) starts
    // inside solid cells and a wall test would have something to find.
    Paint(9, 6, 3, kWall);
    SpriteVT& mug = Flying(300, 200, 0, -16, 0);  // inside the wall
    MoveMugs();
    EXPECT_EQ(mug.byte21, 0) << "no bounce";
    EXPECT_EQ(CentreV(mug.base.rect), 200 - 16);
    mainLEVEL.SetXY(0, 300);  // the view from y 300 down: the mug is above it, inside the level
    // From centre 184, twelve steps of 16 reach -8, and the bottom edge of the 16-pixel mug is
    // then exactly 0. That still counts as inside; the next step takes it to -16 and ends the mug.
    for (int step = 0; step < 12; step++) MoveMugs();
    EXPECT_TRUE(mug.base.on) << "above the view but inside the level";
    EXPECT_EQ(mug.base.rect.bottom, 0);
    MoveMugs();
    EXPECT_FALSE(mug.base.on) << "wholly above the level's top it gives its slot back";
}

TEST_F(Mugs, AFallingMugLeavesPlayOnceItIsBelowTheView) {
    SpriteVT& mug = Flying(300, 430, 0, 24, 1);
    // The falling state is set by hand, since no bounce comes before it here.
    mug.byte21 = 1;
    MoveMugs();
    EXPECT_TRUE(mug.base.on);
    MoveMugs();
    EXPECT_FALSE(mug.base.on);
}

}  // namespace

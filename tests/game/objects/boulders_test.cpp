// Boulders and the other rolling objects: their rebounds in single
// precision, what they land on, and the walls they turn at or roll
// through.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "game/objects/boulders.h"
#include "game/objects/furnishing_fixture.h"
#include "game/objects/trap_roles.h"

namespace {

// Rolls sprites from the BOULD pool over painted mask cells and checks their speed, position and
// facing after calls to MoveBoulders, which advances the pool by one step. Rolling takes a sprite
// through NewBoulder and then overwrites its speeds, fall acceleration and bounce factor, so that
// a test controls the motion exactly. Positions are kept in 256ths of a pixel. Switching BOULD off
// between cases keeps an earlier roller from moving along or filling the pool.
class Boulders : public Furnishing {
protected:
    static constexpr int16_t kFloorRow = 15, kFloorTop = kFloorRow * 32;
    void SetUp() override {
        Furnishing::SetUp();
        for (auto* pool : {&BOULD, &LIFT})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
    }
    // A rolling object just above the floor (its bottom one pixel over it).
    static SpriteVT& Rolling(int16_t h, int16_t action, int32_t hSpeed, int32_t vSpeed, float accel, float bounce,
                             int16_t bottom = kFloorTop - 1) {
        // NewBoulder returns null on a full pool, so a slot must be free here. It takes the
        // centre, hence the 8 pixels up from the wanted bottom.
        SpriteVT& s = *NewBoulder(h, int16_t(bottom - 8));
        s.base.action = action;
        s.speedH = hSpeed;
        s.speedV = vSpeed;
        trap::FallAccel(s) = accel;
        trap::BounceFactor(s) = bounce;
        s.facing = hSpeed < 0 ? -1 : 1;
        return s;
    }
};

TEST_F(Boulders, ALandingReboundsByTheBounceFactorInSinglePrecision) {
    for (int16_t column = 0; column < 30; column++) Paint(column, kFloorRow, 3, 200);
    struct Case {
        int32_t landing;
        float bounce;
        int32_t rebound;
    };
    // The product is truncated: 3000 x 0.65f falls just under 1950 in single precision and gives
    // 1949, while 2000 x 0.65f rounds to exactly 1300. A weak landing at 900 does not rebound, and
    // 5000 at 0.65 is held to 2432 although 0.8 lets the full 4000 through.
    const Case cases[] = {{2000, 0.65f, -1300}, {5000, 0.65f, -2432}, {3000, 0.65f, -1949},
                          {900, 0.65f, 0},      {5000, 0.8f, -4000},  {2000, 0.5f, -1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.landing << " x " << c.bounce);
        for (uint32_t i = 0; i < BOULD.Size(); i++) BOULD[i].base.on = 0;
        SpriteVT& s = Rolling(100, action::boulder, 256, c.landing, 0, c.bounce);
        MoveBoulders();
        EXPECT_EQ(s.speedV, c.rebound);
        EXPECT_LT(s.base.rect.bottom - 2, kFloorTop + 1) << "lifted out of the floor";
        EXPECT_EQ(s.posV, CentreV(s.base.rect) * 256);
    }
}

TEST_F(Boulders, AGeneratedBoulderFallsFasterBy200AStepAndAStillOneStaysPut) {
    SpriteVT& s = Rolling(100, action::boulder, 1536, 0, 200.0f, 0.65f, 200);
    for (int32_t expected : {200, 400, 600}) {
        MoveBoulders();
        EXPECT_EQ(s.speedV, expected);
    }
    // With both speeds at 0, even an acceleration of 200 does not start it falling.
    SpriteVT& still = Rolling(300, action::boulder, 0, 0, 200.0f, 0.65f, 200);
    const Rect at = still.base.rect;
    MoveBoulders();
    EXPECT_EQ(still.base.rect, at);
    EXPECT_EQ(still.speedV, 0);
}

TEST_F(Boulders, BouldersFallThroughStairsWhereTheOthersLand) {
    for (int16_t column = 0; column < 30; column++) Paint(column, kFloorRow, 3, 1);  // a stair row
    for (int16_t kind : {action::boulder, action::logroll, action::drum, action::barrel, action::steelball}) {
        SCOPED_TRACE(kind);
        for (uint32_t i = 0; i < BOULD.Size(); i++) BOULD[i].base.on = 0;
        SpriteVT& s = Rolling(100, kind, 256, 2000, 0, 0.65f);
        MoveBoulders();
        if (kind == action::boulder) {
            // The acceleration is 0 here, so an unchanged 2000 means that it did not land.
            EXPECT_EQ(s.speedV, 2000);
        } else {
            EXPECT_EQ(s.speedV, -1300);
        }
    }
}

TEST_F(Boulders, AWallTurnsItBackUnlessARollThroughStampIsThere) {
    for (int16_t column = 0; column < 30; column++) Paint(column, kFloorRow, 3, 200);
    for (int16_t row = 0; row < kFloorRow; row++) Paint(10, row, 3, 255);
    // A speed of -1536 is 6 pixels a step, so the roller, about 16 pixels from the wall's right
    // side at 352, meets it within the six steps allowed.
    SpriteVT& s = Rolling(11 * 32 + 24, action::logroll, -1536, 0, 0, 0.65f, kFloorTop);
    for (int step = 0; step < 6 && s.speedH < 0; step++) MoveBoulders();
    EXPECT_GT(s.speedH, 0);
    EXPECT_EQ(s.facing, 1);
    EXPECT_GE(s.base.rect.left + 1, 11 * 32) << "out of the wall";
    EXPECT_FALSE(s.base.flipH);

    for (uint32_t i = 0; i < BOULD.Size(); i++) BOULD[i].base.on = 0;
    SpriteVT& through = Rolling(11 * 32 + 24, action::logroll, -1536, 0, 0, 0.65f, kFloorTop);
    // The wall from the first half still stands; the stamps, two rows above the floor, make the
    // difference.
    for (int16_t column = 8; column < 12; column++) Stamp(column, kFloorRow - 2, 3599);  // over its way
    for (int step = 0; step < 8; step++) MoveBoulders();
    EXPECT_LT(through.speedH, 0);
    EXPECT_LT(through.base.rect.right, 10 * 32 + 32) << "it rolled into the wall";
}

TEST_F(Boulders, AFullPoolMakesNoBoulder) {
    for (uint32_t i = 0; i < BOULD.Size(); i++) BOULD[i].base.on = 1;
    EXPECT_FALSE(FreeBoulder());
    // FreeBoulder hands over the free entry's index in bouldNum, with -1 for none.
    EXPECT_EQ(bouldNum, -1);
    EXPECT_EQ(NewBoulder(10, 10), nullptr);
    BOULD[3].base.on = 0;
    EXPECT_TRUE(FreeBoulder());
    EXPECT_EQ(bouldNum, 3);
}

}  // namespace

// Sprites crossing the warp zones of a room that wraps around: a rat
// walking out to the left comes in at the right at the same height above
// the zone's bottom; a lift brings its riders; nothing still or half
// inside is carried.
#include <gtest/gtest.h>

#include "game/core/effect_spawning.h"
#include "game/levels/lifts.h"
#include "game/objects/furnishing_fixture.h"
#include "game/objects/warp_zones.h"

namespace {

class WarpExits : public Furnishing {
protected:
    void SetUp() override {
        Furnishing::SetUp();
        Stamp(0, 6, 1800);
        Stamp(0, 9, 1800);
        Stamp(29, 4, 1801);
        Stamp(29, 9, 1801);
        PlaceObjects();
        ASSERT_EQ(warpRectLEFT, (Rect{192, -352, 320, 0}));
        ASSERT_EQ(warpRectRIGHT, (Rect{128, 960, 320, 1312}));
    }
    // A pest moved from `from` to `to` in this step.
    static SpriteVT& Walker(uint32_t slot, const Rect& from, const Rect& to) {
        SpriteVT& pest = PEST[slot];
        pest.Reset();
        StartAction(pest, action::vultdive);  // 16 x 16
        pest.base.on = 1;
        pest.oldRect = from;
        pest.base.rect = to;
        return pest;
    }
};

TEST_F(WarpExits, ARatWalkingOutLeftComesInAtTheRightZonesLeftEdge) {
    SpriteVT& rat = Walker(35, Rect{280, -14, 296, 2}, Rect{280, -18, 296, -2});
    rat.speedH = -4;
    CheckSpriteWarpExits();
    EXPECT_EQ(rat.base.rect, (Rect{280, 960, 296, 976})) << "32 above the zone's bottom, as before";
    EXPECT_EQ(rat.oldRect, rat.base.rect) << "no movement left to carry it back";
    EXPECT_EQ(rat.posH, 968 * 256);
    EXPECT_EQ(rat.speedH, -4) << "it runs on as before";
    CheckSpriteWarpExits();
    EXPECT_EQ(rat.base.rect.left, 960);
}

TEST_F(WarpExits, NothingStillOrStillInsideIsCarried) {
    SpriteVT& touching = Walker(35, Rect{280, -13, 296, 3}, Rect{280, -15, 296, 1});
    SpriteVT& still = Walker(34, Rect{280, -40, 296, -24}, Rect{280, -40, 296, -24});
    SpriteVT& back = Walker(33, Rect{280, -44, 296, -28}, Rect{280, -40, 296, -24});
    CheckSpriteWarpExits();
    EXPECT_EQ(touching.base.rect.left, -15) << "one pixel still in the level";
    EXPECT_EQ(still.base.rect.left, -40);
    EXPECT_EQ(back.base.rect.left, -40) << "moving right, away from its zone's exit";
}

TEST_F(WarpExits, ACarriedLiftBringsItsRiders) {
    SpriteVT& lift = LIFT[15];
    lift.Reset();
    StartAction(lift, action::vultdive);  // 16 x 16
    lift.base.on = 1;
    lift.oldRect = Rect{200, 950, 216, 966};
    lift.base.rect = Rect{200, 964, 216, 980};
    SpriteVT& rider = Walker(35, Rect{184, 964, 200, 980}, Rect{184, 964, 200, 980});
    rider.lift = &lift;
    CheckSpriteWarpExits();
    EXPECT_EQ(lift.base.rect, (Rect{200, -16, 216, 0})) << "its right edge at the left zone's right edge";
    EXPECT_EQ(rider.base.rect, (Rect{184, -16, 200, 0})) << "moved as far as its lift";
    EXPECT_EQ(rider.oldRect, rider.base.rect);
    CheckSpriteWarpExits();
    EXPECT_EQ(lift.base.rect.left, -16) << "not carried back";
}

}  // namespace

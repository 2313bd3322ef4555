// Walking brooms: where NewBroom puts a broom and how far its push carries
// it, the turns at walls, ledges, the turn stamp and the level's sides, the
// small broom's pass stamp and fall, and the pause that ends in a split.
#include <gtest/gtest.h>

#include "game/enemies/brooms.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/enemy_roles.h"
#include "support/random_draw_log.h"

namespace {

constexpr int16_t kFloor = 480;     // the floor's top row
constexpr int16_t kHoleLeft = 160;  // no floor in column 5 (160 to 191)

class Brooms : public EnemiesInPlay {
protected:
    void SetUp() override {
        EnemiesInPlay::SetUp();
        for (int16_t column = 0; column < 32; column++)
            if (column != 5) Paint(column, 15, 3, 255);
        // Each size's frames put its feet on its rectangle's bottom.
        const int16_t widths[3] = {32, 24, 16}, heights[3] = {48, 36, 28};
        for (int size = 0; size < 3; size++)
            for (int f = 0; f < 4; f++) frameLIST[action::broom][size * 4 + f].setFrame(0, 0, widths[size], heights[size]);
        for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].Reset(), EXTRA[i].base.on = 0;
    }
    // A broom of the size walking on the floor at centre h, facing `facing`.
    static SpriteVT* OnExtra(int16_t action) {
        for (uint32_t i = 0; i < EXTRA.Size(); i++)
            if (EXTRA[i].base.on && EXTRA[i].base.action == action) return &EXTRA[i];
        return nullptr;
    }
    static SpriteVT& Walker(int8_t size, int16_t h, int8_t facing, int16_t floor = kFloor) {
        NewBroom(h, int16_t(floor - 20), 1, size, 0);
        SpriteVT& b = BROOM[uint32_t(broomNum)];
        b.facing = facing;
        b.speedH = facing * 2;
        enemy::State(b) = 0;  // walking
        OffsetSprite_VT(b, 0, int16_t(floor - b.base.rect.bottom));
        return b;
    }
};

TEST_F(Brooms, ANewBroomStandsOnTheFloorAfterItsPush) {
    Paint(10, 14, 3, 255);  // a wall from 320 to 351, standing on the floor
    struct Case {
        const char* what;
        int16_t h;
        int8_t push;
        int16_t centre;
    };
    for (const Case c : {Case{"no push", 300, 0, 300}, Case{"open floor", 240, 30, 270},
                         Case{"stopped with the wall 12 ahead at knee height", 290, 30, 314},
                         Case{"stopped with no floor 8 ahead", 215, -30, 199}}) {
        SCOPED_TRACE(c.what);
        BROOM[11].base.on = 0;
        RandomDrawLog log;
        NewBroom(c.h, kFloor - 24, -1, 0, c.push);  // its feet on the floor
        EXPECT_EQ(log.size(), 2u) << "its facing, then its stride";
        ASSERT_EQ(broomNum, 11);
        const SpriteVT& b = BROOM[11];
        EXPECT_EQ(CentreH(b.base.rect), c.centre);
        EXPECT_EQ(b.base.rect.bottom, kFloor);
        EXPECT_EQ(b.base.flipH, 1) << "mirrored for direction -1";
        EXPECT_EQ(enemy::State(b), 1) << "pausing";
        EXPECT_EQ(enemy::Countdown(b), 8);
        EXPECT_EQ(b.speedH, b.facing * 2);
        EXPECT_EQ(enemy::Alive(b), 1);
    }
    for (uint32_t i = 0; i < BROOM.Size(); i++) BROOM[i].base.on = 1;
    RandomDrawLog log;
    NewBroom(300, 400, 1, 1, 0);
    EXPECT_EQ(broomNum, -1) << "a full pool makes nothing";
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(Brooms, WalkersTurnAtWallsLedgesStampsAndTheLevelSide) {
    Paint(20, 14, 3, 255);  // a wall from 640 to 671
    const uint16_t kTurnStamp = 2311;
    mainLEVEL.SetPiece(8, 14 * 32 + 25, kTurnStamp);  // the cell from 800 to 831, 448 to 479
    struct Case {
        const char* what;
        int8_t size;
        int16_t h;
        int8_t facing;
    };
    for (const Case c : {Case{"a wall 12 ahead", 0, 630, 1}, Case{"a large broom at a ledge", 0, 198, -1},
                         Case{"a middle broom at a ledge", 1, 196, -1}, Case{"the turn stamp", 0, 790, 1},
                         Case{"the level's left side", 2, 7, -1}}) {
        SCOPED_TRACE(c.what);
        BROOM[11].base.on = 0;
        SpriteVT& b = Walker(c.size, c.h, c.facing);
        const int16_t before = CentreH(b.base.rect);
        MoveBrooms();
        EXPECT_EQ(b.facing, -c.facing);
        EXPECT_EQ(CentreH(b.base.rect), before - 2 * c.facing) << "it walks back the same step";
        EXPECT_EQ(b.base.rect.bottom, kFloor) << "no fall";
    }
}

TEST_F(Brooms, SmallBroomsWalkOffLedgesAndThroughWallsOnThePassStamp) {
    // A small broom walks off the ledge and falls into the hole.
    SpriteVT& small = Walker(2, 196, -1);
    for (int step = 0; step < 4; step++) MoveBrooms();
    EXPECT_GT(small.base.rect.bottom, kFloor) << "falling";
    EXPECT_EQ(small.facing, -1);

    // The middle broom of a split that keeps to ledges turns there.
    small.base.on = 0;
    SpriteVT& keeper = Walker(2, 194, -1);
    enemy::LedgeKeeper(keeper) = 1;  // ledge keeper
    MoveBrooms();
    EXPECT_EQ(keeper.facing, 1);
    keeper.base.on = 0;

    // On the pass stamp a small broom walks into the wall ahead.
    Paint(20, 14, 3, 255);  // a wall from 640 to 671
    mainLEVEL.SetPiece(8, 14 * 32 + 19, 3598);
    SpriteVT& passer = Walker(2, 630, 1);
    MoveBrooms();
    EXPECT_EQ(passer.facing, 1);
    EXPECT_EQ(CentreH(passer.base.rect), 632);
    passer.base.on = 0;

    // Any wall value under a foot, even one that is not solid, holds it up.
    Paint(5, 15, 6, 6, 0, 8);  // water's surface in the hole
    SpriteVT& wader = Walker(2, 176, 1);
    MoveBrooms();
    EXPECT_EQ(wader.speedV, 0);
    EXPECT_EQ(wader.base.rect.bottom, kFloor);
}

TEST_F(Brooms, AHitBroomPausesThenSplitsAtThePointBesideItsCentre) {
    for (const uint8_t mirrored : {0, 1}) {
        SCOPED_TRACE(int(mirrored));
        BROOM[11].base.on = 0;
        SpriteVT& b = Walker(0, 400, 1);
        b.base.flipH = mirrored;
        enemy::State(b) = 1;      // pausing
        enemy::Countdown(b) = 4;  // as a hit leaves it
        enemy::Engaged(b) = 1;    // with a split pending
        for (int step = 0; step < 4; step++) MoveBrooms();
        EXPECT_TRUE(b.base.on) << "four steps of pause";
        MoveBrooms();
        EXPECT_FALSE(b.base.on);
        SpriteVT* divide = OnExtra(action::divide);
        ASSERT_NE(divide, nullptr);
        EXPECT_EQ(CentreH(divide->base.rect), mirrored ? 402 : 398);
        EXPECT_EQ(divide->base.rect.bottom, kFloor);
        EXPECT_EQ(divide->byteL, 0) << "a large broom's divide";
        divide->base.on = 0;
    }
    // A pause without a split ends in walking.
    SpriteVT& b = Walker(2, 400, 1);
    enemy::State(b) = 1, enemy::Countdown(b) = 1;
    MoveBrooms();
    MoveBrooms();
    EXPECT_EQ(enemy::State(b), 0);
}

TEST_F(Brooms, OutOfRangeSmallerBroomsLeaveAndALargeOnePutsItsMarkerBack) {
    SpriteVT& middle = Walker(1, 400, 1);
    middle.base.rect = Rect{456, 900, 480, 924};
    mainLEVEL.outerActionRect = Rect{0, 0, 480, 640};
    MoveBrooms();
    EXPECT_FALSE(middle.base.on);

    SpriteVT& large = Walker(0, 400, 1);
    large.base.rect = Rect{432, 900, 480, 932};
    large.long2 = 14 * 32 + 28;  // originCell
    large.long3 = 1280;          // originPiece
    MoveBrooms();
    EXPECT_FALSE(large.base.on);
    EXPECT_EQ(mainLEVEL.GetPiece(8, 14 * 32 + 28), 1280);
}

}  // namespace

// Sprites moving through a level whose mask values are painted cell by cell:
// sub-steps, walls, ceilings, floors, the edge of the active area, water,
// grave dirt and trees, and items put into the level.
#include "game/core/sprite_motion.h"

#include <gtest/gtest.h>

#include "game/core/frame_registry.h"
#include "game/core/lookup_tables.h"
#include "game/core/new_item.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/objects/floor_fitting.h"
#include "level_in_play.h"

namespace {

constexpr int16_t kPest = 2, kItem = 3, kCrow = 6;

// A level of 40 x 20 cells (1280 x 640 pixels); cell (c, r) spans x from
// 32c and y from 32r. The splash and leaves frames get sizes of their own.
class SpriteMotion : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(40, 20);
        SetupFrames();
        for (Frame& frame : splashFRAME) frame.setFrame(0, 0, 48, 24);
        for (Frame& frame : hayFRAME) frame.setFrame(0, 0, 30, 60);
        movePARAMS.Reset();
    }
    void TearDown() override {
        for (Frame& frame : splashFRAME) frame.setFrame(0, 0, 0, 0);
        for (Frame& frame : hayFRAME) frame.setFrame(0, 0, 0, 0);
        for (uint32_t n = 0; n < ITEM.Size(); n++) ITEM[n].base.on = 0;
        MainLevelInPlay::TearDown();
    }

    // The sprite on, 16 x 16 with its top left at (left, top), not moved yet
    // this step.
    void Place(int16_t left, int16_t top, int16_t type = kPest, int8_t facing = 1) {
        sprite.Reset();
        sprite.SetType(type);
        sprite.facing = facing;
        sprite.base.rect = Rect{top, left, int16_t(top + 16), int16_t(left + 16)};
        sprite.Activate();
    }

    SpriteVT sprite;
};

TEST_F(SpriteMotion, AHorizontalMoveGoesInSubStepsOfEightFromWhereTheSpriteWasLastStep) {
    struct Case {
        const char* what;
        bool thinWall;    // 8 pixels wide at x 128 to 135
        int16_t premove;  // already moved this step
        int16_t expectLeft;
        bool expectStopped;
    } cases[] = {
        {"a free move of 20", false, 0, 120, false},
        {"a sprite moved 5 already makes that move again with its own", false, 5, 125, false},
        // 8 then 16: the probe 8 pixels ahead finds the wall at 16 and the
        // sprite is pushed back until it is clear; one move of 20 would have
        // put the probe past the wall.
        {"a thin wall is not jumped", true, 0, 111, true},
    };
    for (const Case& c : cases) {
        MakeLevel(40, 20);
        if (c.thinWall) Paint(4, 6, 3, 255, 0, 32, 0, 8);
        Place(100, 200);
        OffsetSprite_VT(sprite, c.premove, 0);
        sprite.speedH = 20;
        EXPECT_EQ(MoveSprite_H(&sprite, 0), c.expectStopped) << c.what;
        EXPECT_EQ(sprite.base.rect.left, c.expectLeft) << c.what;
        EXPECT_EQ(sprite.moveDelta.h, c.expectLeft - 100) << c.what;
    }
}

TEST_F(SpriteMotion, TheWallProbeFollowsFacingAndIgnoresWallsOnBothSides) {
    // Thin walls in one cell, at x 112 to 119 ahead of the sprite (centre
    // 108 after a move of 2) and at x 96 to 103 behind it.
    struct Case {
        const char* what;
        uint8_t wallValue;
        int8_t facing;
        bool wallBehind;
        bool expectStopped;
        int16_t expectLeft;
    } cases[] = {
        {"facing the wall: pushed back until the probe is clear", 252, 1, false, true, 95},
        {"a wall for sprites only stops it too", 138, 1, false, true, 95},
        {"a floor is no wall", 251, 1, false, false, 102},
        {"facing away: moves into it", 255, -1, false, false, 102},
        {"walls on both sides: keeps moving", 255, 1, true, false, 102},
    };
    for (const Case& c : cases) {
        MakeLevel(40, 20);
        Paint(3, 6, 3, c.wallValue, 0, 32, 16, 24);
        if (c.wallBehind) Paint(3, 6, 6, 255, 0, 32, 0, 8);
        Place(100, 200, kPest, c.facing);
        sprite.speedH = 2;
        EXPECT_EQ(MoveSprite_H(&sprite, 0), c.expectStopped) << c.what;
        EXPECT_EQ(sprite.base.rect.left, c.expectLeft) << c.what;
    }
}

TEST_F(SpriteMotion, LeavingTheOuterActionRectangleSwitchesTheSpriteOffOnlyWhenAsked) {
    // The view at (0, 0) with margins of 64: the outer rectangle ends at x 736.
    for (uint8_t offScreenOff : {0, 1}) {
        Place(700, 200);
        sprite.speedH = 40;
        EXPECT_FALSE(MoveSprite_H(&sprite, offScreenOff));
        EXPECT_EQ(sprite.base.rect.left, 740) << "the move goes on";
        EXPECT_EQ(sprite.base.on, offScreenOff ? 0 : 1);

        Place(200, 700);
        sprite.speedV = 20;
        EXPECT_FALSE(MoveSprite_V(&sprite, 0, offScreenOff));
        EXPECT_EQ(sprite.base.on, offScreenOff ? 0 : 1);
    }
}

TEST_F(SpriteMotion, OnlyTheMovingTypesFallAndEveryCallConsumesTheRisingOption) {
    for (int16_t type : {-1, 0, 1, 5, 8, 2, 3, 4, 6, 7}) {
        const bool moves = type >= 2 && type <= 7 && type != 5;
        Place(100, 100, type);
        sprite.speedV = 4;
        movePARAMS.noFloorRising = 1;
        EXPECT_FALSE(MoveSprite_V(&sprite, 0, 0));
        EXPECT_EQ(movePARAMS.noFloorRising, 0) << type;
        EXPECT_EQ(sprite.base.rect.top, moves ? 104 : 100) << type;
    }
}

TEST_F(SpriteMotion, AFallingSpriteLandsWithItsFloorPointOnTheFloorsTopRow) {
    struct Case {
        const char* what;
        int16_t floorTop, floorBottom;  // rows of cell row 10 (y 320) that are floor
        int16_t startBottom;
        bool expectLanded;
        int16_t expectBottom;
    } cases[] = {
        {"a floor 4 pixels into the last sub-step", 0, 32, 300, true, 320},
        {"no floor within reach", 0, 32, 296, false, 316},
        {"a floor 8 rows thin is not fallen through", 4, 12, 318, true, 324},
        {"a sprite deep in the floor rises to its top", 0, 32, 330, true, 320},
    };
    for (const Case& c : cases) {
        MakeLevel(40, 20);
        Paint(3, 10, 3, 140, c.floorTop, c.floorBottom);
        Place(100, int16_t(c.startBottom - 16), kItem);
        sprite.speedV = 20;
        EXPECT_EQ(MoveSprite_V(&sprite, 0, 0), c.expectLanded) << c.what;
        EXPECT_EQ(sprite.base.rect.bottom, c.expectBottom) << c.what;
    }
}

TEST_F(SpriteMotion, ARisingCrowWithTheOptionPassesUpThroughAFloorAndLandsOnTheNextCall) {
    Paint(3, 10, 3, 140);
    Place(100, 324, kCrow);
    sprite.speedV = -8;
    movePARAMS.noFloorRising = 1;
    EXPECT_FALSE(MoveSprite_V(&sprite, 0, 0));
    EXPECT_EQ(sprite.base.rect.bottom, 332);

    EXPECT_TRUE(MoveSprite_V(&sprite, 0, 0));
    EXPECT_EQ(sprite.base.rect.bottom, 320);
}

TEST_F(SpriteMotion, ARisingSpriteBouncesOffCeilingsWithBounceUp) {
    struct Case {
        uint8_t ceiling;  // cell row 5, y 160 to 191
        uint8_t bounceUp;
        bool expectBounced;
    } cases[] = {{255, 1, true}, {4, 1, true}, {140, 1, true}, {139, 1, false}, {255, 0, false}};
    for (const Case& c : cases) {
        MakeLevel(40, 20);
        Paint(3, 5, 3, c.ceiling);
        Place(100, 196);
        sprite.speedV = -12;
        EXPECT_FALSE(MoveSprite_V(&sprite, c.bounceUp, 0));
        // 8 up puts the point 3 below the top into the ceiling; one pixel
        // down clears it.
        EXPECT_EQ(sprite.base.rect.top, c.expectBounced ? 189 : 184) << int(c.ceiling);
        EXPECT_EQ(sprite.speedV, c.expectBounced ? 12 : -12) << int(c.ceiling);
    }
}

TEST_F(SpriteMotion, ASpriteInWaterRisesOutOfItAndIsSwitchedOff) {
    struct Case {
        const char* what;
        uint8_t water;
        int16_t topRow;  // the water fills column 3 from this cell row to row 11
        int16_t expectBottom;
    } cases[] = {
        {"water", 6, 10, 319},
        {"swamp water", 40, 10, 319},
        // The masks read at the level's top edge repeat: the rise ends where
        // the sprite leaves the level.
        {"water up to the level's top", 6, 0, 0},
    };
    for (const Case& c : cases) {
        MakeLevel(40, 20);
        for (int16_t row = c.topRow; row <= 11; row++) Paint(3, row, 7, c.water);
        Place(100, 314);
        sprite.speedV = 20;
        EXPECT_FALSE(MoveSprite_V(&sprite, 0, 0)) << c.what;
        EXPECT_EQ(sprite.base.on, 0) << c.what;
        EXPECT_EQ(sprite.base.rect.bottom, c.expectBottom) << c.what;
    }
}

TEST_F(SpriteMotion, GraveDirtCountsOnlyInTheCellsLowestEightRows) {
    // Grave dirt, without a mask of its own, in cell (3, 10): y 320 to 351.
    constexpr uint16_t kGraveDirt = 5344;
    mainLEVEL.maskTable[kGraveDirt] = 0;
    mainLEVEL.SetPiece(3, 10 * 40 + 3, kGraveDirt);
    Paint(6, 10, 3, 0);  // another piece without a mask
    struct Case {
        int16_t left, bottom;
        bool expectSplash;
    } cases[] = {{100, 343, false}, {100, 344, true}, {100, 351, true}, {196, 350, false}};
    for (const Case& c : cases) {
        Place(c.left, int16_t(c.bottom - 16));
        EXPECT_EQ(CheckGraveDirt_Self(&sprite, 0x5555), c.expectSplash) << c.left << ", " << c.bottom;
    }

    // Falling into it: 8 pixels down the bottom is 8 rows above the cell's
    // bottom, 16 down it is within them and the pest becomes a dirt splash.
    Place(100, 314);
    sprite.generator = 3;
    sprite.speedV = 20;
    EXPECT_FALSE(MoveSprite_V(&sprite, 0, 0));
    EXPECT_EQ(sprite.base.action, 240);
    EXPECT_EQ(sprite.lookup, dirtTABLE);
    EXPECT_EQ(sprite.generator, 3);
    EXPECT_EQ(sprite.base.on, 1);
    // The 48 x 24 splash frame at a third of its size (truncated: 15 x 7),
    // centred on the pest and standing on its bottom, sunk 4 pixels.
    EXPECT_EQ(sprite.base.rect, (Rect{346 - 7 + 4, 108 - 7, 346 + 4, 108 - 7 + 15}));
}

TEST_F(SpriteMotion, ASpriteInATreeRisesOutOfItAndBecomesLeaves) {
    struct Case {
        const char* what;
        int16_t topRow;  // trees in the layer-0 masks of column 3 from this row to row 11
        int16_t expectBottom;
    } cases[] = {{"a tree", 10, 319}, {"trees up to the level's top", 0, 0}};
    for (const Case& c : cases) {
        MakeLevel(40, 20);
        for (int16_t row = c.topRow; row <= 11; row++) Paint(3, row, 0, 11);
        Place(100, 330);
        sprite.generator = 3;
        EXPECT_TRUE(CheckTreesCrash_Self(&sprite, 2, 0x10000, 0, 1)) << c.what;
        EXPECT_EQ(sprite.base.action, 317) << c.what;
        EXPECT_EQ(sprite.base.step, 2) << c.what;
        EXPECT_EQ(sprite.generator, -1) << c.what;
        EXPECT_EQ(sprite.lookup, slimeTABLE[0]) << c.what;
        EXPECT_EQ(sprite.color.red + sprite.color.green + sprite.color.blue, 48) << c.what;
        EXPECT_EQ(sprite.color.alpha, RGBAColor16{}.alpha) << "the reset's alpha";
        EXPECT_EQ(sprite.base.rect,
                  (Rect{int16_t(c.expectBottom - 60 + 4), 108 - 15, int16_t(c.expectBottom + 4), 108 + 15}))
            << c.what;
    }
    Place(300, 200);
    EXPECT_FALSE(CheckTreesCrash_Self(&sprite, 0, 0x10000, 0, 1));
    EXPECT_EQ(sprite.base.action, 0);
}

TEST_F(SpriteMotion, NewItemTakesTheHighestFreeSlotAndDropsOntoTheFloorBelow) {
    Paint(3, 10, 3, 140);  // floor at y 320 under x 96 to 127
    struct Case {
        const char* what;
        int16_t h, v;
        uint8_t toFloor;
        int16_t expectBottom;
    } cases[] = {
        {"dropped", 108, 100, 1, 320},
        {"made deep in the floor", 108, 340, 1, 320},
        {"left where made", 108, 100, 0, 108},
        {"no floor below: where made", 300, 100, 1, 108},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(NewItem(5, c.h, c.v, c.toFloor)) << c.what;
        EXPECT_EQ(itemNum, 31) << c.what;
        const ItemVT& item = ITEM[31];
        EXPECT_EQ(item.byteJ, 5);
        EXPECT_EQ(item.base.on, 1);
        EXPECT_EQ(item.base.rect, (Rect{int16_t(c.expectBottom - 16), int16_t(c.h - 8), c.expectBottom,
                                        int16_t(c.h + 8)}))
            << c.what;
        ITEM[31].base.on = 0;
    }

    for (uint32_t n = 0; n < ITEM.Size(); n++) ITEM[n].base.on = 1;
    ITEM[0].base.rect = Rect{1, 2, 3, 4};
    ITEM[0].base.on = 0;
    EXPECT_TRUE(NewItem(1, 50, 50, 0));
    EXPECT_EQ(itemNum, 0);
    EXPECT_FALSE(NewItem(1, 60, 60, 0));
    EXPECT_EQ(itemNum, -1);
    EXPECT_EQ(ITEM[0].base.rect, (Rect{42, 42, 58, 58})) << "a full pool changes nothing";
}

TEST_F(SpriteMotion, SettlingOntoTheFloorUsesTheFramesAlignPointWhenItHasOne) {
    Place(100, 100);
    EXPECT_EQ(GetSpriteFloorPoint(&sprite, 6), (Point{116, 108}));
    hayFRAME[0].SetAlignPoint(6, Point{50, 5});
    sprite.base.SetFrame(&hayFRAME[0]);
    sprite.base.rect = Rect{100, 100, 160, 130};
    EXPECT_EQ(GetSpriteFloorPoint(&sprite, 6), (Point{160, 115})) << "a sprite without an action";
    sprite.base.action = 1;
    EXPECT_EQ(GetSpriteFloorPoint(&sprite, 6), (Point{151, 105}));
    EXPECT_EQ(GetSpriteFloorPoint(&sprite, -1), (Point{160, 115}));
    hayFRAME[0].SetAlignPoint(6, Point{});
}

}  // namespace

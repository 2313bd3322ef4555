/*
 * Checks how a sprite's level rectangles turn into screen rectangles, and when a rectangle counts
 * as lying in the level. Two tests run on a fixture with a level in play and set the sprite's
 * fields by hand before each call; the last one runs without a level and covers the answers given
 * then. Rectangles are written top, left, bottom, right.
 */
#include <gtest/gtest.h>

#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_class.h"
#include "level_fixture.h"

namespace {

using SpriteView = LevelInPlay;

TEST_F(SpriteView, DrawRectanglesFollowTheScrollAndTheClipIsCutToTheView) {
    SpriteClass sprite;
    sprite.base.on = 1;
    sprite.base.rect = Rect{100, 200, 140, 224};
    sprite.clipRect = Rect{40, 80, 200, 300};
    sprite.parts[0].on = 1;
    sprite.parts[0].rect = Rect{110, 210, 120, 220};
    sprite.parts[1].rect = Rect{110, 210, 120, 220};
    sprite.parts[1].drawRect = Rect{1, 1, 2, 2};

    // The expected values follow from a scroll of 50 down and 100 across: top 100 becomes 50, left
    // 200 becomes 100. The clip moves to {-10, -20, 150, 200} before its negative edges are cut to
    // 0. Part 1 was not switched on, so its marker rectangle must survive.
    sprite.SetDrawRect();
    EXPECT_EQ(sprite.base.drawRect, (Rect{50, 100, 90, 124}));
    EXPECT_EQ(sprite.drawClip, (Rect{0, 0, 150, 200}));
    EXPECT_EQ(sprite.parts[0].drawRect, (Rect{60, 110, 70, 120}));
    EXPECT_EQ(sprite.parts[1].drawRect, (Rect{1, 1, 2, 2}));

    // A clip wholly outside the view becomes the empty rectangle.
    sprite.clipRect = Rect{600, 0, 700, 50};
    sprite.SetDrawRect();
    EXPECT_EQ(sprite.drawClip, Rect{});

    // A sprite that is off keeps its draw rectangles.
    sprite.base.on = 0;
    sprite.base.rect = Rect{0, 0, 1, 1};
    sprite.SetDrawRect();
    EXPECT_EQ(sprite.base.drawRect, (Rect{50, 100, 90, 124}));

    // Activate switches the sprite on, copies its rectangle to oldRect and works out drawRect at
    // once, which SetDrawRect did not do while the sprite was off.
    sprite.Activate();
    EXPECT_EQ(sprite.base.on, 1);
    EXPECT_EQ(sprite.oldRect, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(sprite.base.drawRect, (Rect{-50, -100, -49, -99}));
}

TEST_F(SpriteView, ASpriteIsInBoundsOnlyWhereItOverlapsTheLevel) {
    struct Case {
        const char* name;
        Rect r;
        uint8_t inBounds;
    };
    // Touching edges do not overlap: the level is 3200 wide, so a left edge at 3200 is already
    // outside.
    const Case cases[] = {
        {"inside", {100, 100, 140, 124}, 1},
        {"over the left edge", {100, -10, 140, 5}, 1},
        {"left edge on the level's right edge", {100, 3200, 140, 3224}, 0},
        {"right edge on the level's left edge", {100, -24, 140, 0}, 0},
        {"above, touching the top", {-40, 100, 0, 124}, 0},
        {"covering the whole level", {-10, -10, 2000, 4000}, 1},
    };
    SpriteClass sprite;
    for (const Case& c : cases) {
        sprite.base.rect = c.r;
        sprite.CheckInBounds();
        EXPECT_EQ(sprite.inBounds, c.inBounds) << c.name;
        EXPECT_EQ(InLevelBounds(c.r), c.inBounds != 0) << c.name;
    }
    EXPECT_EQ(LevelBounds(), (Rect{0, 0, 960, 3200}));
}

TEST(SpriteViewWithoutLevel, NothingIsInBoundsAndTheViewSitsAtTheOrigin) {
    ASSERT_EQ(APPL.level, nullptr);
    EXPECT_EQ(LevelBounds(), Rect{});
    EXPECT_FALSE(InLevelBounds(Rect{10, 10, 20, 20}));
    const ViewPlacement view = CurrentViewPlacement();
    EXPECT_EQ(view.ToScreenH(), 0);
    EXPECT_EQ(view.ToScreenV(), 0);
}

}  // namespace

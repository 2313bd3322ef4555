// The game's sprites against a level in play: clips, bounds and draw quads.
#include <gtest/gtest.h>

#include "game/core/free_sprite.h"
#include "game/core/sprite_classes.h"
#include "game/core/sprite_moves.h"
#include "sprites/level_fixture.h"

namespace {

using GameSpritesInLevel = LevelInPlay;

TEST_F(GameSpritesInLevel, ResetClipsToTheWholeLevelAndBoundsTestsUseIt) {
    SpriteVT sprite;
    sprite.clipRect = Rect{1, 1, 2, 2};
    sprite.Reset();
    EXPECT_EQ(sprite.clipRect, (Rect{0, 0, 960, 3200}));

    // Rects are given as top, left, bottom, right, and the right edge is exclusive. A rect
    // starting at column 3200 of a 3200-wide level shares nothing with it, while one starting at
    // 3190 shares ten columns.
    const Rect touching{100, 3200, 140, 3224}, overlapping{100, 3190, 140, 3224};
    EXPECT_FALSE(InBounds(&touching));
    EXPECT_TRUE(InBounds(&overlapping));
    sprite.base.rect = overlapping;
    EXPECT_TRUE(InBounds(&sprite));
    EXPECT_FALSE(InBounds(static_cast<const SpriteClass*>(nullptr)));

    // A nonzero delta is put in first, so that the zero seen after Activate must have come from
    // it.
    sprite.moveDelta = Point{4, 4};
    sprite.Activate();
    EXPECT_EQ(sprite.moveDelta, Point{});
    // Rect less the view's origin, 100 across and 50 down: left 3190 becomes 3090, top 100 becomes
    // 50.
    EXPECT_EQ(sprite.base.drawRect, (Rect{50, 3090, 90, 3124}));
}

TEST_F(GameSpritesInLevel, AnActiveFreeSpriteIsDrawnInViewCoordinatesCutToTheView) {
    FreeSprite sprite;
    sprite.ResetClip();
    EXPECT_EQ(sprite.clip, (Rect{0, 0, 960, 3200}));
    EXPECT_EQ(sprite.clipPtr, &sprite.drawClip);
    for (int n = 0; n < 4; n++) {
        // Corners are in 256ths of a pixel and go round from the top left: across 120 to 160, down
        // 60 to 90.
        sprite.rect.cornerH[n] = (n == 1 || n == 2 ? 160 : 120) * 256;
        sprite.rect.cornerV[n] = (n >= 2 ? 90 : 60) * 256;
    }
    sprite.active = 1;
    sprite.SetDrawRect();
    EXPECT_EQ(sprite.drawRect.GetBounds(), (Rect{10, 20, 40, 60}));
    EXPECT_EQ(sprite.drawClip, (Rect{0, 0, 440, 640}));
}

}  // namespace

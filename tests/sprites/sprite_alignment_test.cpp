/*
 * Places sprites so that a chosen align point of their frame falls on a given spot, and checks the
 * resulting rectangles pixel by pixel. An align point is stored in sheet coordinates; its offset
 * from the frame's corner is scaled to the sprite's rectangle, then flipped or turned with the
 * sprite. The step and action tests build on this: they note where a point is, switch the frame
 * and expect the point at the same spot. The sizing functions also leave the last width and height
 * in the globals rectW and rectH.
 */
#include "engine/sprites/sprite_alignment.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/pixels/main_window.h"
#include "layout_fixture.h"
#include "support/fatal_error.h"

namespace {

constexpr Rect Box(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return Rect{top, left, bottom, right};
}
// Point stores v first; this takes h first, to match Box.
constexpr Point At(int16_t h, int16_t v) { return Point{v, h}; }

// A one-frame array with its source rectangle and align point 0.
struct OneFrame {
    Frame frame;
    OneFrame(Rect r, Point align0) {
        frame.rect = r;
        frame.SetAlignPoint(0, align0);
    }
};

// The rectangle is set directly and need not have the frame's size, which is how the scaling cases
// below are made.
void Show(SpriteBase& sprite, Frame& frame, Rect at) {
    sprite.SetFrame(&frame);
    sprite.step = 0;
    sprite.rect = at;
}

TEST(SpriteAlignment, CenterRectToFramePutsTheOddPixelRightAndBelow) {
    struct Case {
        Rect frame;
        int16_t h, v;
        Rect expected;
    };
    // A width of 5 around 10 puts 5 / 2 = 2 pixels to the left and 3 to the right, so 8 to 13. The
    // second frame lies at (100, 50) in its sheet, and that has no effect: only its size of 4 by 2
    // counts.
    const Case cases[] = {{Box(0, 0, 5, 3), 10, 20, Box(8, 19, 13, 22)},
                          {Box(100, 50, 104, 52), 10, 20, Box(8, 19, 12, 21)},
                          {Box(0, 0, 1, 1), -3, 0, Box(-3, 0, -2, 1)}};
    for (const Case& c : cases) {
        Frame frame;
        frame.rect = c.frame;
        Rect r{};
        CenterRectToFrame(&r, c.h, c.v, &frame);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(rectW, frame.Width());
        EXPECT_EQ(rectH, frame.Height());
    }
}

TEST(SpriteAlignment, SizingKeepsTheCentreOrAnEdgeByMode) {
    Frame frame;
    frame.rect = Box(0, 0, 6, 4);
    struct Case {
        int8_t hMode, vMode;
        int16_t turns;
        Rect expected;
    };
    // The start rectangle is 20 by 10 with its centre at (20, 15), and the frame is 6 by 4. Mode 0
    // keeps the centre (17 to 23), -1 keeps the right or bottom edge (24 to 30) and 1 keeps the
    // left or top edge (10 to 16). Odd turns swap the sides to 4 by 6; two turns do not.
    const Case cases[] = {{0, 0, 0, Box(17, 13, 23, 17)}, {-1, -1, 0, Box(24, 16, 30, 20)},
                          {1, 1, 0, Box(10, 10, 16, 14)}, {1, 1, 1, Box(10, 10, 14, 16)},
                          {1, 1, 3, Box(10, 10, 14, 16)}, {0, 0, 2, Box(17, 13, 23, 17)}};
    for (const Case& c : cases) {
        SpriteBase sprite;
        sprite.rect = Box(10, 10, 30, 20);
        sprite.turns = c.turns;
        SetRectToFrame2(&sprite, &frame, c.hMode, c.vMode);
        EXPECT_EQ(sprite.rect, c.expected) << int(c.hMode) << " " << c.turns;
    }
    Rect r = Box(10, 10, 30, 20);
    // This variant takes a bare rectangle, which has no turns, and swaps the sides regardless.
    SetRectToFrame_Angle(&r, &frame, 1, 1);
    EXPECT_EQ(r, Box(10, 10, 14, 16));
    EXPECT_EQ(rectW, 4);
    EXPECT_EQ(rectH, 6);
}

TEST(SpriteAlignment, AlignSpritePutsThePointOnTheTargetsPointWithFlipsAndTurns) {
    struct Case {
        const char* name;
        Rect movingFrame;
        int16_t flipH, turns, targetFlipH;
        Rect expected;
    };
    // The target's point lies 5 right and 5 down in its frame, so at (205, 105), or at h 215 when
    // mirrored. The plain sprite's point is 4 right and 6 down, giving left 201 and top 99;
    // mirrored it is 10 - 4 = 6 from the left, giving 199. A quarter turn clockwise moves offset
    // (4, 6) in a 20 by 10 frame to (10 - 6, 4) = (4, 4), giving (201, 101). For the turned sprite
    // the target's mirroring makes no difference.
    const Case cases[] = {
        {"plain", Box(0, 0, 10, 10), 0, 0, 0, Box(201, 99, 211, 109)},
        {"target mirrored", Box(0, 0, 10, 10), 0, 0, 1, Box(211, 99, 221, 109)},
        {"sprite mirrored", Box(0, 0, 10, 10), 1, 0, 0, Box(199, 99, 209, 109)},
        {"quarter turned", Box(0, 0, 20, 10), 0, 1, 0, Box(201, 101, 211, 121)},
        {"quarter turned, target mirrored", Box(0, 0, 20, 10), 0, 1, 1, Box(201, 101, 211, 121)},
    };
    for (const Case& c : cases) {
        OneFrame f(c.movingFrame, At(4, 6));
        OneFrame g(Box(20, 0, 40, 10), At(25, 5));
        SpriteBase sprite, target;
        Show(sprite, f.frame, Rect{});
        Show(target, g.frame, Box(200, 100, 220, 110));
        sprite.flipH = c.flipH;
        sprite.turns = c.turns;
        target.flipH = c.targetFlipH;
        AlignSprite(&sprite, 0, &target, 0);
        EXPECT_EQ(sprite.rect, c.expected) << c.name;
    }
}

TEST(SpriteAlignment, PartsTakeTheHoldersTurnAndMissingSpritesChangeNothing) {
    OneFrame f(Box(0, 0, 10, 10), At(4, 6));
    OneFrame g(Box(20, 0, 40, 10), At(25, 5));
    SpriteClass holder;
    // A reference into the holder, so both calls below align to the same part, one by its index
    // and one directly.
    SpriteBase& part = holder.parts[1];
    SpriteBase carried;
    Show(part, g.frame, Box(200, 100, 220, 110));
    part.flipH = 1;
    part.flipV = 1;
    part.turns = 2;
    Show(carried, f.frame, Box(1, 1, 2, 2));

    // Without a target the sprite must keep its rectangle.
    AlignSprite(&carried, 0, nullptr, 0);
    EXPECT_EQ(carried.rect, Box(1, 1, 2, 2));
    AlignSpriteToPart(&carried, 0, &holder, 1, 0);
    AlignPart(&carried, 0, &part, 0);
    EXPECT_EQ(carried.flipH, 1);
    EXPECT_EQ(carried.flipV, 1);
    EXPECT_EQ(carried.turns, 2);
}

TEST(SpriteAlignment, AlignSpriteToCoordPutsThePointOnTheLevelPixel) {
    OneFrame f(Box(0, 0, 10, 10), At(4, 6));
    SpriteBase sprite;
    Show(sprite, f.frame, Rect{});
    AlignSpriteToCoord(&sprite, 0, 50, 60);
    // 50 - 4 is 46 and 60 - 6 is 54. Mirrored, the point is 6 from the left edge, so left becomes
    // 44 while the top stays.
    EXPECT_EQ(sprite.rect, Box(46, 54, 56, 64));
    sprite.flipH = 1;
    AlignSpriteToCoord(&sprite, 0, 50, 60);
    EXPECT_EQ(sprite.rect, Box(44, 54, 54, 64));
}

// Three frames of different sizes whose align point 2 marks the same spot of
// the drawn figure.
struct Walk {
    Frame frames[3];
    Walk() {
        // The array size is kept on the first frame; without it steps 1 and 2 would lie outside
        // the array.
        frames[0].SetArraySize(3);
        const Rect rects[] = {Box(0, 0, 10, 20), Box(10, 0, 24, 22), Box(30, 5, 38, 20)};
        const Point points[] = {At(3, 15), At(20, 16), At(32, 18)};
        for (int n = 0; n < 3; n++) {
            frames[n].rect = rects[n];
            frames[n].SetAlignPoint(2, points[n]);
        }
    }
};

TEST(SpriteAlignment, AlignNextStepKeepsTheAlignPointStillInBothDirections) {
    Walk walk;
    SpriteClass sprite;
    Show(sprite.base, walk.frames[0], Box(100, 200, 110, 220));
    // The point is 3 right and 15 down in frame 0, so this is (103, 215).
    const Point still = GetAlignPoint(&sprite.base, 2);

    // With -1 as the last argument the new frame uses the same point number. Its offset in frame 1
    // is (10, 16), so the rectangle moves to left 93 and top 199.
    AlignNextStep(&sprite, 2, -1);
    EXPECT_EQ(sprite.base.step, 1);
    EXPECT_EQ(GetAlignPoint(&sprite.base, 2), still);
    EXPECT_EQ(sprite.base.rect.right - sprite.base.rect.left, 14);

    sprite.base.flipH = 1;
    // Mirroring in place moves the point from h 103 to 93 + 14 - 10 = 97, so the spot to hold has
    // to be read again.
    const Point mirrored = GetAlignPoint(&sprite.base, 2);
    AlignNextStep(&sprite, 2, 2);
    EXPECT_EQ(GetAlignPoint(&sprite.base, 2), mirrored);
    sprite.animDir = -1;
    AlignNextStep(&sprite, 2, -1);
    EXPECT_EQ(sprite.base.step, 1);
    EXPECT_EQ(GetAlignPoint(&sprite.base, 2), mirrored);
}

TEST(SpriteAlignment, AnAnimationDirectionOfZeroIsFatal) {
    Walk walk;
    SpriteClass sprite;
    Show(sprite.base, walk.frames[0], Box(0, 0, 10, 20));
    sprite.animDir = 0;
    std::string text;
    // A direction of 0 would never reach another step.
    EXPECT_TRUE(EndsInFatalError([&] { AlignNextStep(&sprite, 2, 1); }, &text));
    EXPECT_NE(text.find("The sprite has an animation direction value of 0.\nAlignNextStep()"),
              std::string::npos)
        << text;
}

TEST(SpriteAlignment, AlignNextActionSwitchesActionKeepingThePointsSpot) {
    // Action numbers are places in the registry, and place 1 is threeFRAME.
    SetUpTestRegistry();
    Walk walk;
    threeFRAME[0].rect = Box(0, 0, 6, 6);
    threeFRAME[1].rect = Box(6, 0, 16, 8);
    threeFRAME[1].SetAlignPoint(2, At(8, 4));
    threeFRAME[1].SetAlignPoint(5, At(15, 7));
    SpriteClass sprite;
    Show(sprite.base, walk.frames[0], Box(100, 200, 110, 220));
    sprite.base.action = 9;
    sprite.base.actionCount = 4;
    sprite.parts[0].on = 1;
    const Point spot = GetAlignPoint(&sprite.base, 2);

    AlignNextAction(&sprite, 1, 1, 2, -1);
    EXPECT_EQ(sprite.base.action, 1);
    EXPECT_EQ(sprite.base.prevAction, 9);
    EXPECT_EQ(sprite.base.step, 1);
    EXPECT_EQ(sprite.base.frames, threeFRAME);
    EXPECT_EQ(sprite.base.actionCount, 0);
    EXPECT_EQ(sprite.parts[0].on, 0);
    EXPECT_EQ(GetAlignPoint(&sprite.base, 2), spot);
    // The spot is (103, 215) and the new point lies 2 right and 4 down in its frame, hence left
    // 101 and top 211.
    EXPECT_EQ(sprite.base.rect, Box(101, 211, 111, 219));

    // Point 5 of the new frame lands where point 2 of the old one was.
    Show(sprite.base, walk.frames[0], Box(100, 200, 110, 220));
    AlignNextAction(&sprite, 1, 1, 2, 5);
    EXPECT_EQ(GetAlignPoint(&sprite.base, 5), spot);
}

TEST(SpriteAlignment, AlignPointsAndHotRectsMapOntoTheSpritesRectangle) {
    Frame frame;
    frame.rect = Box(100, 100, 110, 120);
    frame.SetAlignPoint(1, At(103, 105));
    frame.InitHotRects(1);
    frame.SetHotRect(0, Box(101, 102, 104, 110));
    SpriteClass sprite;
    Show(sprite.base, frame, Box(5000, 3000, 5010, 3020));

    EXPECT_FALSE(IsValidAlignPoint(&sprite.base, 0));
    EXPECT_EQ(GetAlignPoint(&sprite.base, 0), (Point{0, 0}));
    EXPECT_EQ(GetAlignPoint(&sprite.base, 9), (Point{0, 0}));
    EXPECT_EQ(GetAlignPoint(&sprite.base, 1), At(5003, 3005));
    EXPECT_EQ(GetHotRect(&sprite.base, 0), Box(5001, 3002, 5004, 3010));
    EXPECT_EQ(GetHotRect(&sprite.base, 1), Rect{});

    sprite.base.flipH = 1;
    EXPECT_EQ(GetAlignPoint(&sprite.base, 1), At(5007, 3005));
    // Mirroring swaps the edges as well: offsets 1 to 4 in a width of 10 become 6 to 9.
    EXPECT_EQ(GetHotRect(&sprite.base, 0), Box(5006, 3002, 5009, 3010));

    // A rectangle twice the frame's size scales the offsets, truncating.
    sprite.base.flipH = 0;
    sprite.base.rect = Box(0, 0, 20, 40);
    EXPECT_EQ(GetAlignPoint(&sprite.base, 1), At(6, 10));
    sprite.base.rect = Box(0, 0, 15, 30);
    // At one and a half times the size, offsets 3 and 5 give 4.5 and 7.5, cut to 4 and 7.
    EXPECT_EQ(GetAlignPoint(&sprite.base, 1), At(4, 7));

    SetSpriteReal(&sprite, 1);
    EXPECT_EQ(sprite.realRect, Box(1, 3, 6, 15));
    // Without hot rectangles the second argument decides: 0 gives an empty real rectangle, 1 the
    // sprite's whole rectangle.
    frame.InitHotRects(0);
    SetSpriteReal(&sprite, 0);
    EXPECT_EQ(sprite.realRect, Rect{});
    SetSpriteReal(&sprite, 1);
    EXPECT_EQ(sprite.realRect, sprite.base.rect);
}

}  // namespace

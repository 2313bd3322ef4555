/*
 * Checks how flips, quarter turns and clipping become a walk over source memory. Orient runs
 * CalcRectStart, which trims the source and mask rectangles in place and hands back codes for
 * corner, step and direction; the Walk functions then turn those codes and the trimmed source into
 * pixel offsets. The tests compare the codes with a written table, follow whole clipped walks
 * against OrientedSource, and pin scaled trims and one quarter turn to numbers worked by hand.
 */
#include "engine/blit/sprite_geometry.h"

#include <gtest/gtest.h>

#include <random>

#include "sprite_orientation_oracle.h"

namespace {

struct Orientation {
    int32_t startCorner, colStepCode, rowUndoCode, rowDirection;
    uint8_t minifyH, minifyV;
};

// src and mask are changed in place, so a caller that still needs the untrimmed rectangle keeps
// its own copy, as the walk test does with srcWhole. mask may be null.
Orientation Orient(Rect* src, const Rect& dst, const Rect& visible, Rect* mask, bool flipH, bool flipV,
                   int turns) {
    Orientation o{};
    CalcRectStart(src, &dst, &visible, mask, flipH, flipV, int8_t(turns), &o.startCorner, &o.colStepCode,
                  &o.rowUndoCode, &o.rowDirection, &o.minifyH, &o.minifyV);
    return o;
}

}  // namespace

TEST(CalcRectStart, OrientationTable) {
    // startCorner / colStepCode / rowDirection by turns (rows) and
    // (flipH, flipV) = (0,0), (0,1), (1,0), (1,1) (columns).
    const int expected[4][4][3] = {
        {{0, 0, 0}, {1, 0, 2}, {3, 2, 0}, {2, 2, 2}},
        {{1, 1, 1}, {2, 1, 3}, {0, 3, 1}, {3, 3, 3}},
        {{2, 2, 2}, {3, 2, 0}, {1, 0, 2}, {0, 0, 0}},
        {{3, 3, 3}, {0, 3, 1}, {2, 1, 3}, {1, 1, 1}},
    };
    for (int turns = 0; turns < 4; ++turns) {
        for (int flips = 0; flips < 4; ++flips) {
            // Bit 1 of flips is flipH and bit 0 is flipV, which gives the table's column order:
            // flips 2 is (1,0).
            const bool flipH = flips & 2, flipV = flips & 1;
            // A square keeps the size equal under odd turns too, so no case here scales.
            Rect src{0, 0, 4, 4};
            const Rect dst{0, 0, 4, 4};
            const Orientation o = Orient(&src, dst, dst, nullptr, flipH, flipV, turns);
            SCOPED_TRACE(testing::Message() << "turns " << turns << " flipH " << flipH << " flipV " << flipV);
            EXPECT_EQ(o.startCorner, expected[turns][flips][0]);
            EXPECT_EQ(o.colStepCode, expected[turns][flips][1]);
            EXPECT_EQ(o.rowUndoCode, o.colStepCode);
            EXPECT_EQ(o.rowDirection, expected[turns][flips][2]);
        }
    }
}

// Walks the unscaled blit the way the cores do, with the offsets of the
// geometry, and compares every visible destination pixel with the oracle:
// checks the orientation and the trims together, for every flip and turn
// and random clips on every side.
TEST(CalcRectStart, ClippedWalkReadsExactlyTheVisibleSourcePixels) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 400; ++trial) {
        const int turns = trial % 4;
        // The low four bits of trial run through all 16 pairings of turn and flips, 25 times each
        // in 400 trials.
        const bool flipH = trial & 4, flipV = trial & 8;
        const int32_t srcW = 1 + random() % 9, srcH = 1 + random() % 9;
        const int32_t rowPixels = 24;
        // Only top and left are used, as the untrimmed origin for the final comparison; src itself
        // gets trimmed.
        const Rect srcWhole{int16_t(random() % 5), int16_t(random() % 5), 0, 0};
        Rect src = {srcWhole.top, srcWhole.left, int16_t(srcWhole.top + srcH), int16_t(srcWhole.left + srcW)};
        const bool odd = turns % 2;
        const int32_t dstW = odd ? srcH : srcW, dstH = odd ? srcW : srcH;
        const Rect dst{10, 20, int16_t(10 + dstH), int16_t(20 + dstW)};
        Rect visible = dst;
        // Each trim is smaller than the extent still left, so the visible part keeps at least one
        // pixel each way.
        visible.left = int16_t(visible.left + random() % dstW);
        visible.top = int16_t(visible.top + random() % dstH);
        visible.right = int16_t(visible.right - random() % (visible.right - visible.left));
        visible.bottom = int16_t(visible.bottom - random() % (visible.bottom - visible.top));
        Rect mask{100, 200, 120, 230};
        SCOPED_TRACE(testing::Message()
                     << "trial " << trial << " turns " << turns << " flipH " << flipH << " flipV " << flipV);

        const Orientation o = Orient(&src, dst, visible, &mask, flipH, flipV, turns);
        EXPECT_EQ(o.minifyH, 0);
        // The mask lies in destination orientation: each edge moves by the pixels clipped on that
        // same side, whatever the turn or flips.
        EXPECT_EQ(mask.left, 200 + visible.left - dst.left);
        EXPECT_EQ(mask.top, 100 + visible.top - dst.top);
        EXPECT_EQ(mask.right, 230 - (dst.right - visible.right));
        EXPECT_EQ(mask.bottom, 120 - (dst.bottom - visible.bottom));

        // The trimmed source holds exactly the visible part.
        EXPECT_EQ((src.right - src.left) * (src.bottom - src.top),
                  (visible.right - visible.left) * (visible.bottom - visible.top));
        // The start comes from the trimmed source, while the oracle below works from the whole
        // one, so a trim on the wrong side shows up as a shifted offset.
        int32_t at = WalkStartOffset(o.startCorner, src, rowPixels);
        const int32_t colStep = WalkColumnStep(o.colStepCode, rowPixels);
        const int32_t rowStep = WalkRowStep(o.rowUndoCode, o.rowDirection, src, rowPixels);
        for (int32_t y = visible.top; y < visible.bottom; ++y) {
            for (int32_t x = visible.left; x < visible.right; ++x) {
                const SourcePoint p =
                    OrientedSource(x - dst.left, y - dst.top, srcW, srcH, flipH, flipV, turns);
                ASSERT_EQ(at, (srcWhole.top + p.y) * rowPixels + srcWhole.left + p.x) << x << "," << y;
                at += colStep;
            }
            // The column step has also been added after the last pixel, so the row step must undo
            // the full row width before moving one line.
            at += rowStep;
        }
    }
}

// A single turn alone starts at the source's bottom-left; the horizontal mirror reverses each row,
// so the walk starts top-left and destination (x, y) shows source (y, x).
TEST(CalcRectStart, TurnWithMirrorTransposes) {
    Rect src{0, 0, 3, 5};
    const Rect dst{0, 0, 5, 3};
    const Orientation o = Orient(&src, dst, dst, nullptr, true, false, 1);
    EXPECT_EQ(o.startCorner, kCornerTopLeft);
    EXPECT_EQ(o.colStepCode, kColumnDown);
    EXPECT_EQ(o.rowDirection, kLineRight);
}

TEST(CalcRectStart, ScaledTrimsAreProportional) {
    // 25 source columns onto 10, the visible part starting 3 in: the
    // source's left edge moves in by 3 x 25 / 10 = 7.
    Rect src{0, 0, 4, 25};
    const Rect dst{0, 0, 4, 10};
    const Rect visible{0, 3, 4, 10};
    Rect mask{0, 0, 4, 10};
    const Orientation o = Orient(&src, dst, visible, &mask, false, false, 0);
    EXPECT_EQ(src.left, 7);
    EXPECT_EQ(src.right, 25);
    // The mask is trimmed by the 3 destination pixels themselves, not by the scaled 7.
    EXPECT_EQ(mask.left, 3);
    EXPECT_EQ(o.minifyH, 1);
    EXPECT_EQ(o.minifyV, 0);

    // The same blit turned once: the source's height lies across the
    // destination and the clipped left edge shows the source's bottom.
    Rect turned{0, 0, 25, 4};
    const Orientation t = Orient(&turned, dst, visible, nullptr, false, false, 1);
    // The same 7 now comes off the bottom: 25 - 7 = 18.
    EXPECT_EQ(turned.bottom, 18);
    EXPECT_EQ(turned.top, 0);
    EXPECT_EQ(t.minifyH, 1);
}

TEST(WalkSteps, WorkedExampleOfAQuarterTurn) {
    // 3 x 2 source in rows of 10, turned once onto 2 x 3.
    Rect src{0, 0, 2, 3};
    const Rect dst{0, 0, 3, 2};
    const Orientation o = Orient(&src, dst, dst, nullptr, false, false, 1);
    EXPECT_EQ(WalkStartOffset(o.startCorner, src, 10), 10);
    EXPECT_EQ(WalkColumnStep(o.colStepCode, 10), -10);
    // Two column steps lead from 10 to -10; adding 21 gives 11, the bottom pixel of the next
    // source column.
    EXPECT_EQ(WalkRowStep(o.rowUndoCode, o.rowDirection, src, 10), 21);
}

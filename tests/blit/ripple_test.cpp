/*
 * Tests the oscillator that drives a ripple, then the copy that shifts each row sideways by the
 * oscillator's current phase. The source pixels encode their own position, so a copied value tells
 * which column it came from. The copy works on its own progress through the wave and leaves the
 * caller's RippleInfo as it was. Clip, mask, mode, pixel depth and storage edges are then varied
 * one after another.
 */
#include "engine/blit/ripple.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_pixmap.h"

// Each step moves the velocity by one toward the target and adds it to the phase. On reaching the
// target, the target changes sign, so target 1 gives velocities 1, 0, -1, 0, 1 and phases 1, 1, 0,
// 0, 1.
TEST(RippleOscillator, StepsFromRestAndSumsTheVelocity) {
    RippleInfo ripple;
    ripple.Init().target = 1;
    const int16_t velocities[] = {1, 0, -1, 0, 1};
    const int16_t targets[] = {-1, -1, 1, 1, -1};
    int16_t phase = 0;
    for (int step = 0; step < 5; step++) {
        EXPECT_EQ(AdvanceRipple(&ripple), &ripple);
        phase = int16_t(phase + velocities[step]);
        EXPECT_EQ(ripple.velocity, velocities[step]) << step;
        EXPECT_EQ(ripple.target, targets[step]) << step;
        EXPECT_EQ(ripple.phase, phase) << step;
    }

    // With target and velocity both 0 the oscillator stands still and the phase stays at 7.
    RippleInfo still{0, 0, 7, 256};
    AdvanceRipple(&still);
    EXPECT_EQ(still.target, 0);
    EXPECT_EQ(still.velocity, 0);
    EXPECT_EQ(still.phase, 7);
}

// Sums the whole numbers from 1 up to the argument, keeping its sign: 4 gives 1 + 2 + 3 + 4 = 10.
// The result wraps at 16 bits, so 1000 gives the low half of 500500.
TEST(RippleOscillator, BuildVelocity) {
    EXPECT_EQ(BuildVelocity(4), 10);
    EXPECT_EQ(BuildVelocity(-3), -6);
    EXPECT_EQ(BuildVelocity(0), 0);
    EXPECT_EQ(BuildVelocity(1000), int16_t(500500 & 0xFFFF));
}

namespace {

// A source whose pixel tells its row and column, with a margin of 16 columns
// on each side of the 8 x 8 rectangle that is copied.
struct RippleScene {
    // A row holds 40 columns and row * 64 + column stays below 616, so each value is unique and
    // none equals the destination's 0x1111.
    TestPixMap<uint16_t> source{40, 10, 0};
    TestPixMap<uint16_t> destination{8, 8, 0x1111};
    // Rows 1 to 8 and columns 16 to 23. The margins let offsets of up to 16 either way still read
    // real pixels.
    Rect srcRect{1, 16, 9, 24};
    Rect dstRect{0, 0, 8, 8};
    RippleScene() {
        for (int row = 0; row < 10; row++)
            for (int column = 0; column < 40; column++) source.at(column, row) = uint16_t(row * 64 + column);
    }
    void Draw(const RippleInfo& ripple, const Rect& clip, int8_t mode = 0, PixMapHandle mask = nullptr) {
        RippleBits(source.handle(), destination.handle(), mask, &srcRect, &dstRect, &clip, &ripple, nullptr,
                   mode);
    }
    // The source pixel the destination pixel (column, row) was copied from.
    uint16_t From(int column, int row, int offset) { return source.at(16 + column + offset, 1 + row); }
};

}  // namespace

TEST(RippleBits, EachRowIsShiftedByItsWaveOffset) {
    RippleScene scene;
    RippleInfo ripple;
    ripple.Init();
    ripple.target = 4;
    // 256 is a strength of one: a phase of n shifts the row by n pixels.
    ripple.strength = 256;
    scene.Draw(ripple, scene.dstRect);
    // From rest with target 4 the centred phase runs -8, -7, -5, -2, 2, 5, 7, 8.
    const int offsets[] = {-8, -7, -5, -2, 2, 5, 7, 8};
    for (int row = 0; row < 8; row++)
        for (int column = 0; column < 8; column++)
            ASSERT_EQ(scene.destination.at(column, row), scene.From(column, row, offsets[row])) << row;
    EXPECT_EQ(ripple.velocity, 0);  // drawing never steps the caller's oscillator
}

TEST(RippleBits, OffsetsRoundTowardMinusInfinityAndStrengthZeroCopiesStraight) {
    // The offset is phase * strength / 256 rounded down: -3 * 64 / 256 is -0.75 and gives -1,
    // while +0.75 gives 0. Plain integer division would turn both into 0.
    struct Case {
        int16_t phase, strength;
        int offset;
    } cases[] = {{-3, 64, -1}, {3, 64, 0}, {5, 0, 0}, {3, 512, 6}};
    for (const Case& c : cases) {
        RippleScene scene;
        scene.Draw(RippleInfo{0, 0, c.phase, c.strength}, scene.dstRect);
        for (int row = 0; row < 8; row++)
            ASSERT_EQ(scene.destination.at(3, row), scene.From(3, row, c.offset))
                << c.phase << " " << c.strength;
    }
}

TEST(RippleBits, ClippedCopyEqualsTheUnclippedCopyInsideTheClip) {
    RippleInfo ripple{3, 1, 2, 256};
    RippleScene whole;
    whole.Draw(ripple, whole.dstRect);
    // A clip that starts below the top must still advance the wave through the hidden rows, or the
    // visible ones would get the wrong offsets. The last clip is larger than the destination and
    // must change nothing.
    const Rect clips[] = {{3, 0, 8, 8}, {0, 2, 8, 8}, {1, 2, 6, 5}, {-5, -5, 20, 20}};
    for (const Rect& clip : clips) {
        RippleScene part;
        part.Draw(ripple, clip);
        for (int row = 0; row < 8; row++)
            for (int column = 0; column < 8; column++) {
                bool inside =
                    row >= clip.top && row < clip.bottom && column >= clip.left && column < clip.right;
                ASSERT_EQ(part.destination.at(column, row),
                          inside ? whole.destination.at(column, row) : 0x1111)
                    << row << "," << column;
            }
    }
}

TEST(RippleBits, ModesAndMask) {
    RippleScene scene;
    // Column 18 of row 1 is the source of destination pixel (2, 0).
    scene.source.at(16 + 2, 1) = 0x7FFF;
    scene.Draw(RippleInfo{0, 0, 0, 0}, scene.dstRect, 1);
    EXPECT_EQ(scene.destination.at(2, 0), 0x1111);  // mode 1 skips see-through source pixels
    EXPECT_EQ(scene.destination.at(3, 0), scene.From(3, 0, 0));

    RippleScene none;
    // Mode 2 draws nothing at all.
    none.Draw(RippleInfo{0, 0, 0, 0}, none.dstRect, 2);
    EXPECT_EQ(none.destination.pixels, std::vector<uint16_t>(64, 0x1111));

    RippleScene masked;
    TestPixMap<uint16_t> mask(8, 8, 0);
    // The mask lets a pixel through where it holds the see-through value 0x7FFF; its zeros block.
    mask.at(5, 4) = 0x7FFF;
    masked.Draw(RippleInfo{0, 0, 0, 0}, masked.dstRect, 0, mask.handle());
    for (int row = 0; row < 8; row++)
        for (int column = 0; column < 8; column++)
            ASSERT_EQ(masked.destination.at(column, row),
                      row == 4 && column == 5 ? masked.From(5, 4, 0) : uint16_t(0x1111));

    // With a mask rectangle the mask is read there instead.
    RippleScene placed;
    TestPixMap<uint16_t> bigMask(10, 10, 0);
    bigMask.at(7, 6) = 0x7FFF;
    // The mask rectangle starts at (2, 2), so mask pixel (7, 6) governs destination pixel (5, 4).
    Rect maskRect{2, 2, 10, 10};
    RippleInfo still{0, 0, 0, 0};
    RippleBits(placed.source.handle(), placed.destination.handle(), bigMask.handle(), &placed.srcRect,
               &placed.dstRect, &placed.dstRect, &still, &maskRect, 0);
    EXPECT_EQ(placed.destination.at(5, 4), placed.From(5, 4, 0));
    EXPECT_EQ(placed.destination.at(4, 4), 0x1111);
}

TEST(RippleBits, DrawsInPlaceReadingEachPixelJustBeforeItsWrite) {
    const uint16_t T = 0x7FFF;
    // The map is source, destination and mask at once, so only its see-through pixels are filled.
    // Phase 1 takes the right neighbour, turning 1 T 2 T 3 into 1 2 2 3 3; phase -1 takes the left
    // one.
    struct Case {
        int16_t phase;
        std::vector<uint16_t> expected;
    } cases[] = {{1, {1, 2, 2, 3, 3}}, {-1, {1, 1, 2, 2, 3}}};
    for (const Case& c : cases) {
        TestPixMap<uint16_t> fire(5, 1, 0);
        fire.pixels = {1, T, 2, T, 3};
        Rect r{0, 0, 1, 5};
        RippleInfo ripple{0, 0, c.phase, 256};
        RippleBits(fire.handle(), fire.handle(), fire.handle(), &r, &r, &r, &ripple, nullptr, 0);
        EXPECT_EQ(fire.pixels, c.expected) << c.phase;
    }
}

TEST(RippleBits, LeavesPixelsWhoseSourceLiesOutsideTheStorage) {
    TestPixMap<uint16_t> source(4, 1, 0);
    source.pixels = {1, 2, 3, 4};
    TestPixMap<uint16_t> destination(4, 1, 9);
    Rect r{0, 0, 1, 4};
    // With an offset of 2, columns 0 and 1 read 3 and 4. Columns 2 and 3 would read past the row's
    // end, so they keep their 9.
    RippleInfo ripple{0, 0, 2, 256};
    RippleBits(source.handle(), destination.handle(), nullptr, &r, &r, &r, &ripple, nullptr, 0);
    EXPECT_EQ(destination.pixels, (std::vector<uint16_t>{3, 4, 9, 9}));

    // Three source columns cannot fill four without scaling, so the destination is expected to
    // stay as it is.
    Rect wrongSize{0, 0, 1, 3};
    RippleBits(source.handle(), destination.handle(), nullptr, &wrongSize, &r, &r, &ripple, nullptr, 0);
    EXPECT_EQ(destination.pixels, (std::vector<uint16_t>{3, 4, 9, 9}));
}

TEST(RippleBits, EightAndThirtyTwoBitMembersUseTheirOwnSeeThroughValue) {
    TestPixMap<uint8_t> bytesIn(3, 1, 0), bytesOut(3, 1, 7);
    bytesIn.pixels = {5, 0, 6};
    TestPixMap<uint32_t> wordsIn(3, 1, 0), wordsOut(3, 1, 7);
    // Only the exact value 0x00FFFFFF is see-through at 32 bits. 0xFFFFFFFF differs in its top
    // byte and is copied; at 8 bits the value is 0.
    wordsIn.pixels = {5, 0x00FFFFFF, 0xFFFFFFFF};
    Rect r{0, 0, 1, 3};
    RippleInfo still{0, 0, 0, 0};
    RippleBits(bytesIn.handle(), bytesOut.handle(), nullptr, &r, &r, &r, &still, nullptr, 1);
    RippleBits(wordsIn.handle(), wordsOut.handle(), nullptr, &r, &r, &r, &still, nullptr, 1);
    EXPECT_EQ(bytesOut.pixels, (std::vector<uint8_t>{5, 7, 6}));
    EXPECT_EQ(wordsOut.pixels, (std::vector<uint32_t>{5, 7, 0xFFFFFFFF}));
}

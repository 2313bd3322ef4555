// The scaled colour-effect cores called directly with a hand-filled scale
// table: the column walk in both forms, the line error from row to row, and
// the alpha plane following the source.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/blit/colour_effect_tables.h"
#include "engine/blit/scale_table.h"

namespace {

constexpr uint16_t T = 0x7FFF;

class ScaledWalk : public testing::Test {
protected:
    void SetUp() override {
        if (!scaleTABLE) InitScaleTable();
    }

    // An unclipped, unturned blit of a `srcWidth` x `srcHeight` source onto a
    // `dstWidth` x `dstHeight` destination, whose scale table the test fills.
    ColourEffectCoreArgs Blit(int32_t mode, const uint16_t* src, int32_t srcWidth, int32_t srcHeight,
                              uint16_t* dst, int32_t dstWidth, int32_t dstHeight) {
        ColourEffectCoreArgs a{};
        a.mode = mode;
        a.srcStart = src;
        a.dstStart = dst;
        a.colStep = 1;
        a.srcRowPixels = srcWidth;
        a.dstRowPixels = dstWidth;
        a.srcSpanV = srcHeight;
        a.dstSpanV = dstHeight;
        a.dstEnd = dst + dstWidth * dstHeight;
        a.visibleWidth = dstWidth;
        a.rowDirection = 0;
        a.minifyH = srcWidth > dstWidth;
        a.vError = srcHeight / 2;
        a.colorIndex = -1;
        a.redMul = a.greenMul = a.blueMul = a.transLevel = a.brightMul = 32;
        return a;
    }

    void SetTable(std::initializer_list<int32_t> entries) {
        int i = 0;
        for (int32_t e : entries) scaleTABLE[i++] = e;
    }
};

TEST_F(ScaledWalk, MagnifyingRepeatsEachSourcePixelOverABlock) {
    const uint16_t src[4] = {1, 2, 3, 4};
    uint16_t dst[16] = {};
    ColourEffectCoreArgs a = Blit(0, src, 2, 2, dst, 4, 4);
    SetTable({2, 2, 0});
    ScaleSpriteRGB16Jump[0](a);
    const uint16_t expected[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
    for (int i = 0; i < 16; i++) EXPECT_EQ(dst[i], expected[i]) << "pixel " << i;
}

TEST_F(ScaledWalk, MinifyingStepsBySourceColumnsAndLinesBySkippedRows) {
    // Four columns onto two (entries 3, 2: columns 0 and 3); eight lines onto
    // two with an error of 5: the first row shows line 0, then six line steps.
    std::vector<uint16_t> src(4 * 8);
    for (int i = 0; i < 32; i++) src[i] = uint16_t(i);
    uint16_t dst[4] = {};
    ColourEffectCoreArgs a = Blit(0, src.data(), 4, 8, dst, 2, 2);
    a.vError = 5;
    SetTable({3, 2});
    ScaleSpriteRGB16Jump[0](a);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], 3);
    EXPECT_EQ(dst[2], 24);
    EXPECT_EQ(dst[3], 27);
}

TEST_F(ScaledWalk, QuarterTurnedSourceStepsByLinesAcrossTheRow) {
    // A 2 x 2 source turned a quarter clockwise, doubled: columns walk up the
    // source, rows step right.
    const uint16_t src[4] = {1, 2, 3, 4};
    uint16_t dst[16] = {};
    ColourEffectCoreArgs a = Blit(0, src + 2, 2, 2, dst, 4, 4);
    a.colStep = -2;
    a.rowDirection = 1;
    SetTable({2, 2, 0});
    ScaleSpriteRGB16Jump[0](a);
    const uint16_t expected[16] = {3, 3, 1, 1, 3, 3, 1, 1, 4, 4, 2, 2, 4, 4, 2, 2};
    for (int i = 0; i < 16; i++) EXPECT_EQ(dst[i], expected[i]) << "pixel " << i;
}

TEST_F(ScaledWalk, EachRepeatedPixelIsTestedOnItsOwn) {
    // One opaque source pixel over three destination pixels, the middle one
    // transparent, drawn in mode 2: the first and third change.
    const uint16_t src[1] = {0x0421};
    uint16_t dst[3] = {0, T, 0};
    ColourEffectCoreArgs a = Blit(2, src, 1, 1, dst, 3, 1);
    SetTable({3, 0});
    ScaleSpriteRGB16Jump[0](a);
    EXPECT_EQ(dst[0], 0x0421);
    EXPECT_EQ(dst[1], T);
    EXPECT_EQ(dst[2], 0x0421);
}

TEST_F(ScaledWalk, TheAlphaPlaneFollowsTheSourceInCountedSteps) {
    // Alpha cores read the table as counts: each source step is the count
    // times colStep, each alpha step the count times alphaColStep. Here the
    // source is walked right to left.
    const uint16_t src[4] = {0x001F, 0x03E0, 0x7C00, 0x0000};
    const uint8_t alpha[4] = {32, 0, 16, 32};
    uint16_t dst[2] = {0x0000, 0x0000};
    ColourEffectCoreArgs a = Blit(0, src + 3, 4, 1, dst, 2, 1);
    a.colStep = -1;
    a.alphaStart = alpha + 3;
    a.alphaColStep = -1;
    a.alphaRowBytes = 4;
    SetTable({2, 2});
    alphStart = nullptr;
    ScaleSpriteRGB16Jump[kAlphaFlag](a);
    EXPECT_EQ(dst[0], 0x0000);  // src[3] at alpha 32
    EXPECT_EQ(dst[1], 0x0000);  // src[1] at alpha 0
    EXPECT_EQ(alphStart, alpha + 3);

    // Magnified three times across, each alpha byte serves three pixels.
    uint16_t wide[6] = {};
    const uint8_t halves[2] = {16, 32};
    const uint16_t white[2] = {T, T};
    a = Blit(0, white, 2, 1, wide, 6, 1);
    a.alphaStart = halves;
    a.alphaColStep = 1;
    SetTable({3, 3, 0});
    ScaleSpriteRGB16Jump[kAlphaFlag](a);
    const uint16_t expected[6] = {0x3DEF, 0x3DEF, 0x3DEF, T, T, T};
    for (int i = 0; i < 6; i++) EXPECT_EQ(wide[i], expected[i]) << "pixel " << i;
}

TEST_F(ScaledWalk, ARejectedModeOrNoRowsLeavesEverythingAlone) {
    const uint16_t src[1] = {1};
    const uint8_t alpha[1] = {32};
    uint16_t dst[1] = {7};
    const uint8_t marker = 0;
    for (int32_t mode : {3, 16, 4}) {
        ColourEffectCoreArgs a = Blit(mode, src, 1, 1, dst, 1, 1);
        a.alphaStart = alpha;
        SetTable({1, 0});
        alphStart = &marker;
        ScaleSpriteRGB16Jump[kAlphaFlag](a);
        EXPECT_EQ(dst[0], 7);
        EXPECT_EQ(alphStart, &marker);
    }
    ColourEffectCoreArgs a = Blit(0, src, 1, 1, dst, 1, 1);
    a.dstEnd = a.dstStart;
    ScaleSpriteRGB16Jump[0](a);
    EXPECT_EQ(dst[0], 7);
}

}  // namespace

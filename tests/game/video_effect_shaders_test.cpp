#include "game/core/video_effect_shaders.h"

#include <gtest/gtest.h>

namespace {
// The texture coordinate of texel i of a 1024-texel texture's row or column.
float TexelCentre(int i) { return (float(i) + 0.5f) / 1024.0f; }

// The white texels of a uniform gray's 2 x 2 dither cell, as a 4-bit mask:
// bit 0 (0, 0), bit 1 (1, 0), bit 2 (0, 1), bit 3 (1, 1).
int WhiteCells(float gray) {
    int mask = 0;
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) {
            const ShaderColor out =
                BlackWhiteReference({gray, gray, gray, 1}, TexelCentre(x), TexelCentre(y), 1024, 1024);
            EXPECT_TRUE(out.r == 0.0f || out.r == 1.0f);
            if (out.r == 1.0f) mask |= 1 << (y * 2 + x);
        }
    return mask;
}
}  // namespace

TEST(VideoEffectReferences, GrayscaleWeightsAndSepiaSaturatesAtWhite) {
    const ShaderColor gray = GrayscaleReference({1.0f, 0.5f, 0.0f, 0.25f});
    EXPECT_FLOAT_EQ(gray.r, 0.30f + 0.295f);
    EXPECT_EQ(gray.r, gray.g);
    EXPECT_EQ(gray.r, gray.b);
    EXPECT_EQ(gray.a, 0.25f);

    // Red and green pass 1 from white and stop there; blue stays below.
    const ShaderColor white = SepiaReference({1, 1, 1, 1});
    EXPECT_EQ(white.r, 1.0f);
    EXPECT_EQ(white.g, 1.0f);
    EXPECT_FLOAT_EQ(white.b, 0.937f);
    const ShaderColor dim = SepiaReference({0.2f, 0.2f, 0.2f, 1});
    EXPECT_FLOAT_EQ(dim.r, 0.2f * 1.351f);
    EXPECT_FLOAT_EQ(dim.g, 0.2f * 1.203f);
    EXPECT_FLOAT_EQ(dim.b, 0.2f * 0.937f);
}

// Black stays black and white white; dark grays light one texel of each
// cell, middle grays a checker, light grays three texels.
TEST(VideoEffectReferences, BlackAndWhiteDithersGraysInTwoByTwoCells) {
    const struct {
        float gray;
        int white;
    } cases[] = {{0.0f, 0b0000}, {0.05f, 0b0000}, {0.1f, 0b0010}, {0.18f, 0b0010}, {0.2f, 0b0110},
                 {0.3f, 0b0110}, {0.4f, 0b1110}, {0.6f, 0b1110}, {0.62f, 0b1111}, {1.0f, 0b1111}};
    for (const auto& c : cases) EXPECT_EQ(WhiteCells(c.gray), c.white) << "gray " << c.gray;
}

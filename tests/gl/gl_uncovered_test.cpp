/*
 * Checks that a picture can be left out wherever something opaque will cover it, without changing
 * the window. The first test splits a box around covers by plain arithmetic, with no GL. The
 * second draws a picture whole and then an image over it, repeats this with the picture drawn only
 * outside the image's opaque part, and compares the two windows pixel by pixel.
 */
#include "engine/gl/gl_uncovered.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/gl/image_buffer.h"
#include "engine/gl/image_gl.h"
#include "engine/pixels/png_images.h"
#include "gl_fixture.h"
#include "support/scratch_folder.h"

namespace {

TEST(UncoveredParts, LeavesOutEveryCoverBandByBand) {
    const WindowBox whole{0, 0, 10, 10};
    // Boxes are left, top, right, bottom. The parts come in bands from top to bottom, and from
    // left to right within a band. With the overlapping covers, the band from 4 to 6 is covered
    // from 2 to 8, so 0 to 2 and 8 to 10 remain. An empty cover must not split the box at its
    // edges.
    const struct {
        const char* name;
        std::vector<WindowBox> covers, parts;
    } cases[] = {
        {"no cover", {}, {whole}},
        {"a cover outside", {{20, 0, 30, 10}}, {whole}},
        {"a cover over all", {{-5, -5, 15, 15}}, {}},
        {"a cover in the middle",
         {{3, 4, 6, 7}},
         {{0, 0, 10, 4}, {0, 4, 3, 7}, {6, 4, 10, 7}, {0, 7, 10, 10}}},
        {"a cover over the edge", {{5, -2, 12, 3}}, {{0, 0, 5, 3}, {0, 3, 10, 10}}},
        {"overlapping covers",
         {{2, 2, 6, 6}, {4, 4, 8, 8}},
         {{0, 0, 10, 2}, {0, 2, 2, 4}, {6, 2, 10, 4}, {0, 4, 2, 6}, {8, 4, 10, 6}, {0, 6, 4, 8}, {8, 6, 10, 8},
          {0, 8, 10, 10}}},
        {"an empty cover", {{4, 4, 4, 9}}, {whole}},
    };
    for (const auto& c : cases) EXPECT_EQ(UncoveredParts(whole, c.covers), c.parts) << c.name;
}

class DrawUncoveredTest : public GLTest {
protected:
    std::vector<RGBA8> Window() {
        std::vector<RGBA8> pixels(size_t(kWidth) * kHeight);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // Clears to a colour the picture never has, so that a pixel nothing
    // painted shows.
    static void ClearToMagenta() {
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 1);
    }
};

// A picture left out where an image with soft, ragged edges and a hole is
// opaque, then the image drawn over it scaled and smoothed: the window shows
// what drawing the picture whole shows.
TEST_F(DrawUncoveredTest, APictureLeftOutUnderAnImagesOpaquePartShowsTheSamePixels) {
    constexpr int kSize = 20;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; y++)
        for (int x = 0; x < kSize; x++) {
            uint8_t* p = &rgba[size_t(y * kSize + x) * 4];
            // The distance to the nearest border: the outermost ring is transparent, the next half
            // transparent, and columns and rows 2 to 17 are opaque.
            const int edge = std::min({x, y, kSize - 1 - x, kSize - 1 - y});
            p[0] = uint8_t(40 + 9 * x), p[1] = uint8_t(30 + 11 * y), p[2] = uint8_t(7 * (x + y));
            p[3] = edge == 0 ? 0 : edge == 1 ? 128 : 255;
        }
    // A ragged corner and a hole off the middle row and column.
    rgba[size_t(2 * kSize + 2) * 4 + 3] = 0;
    // Column 6, row 14 lies within the opaque square but is now only partly opaque, so the picture
    // shows through and the cover has to avoid it.
    rgba[size_t(14 * kSize + 6) * 4 + 3] = 60;
    const std::string path = ScratchPath("uncovered_image.png");
    ASSERT_EQ(SavePNG(path.c_str(), rgba.data(), kSize, kSize, 0, nullptr, 0), 1);
    ImageBuffer buffer;
    ASSERT_EQ(buffer.Init(64, 64), 0);
    ImageGL image;
    ASSERT_EQ(image.Load(buffer, path.c_str(), 1, 1.0f), 0);
    std::remove(path.c_str());
    image.hasAlpha = 1;

    std::vector<uint32_t> noise(size_t(kWidth) * kHeight);
    uint32_t seed = 12345;
    for (uint32_t& pixel : noise) {
        seed = seed * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after a few steps, so they are shifted out.
        // The top byte is alpha, set to 255 to make the picture opaque.
        pixel = (seed >> 8) | 0xFF000000u;
    }
    ImageGL picture;
    picture.New(noise.data(), kWidth * 4, 32, Rect{0, 0, kHeight, kWidth});
    const Rect whole{0, 0, kHeight, kWidth};

    for (const RectF dest : {RectF{9.0f, 10.0f, 45.0f, 43.0f}, RectF{5.5f, 3.25f, 60.75f, 61.0f}}) {
        ClearToMagenta();
        picture.Draw(whole);
        image.Draw(&dest);
        const std::vector<RGBA8> drawnWhole = Window();

        ClearToMagenta();
        const std::vector<WindowBox> covers = WindowBoxesInside({image.OpaqueCover(dest)});
        // With no cover the picture would be drawn whole both times, and the comparison would
        // prove nothing.
        ASSERT_EQ(covers.size(), 1u) << dest.left;
        DrawUncovered(covers, [&] { picture.Draw(whole); });
        image.Draw(&dest);
        EXPECT_TRUE(Window() == drawnWhole) << "destination from " << dest.left << ", " << dest.top;
        // A scissor test left on would clip whatever is drawn next.
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    }
}

}  // namespace

/*
 * Checks the 32-bit pixel buffer in memory: its allocation, fills and rectangles, and the loading
 * and scaling of pictures. The loading tests write small PNG files into a temporary folder, load
 * them and compare single pixels with values worked out by hand. A pixel is found at y * buffer
 * width + x, where the width is that of the buffer, not of the loaded picture. No window or GL
 * context is needed.
 */
#include "engine/gl/image_buffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/memory.h"
#include "engine/pixels/png_images.h"
#include "platform/result_codes.h"

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

TEST(ImageBuffer, SizesAllocationAndOperationsWithoutPixels) {
    ImageBuffer buffer;
    // A buffer without pixels answers -1 to each operation instead of writing through a null
    // pointer.
    EXPECT_EQ(buffer.Clear(), -1);
    EXPECT_EQ(buffer.PaintRect(Rect{0, 0, 1, 1}), -1);
    EXPECT_EQ(buffer.FrameRect(Rect{0, 0, 1, 1}), -1);
    EXPECT_EQ(buffer.Dispose(), -1);

    ASSERT_EQ(buffer.Init(5, 3), noErr);
    EXPECT_EQ(buffer.Width(), 5);
    EXPECT_EQ(buffer.Height(), 3);
    // Four bytes a pixel: 5 * 4 = 20 a row and 20 * 3 = 60 in all. Index 14 below is the last of
    // the 15 pixels.
    EXPECT_EQ(buffer.RowBytes(), 20);
    EXPECT_EQ(buffer.size, 60);
    EXPECT_EQ(buffer.pixels[14], 0u);  // zeroed

    JX_FailAllocationAfter(0);
    EXPECT_EQ(buffer.Init(4, 4), memFullErr);
    // The 5 by 3 picture is gone too: a failed Init leaves the buffer empty, not with its former
    // pixels.
    EXPECT_EQ(buffer.pixels, nullptr);
    EXPECT_EQ(buffer.Black(), -1);

    EXPECT_EQ(buffer.Init(0, 4), paramErr);
    // The size would be 4 * 32767 * 32767 = 4,294,705,156 bytes, and the largest signed 32-bit
    // number is 2,147,483,647.
    EXPECT_EQ(buffer.Init(32767, 32767), paramErr);  // more bytes than 32 bits count
    EXPECT_EQ(buffer.pixels, nullptr);
}

TEST(ImageBuffer, FillsAreTheDocumentedWords) {
    ImageBuffer buffer(2, 2);
    ASSERT_EQ(buffer.Black(), 0);
    EXPECT_EQ(buffer.pixels[3], kOpaqueBlack);
    ASSERT_EQ(buffer.White(), 0);
    EXPECT_EQ(buffer.pixels[3], kOpaqueWhite);
    ASSERT_EQ(buffer.Clear(), 0);
    EXPECT_EQ(buffer.pixels[3], 0u);

    // Memory order red, green, blue, alpha; each level x 255, truncated.
    buffer.color = RGBAColorF{1.0f, 0.5f, 0.0f, 1.0f};
    ASSERT_EQ(buffer.PaintRect(Rect{0, 0, 1, 1}), 0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.pixels);
    EXPECT_EQ(bytes[0], 255);
    // 0.5 * 255 is 127.5; rounding would give 128.
    EXPECT_EQ(bytes[1], 127);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 255);
    // The right and bottom edges are exclusive, so a rectangle from 0 to 1 paints a single pixel.
    EXPECT_EQ(buffer.pixels[1], 0u);
}

// Renders the buffer as rows of '#' (set) and '.' (0) for readable expectations.
std::vector<std::string> Picture(const ImageBuffer& buffer) {
    std::vector<std::string> rows;
    for (int y = 0; y < buffer.height; y++) {
        std::string row;
        for (int x = 0; x < buffer.width; x++) row += buffer.pixels[y * buffer.width + x] ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(ImageBuffer, RectanglesAreClippedToTheBuffer) {
    // No colour is set in this test, so the marks appear only because a new buffer's colour packs
    // to a nonzero word.
    ImageBuffer buffer(4, 3);
    // The order is top, left, bottom, right: rows -5 to 1 and columns 2 to 99, of which rows 0 and
    // 1 and columns 2 and 3 exist.
    buffer.PaintRect(Rect{-5, 2, 2, 100});
    EXPECT_EQ(Picture(buffer), (std::vector<std::string>{"..##", "..##", "...."}));

    buffer.Clear();
    // Each side is clipped on its own. Cutting the rectangle to the buffer first would move the
    // left and bottom sides onto column 0 and row 2 and draw lines that do not belong there.
    buffer.FrameRect(Rect{1, -1, 10, 3});  // left edge and bottom row lie outside
    EXPECT_EQ(Picture(buffer), (std::vector<std::string>{"....", "###.", "..#."}));

    buffer.Clear();
    buffer.FrameRect(Rect{0, 0, 2, 2});
    EXPECT_EQ(Picture(buffer), (std::vector<std::string>{"##..", "##..", "...."}));
    buffer.Clear();
    // All four sides fall on the same pixel.
    buffer.FrameRect(Rect{0, 0, 1, 1});
    EXPECT_EQ(Picture(buffer), (std::vector<std::string>{"#...", "....", "...."}));
}

class ImageBufferLoad : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dtv-image-buffer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // mkdtemp replaces the X's in the array itself, so the name is only right after the call.
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes a picture of RGBA pixels (bytes in memory order) and returns its path.
    std::string Write(const std::vector<uint32_t>& pixels, int32_t width, int32_t height) {
        // The counter gives each picture its own name, so a test can write several without
        // overwriting one.
        std::string path = folder_ + "/picture" + std::to_string(count_++) + ".png";
        EXPECT_EQ(SavePNG(path.c_str(), reinterpret_cast<const uint8_t*>(pixels.data()), width, height, 0,
                          nullptr, 0),
                  1);
        return path;
    }
    // An opaque picture whose pixel (x, y) is red x, green y.
    std::string WriteGradient(int32_t width, int32_t height) {
        // Levels wrap at 256: column 299 has red 299 - 256 = 43, the same as column 43.
        std::vector<uint32_t> pixels(size_t(width) * height);
        for (int32_t y = 0; y < height; y++)
            for (int32_t x = 0; x < width; x++) pixels[y * width + x] = PackRGBA(x & 0xFF, y & 0xFF, 7, 255);
        return Write(pixels, width, height);
    }

    std::string folder_;
    int count_ = 0;
};

TEST_F(ImageBufferLoad, ContentIsThePictureAndTheRestStaysClear) {
    ImageBuffer buffer(1024, 1024);
    // Filled with white first, so that the zeros beyond the picture show that loading clears them.
    buffer.White();
    ASSERT_EQ(buffer.LoadImage(WriteGradient(300, 200).c_str(), 1.0f, 1), 0);
    EXPECT_EQ(buffer.contentWidth, 300);
    EXPECT_EQ(buffer.contentHeight, 200);
    EXPECT_EQ(buffer.pixels[199 * 1024 + 299], PackRGBA(299 & 0xFF, 199, 7, 255));
    EXPECT_EQ(buffer.pixels[199 * 1024 + 300], 0u);
    EXPECT_EQ(buffer.pixels[200 * 1024 + 0], 0u);
}

TEST_F(ImageBufferLoad, EmptyBufferIsAllocatedAtPowersOfTwo) {
    ImageBuffer buffer;
    ASSERT_EQ(buffer.LoadImage(WriteGradient(300, 200).c_str(), 1.0f, 1), 0);
    // 300 is rounded up to 512 and 200 to 256.
    EXPECT_EQ(buffer.Width(), 512);
    EXPECT_EQ(buffer.Height(), 256);
}

TEST_F(ImageBufferLoad, WidePictureIsCutToTheAllocation) {
    ImageBuffer buffer(1024, 1024);
    ASSERT_EQ(buffer.LoadImage(WriteGradient(2000, 3).c_str(), 1.0f, 1), 0);
    EXPECT_EQ(buffer.contentWidth, 1024);
    EXPECT_EQ(buffer.contentHeight, 3);
    // Column 1023 still holds the picture's own column 1023, so the surplus was cut off and not
    // squeezed in.
    EXPECT_EQ(buffer.pixels[2 * 1024 + 1023], PackRGBA(1023 & 0xFF, 2, 7, 255));
}

TEST_F(ImageBufferLoad, MissingOrForeignFileIsRefused) {
    ImageBuffer buffer(4, 4);
    EXPECT_EQ(buffer.LoadImage((folder_ + "/none.png").c_str(), 1.0f, 1), -1);
    // The name ends in .png, so it is the content that gets the file refused.
    std::string text = folder_ + "/text.png";
    FILE* file = std::fopen(text.c_str(), "w");
    std::fputs("not a picture", file);
    std::fclose(file);
    EXPECT_EQ(buffer.LoadImage(text.c_str(), 1.0f, 1), -1);
}

TEST_F(ImageBufferLoad, HalfScaleAveragesBlocksOfFour) {
    ImageBuffer buffer(1024, 1024);
    // Result pixel (x, y) averages source columns 2x and 2x + 1 and rows 2y and 2y + 1. Fractions
    // are dropped: red 10 / 4 = 2.5 becomes 2 and green 18 / 4 = 4.5 becomes 4.
    ASSERT_EQ(buffer.LoadImage(WriteGradient(300, 200).c_str(), 0.5f, 1), 0);
    EXPECT_EQ(buffer.contentWidth, 150);
    EXPECT_EQ(buffer.contentHeight, 100);
    // Block (2..3, 4..5): red (2+3+2+3)/4, green (4+4+5+5)/4, premultiplied at alpha 255.
    EXPECT_EQ(buffer.pixels[2 * 1024 + 1], PackRGBA(2, 4, 7, 255));
    EXPECT_EQ(buffer.pixels[2 * 1024 + 150], 0u);
}

TEST_F(ImageBufferLoad, PremultipliedKeepsAlphaAndScalesColour) {
    ImageBuffer buffer(4, 4);
    ASSERT_EQ(buffer.LoadImage(Write({PackRGBA(200, 100, 50, 128)}, 1, 1).c_str(), 1.0f, 1), 0);
    // Each colour is multiplied by 128 / 255 and truncated: 200 gives 100.4, stored as 100, and 50
    // gives 25.1, stored as 25.
    EXPECT_EQ(buffer.pixels[0], PackRGBA(100, 50, 25, 128));
}

TEST_F(ImageBufferLoad, TransparentPixelTakesItsNeighboursColourWhenNotPremultiplied) {
    const std::vector<uint32_t> pixels = {PackRGBA(255, 0, 0, 255), PackRGBA(9, 9, 9, 0),
                                          PackRGBA(0, 0, 255, 255)};
    ImageBuffer buffer(4, 4);
    buffer.premultiplied = 0;
    ASSERT_EQ(buffer.LoadImage(Write(pixels, 3, 1).c_str(), 1.0f, 1), 0);
    // The hidden colour 9, 9, 9 is replaced by the mean of red and blue, 255 / 2 truncated to 127,
    // while alpha stays 0. Smoothed drawing mixes neighbouring texels, so a leftover colour could
    // show as a fringe.
    EXPECT_EQ(buffer.pixels[1], PackRGBA(127, 0, 127, 0));
    EXPECT_EQ(buffer.pixels[0], PackRGBA(255, 0, 0, 255));

    // Without keepAlpha the picture's own colours come out opaque.
    ASSERT_EQ(buffer.LoadImage(Write(pixels, 3, 1).c_str(), 1.0f, 0), 0);
    EXPECT_EQ(buffer.pixels[1], PackRGBA(9, 9, 9, 255));
}

TEST_F(ImageBufferLoad, WithoutKeepAlphaScaledPicturesAreOpaqueToo) {
    // A picture without an alpha channel reads with alpha 0; dropped alpha
    // must not turn it transparent (or black) when it is scaled either.
    const std::vector<uint32_t> pixels(4, PackRGBA(40, 80, 120, 0));
    ImageBuffer buffer(4, 4);
    ASSERT_EQ(buffer.LoadImage(Write(pixels, 2, 2).c_str(), 0.5f, 0), 0);
    EXPECT_EQ(buffer.pixels[0], PackRGBA(40, 80, 120, 255));
}

TEST(ScaleImage, BlocksFollowIntegerOwnershipAndEnlargingLeavesGaps) {
    // Three source columns onto two: columns 0 and 1 go to 0, column 2 to 1.
    const uint32_t src[] = {PackRGBA(10, 0, 0, 255), PackRGBA(20, 0, 0, 255), PackRGBA(90, 0, 0, 255)};
    uint32_t dst[4] = {1, 1, 1, 1};
    // The row lengths, 3 and 4, count pixels, not bytes. Source column x goes to x * 2 / 3 in
    // whole numbers, so 0 and 1 give 0 and 2 gives 1. The first result is (10 + 20) / 2 = 15.
    ScaleImage(src, 3, 3, 1, dst, 4, 2, 1, 1, 1);
    EXPECT_EQ(dst[0], PackRGBA(15, 0, 0, 255));
    EXPECT_EQ(dst[1], PackRGBA(90, 0, 0, 255));
    // Lies beyond the two columns written, so it keeps its starting value.
    EXPECT_EQ(dst[2], 1u);

    // One source pixel onto two: the second has no block and is left alone.
    ScaleImage(src, 3, 1, 1, dst, 4, 2, 1, 1, 1);
    EXPECT_EQ(dst[0], PackRGBA(10, 0, 0, 255));
    // The 90 is left over from the call before, since the only source column goes to column 0.
    EXPECT_EQ(dst[1], PackRGBA(90, 0, 0, 255));
}

}  // namespace

/*
 * Checks ImageGL against a live OpenGL context: pixels go in through New, Update or Load, and the
 * result is read back either as texels of the texture or as drawn screen pixels. A typical test
 * fills the image, sets its public fields, draws to kDest and samples fixed points. Rectangles are
 * written top, left, bottom, right, while PixelAt, Texel and the maps' Set take x before y. Many
 * tests reuse one image over several steps, so the fields and texture a step leaves behind carry
 * into the next and the order of steps matters.
 */
#include "engine/gl/image_gl.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gl/image_buffer.h"
#include "gl_fixture.h"
#include "support/depth_pixmap.h"

namespace {

constexpr RGBA8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
// The cleared background and the unused texels of an RGB texture both read back as this opaque
// black.
constexpr RGBA8 kBlack{0, 0, 0, 255};

class ImageGLTest : public GLTest {
protected:
    // A 2 x 2 picture: red, green on top; blue, white below; drawn sharp.
    void MakeQuadrants() {
        const uint32_t pixels[4] = {PackRGBA(255, 0, 0, 255), PackRGBA(0, 255, 0, 255),
                                    PackRGBA(0, 0, 255, 255), PackRGBA(255, 255, 255, 255)};
        // A row is 2 pixels of 4 bytes, hence 8 bytes per row; 32 is the bits per pixel.
        image.New(pixels, 8, 32, Rect{0, 0, 2, 2});
        // Without smoothing a point inside a quadrant shows the pure texel colour, so tests can
        // compare for equality.
        image.Smoothing(0);
    }
    // The four quadrants of the 32 x 32 destination at the top-left, in
    // the order top-left, top-right, bottom-left, bottom-right.
    std::vector<RGBA8> Quadrants() {
        // kDest gives each of the four texels 16 x 16 pixels, so 8 and 24 are their middles, well
        // away from the borders where rounding could pick a neighbour.
        return {PixelAt(8, 8), PixelAt(24, 8), PixelAt(8, 24), PixelAt(24, 24)};
    }
    // The texture's texels, read back as RGBA bytes.
    std::vector<RGBA8> Texels() {
        // glGetTexImage writes the whole texture, so the buffer is sized by texWidth and
        // texHeight, which can exceed the picture's Width() and Height().
        std::vector<RGBA8> texels(size_t(image.texWidth) * size_t(image.texHeight));
        glBindTexture(GL_TEXTURE_2D, image.texture);
        // Alignment 1 leaves no padding after a row, as the index arithmetic in Texel expects.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }
    RGBA8 Texel(const std::vector<RGBA8>& texels, int x, int y) {
        // Rows are texWidth long, not Width(): for a 640-wide picture in a 1024-wide texture, (0,
        // 1) is at index 1024.
        return texels[size_t(y) * image.texWidth + x];
    }
    // Shows whether the stored texture has an alpha channel; GL_RGB8 means it has none.
    GLint InternalFormat() {
        GLint format = 0;
        glBindTexture(GL_TEXTURE_2D, image.texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        return format;
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with an image
    // without a texture.
    ImageGL image;
    const Rect kDest{0, 0, 32, 32};
};

// The 5-5-5 frame is widened to 8-bit channels on its way, each channel's
// five bits repeated into eight as the driver itself would widen them.
TEST_F(ImageGLTest, SixteenBitFrameUploadsIntoPowersOfTwoWithZeroEdges) {
    DepthPixMap frame(16, 640, 480);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) frame.Set<uint16_t>(x, y, 0x7FFF);
    // Red 3, green 4, blue 1. Widening is v << 3 | v >> 2, so 3 gives 24, 4 gives 32 + 1 = 33 and
    // 1 gives 8. The low values show whether the upper bits are really repeated.
    frame.Set<uint16_t>(1, 0, uint16_t(3 << 10 | 4 << 5 | 1));
    // Here 16 gives 128 + 4 = 132 and 30 gives 240 + 7 = 247.
    frame.Set<uint16_t>(2, 0, uint16_t(0x8000 | 16 << 10 | 30 << 5));  // the top bit is no alpha
    image.Update(frame.handle(), Rect{0, 0, 480, 640}, nullptr, 0);
    EXPECT_EQ(image.texWidth, 1024);
    EXPECT_EQ(image.texHeight, 512);
    EXPECT_EQ(image.Width(), 640);
    EXPECT_EQ(image.Height(), 480);
    EXPECT_EQ(image.hasAlpha, 0);
    EXPECT_EQ(InternalFormat(), GL_RGB8);
    // The picture fills 640 of 1024 columns and 480 of 512 rows, so its far corner lies at 0.625,
    // 0.9375 rather than at 1, 1.
    EXPECT_FLOAT_EQ(image.texCoords[3][0], 0.625f);
    EXPECT_FLOAT_EQ(image.texCoords[3][1], 0.9375f);
    EXPECT_FLOAT_EQ(image.texCoords[0][0], 0.0f);

    std::vector<RGBA8> texels = Texels();
    EXPECT_EQ(Texel(texels, 639, 479), kWhite);
    EXPECT_EQ(Texel(texels, 1, 0), (RGBA8{24, 33, 8, 255}));
    EXPECT_EQ(Texel(texels, 2, 0), (RGBA8{132, 247, 0, 255}));
    // The column and row just past the picture must hold zeros, or smoothing at its edge would
    // blend in stray colours. With no alpha stored, GL returns alpha as 255.
    for (int y : {0, 479}) EXPECT_EQ(Texel(texels, 640, y), kBlack) << y;
    for (int x : {0, 640}) EXPECT_EQ(Texel(texels, x, 480), kBlack) << x;

    // Re-created at a size with no pixels, the texture keeps its depth.
    image.Update(Rect{0, 0, 10, 10});
    EXPECT_EQ(InternalFormat(), GL_RGB8);
    // 10 is rounded up to the next power of two, 16.
    EXPECT_EQ(image.texWidth, 16);
}

TEST_F(ImageGLTest, PowerOfTwoSourceHasNoEdges) {
    std::vector<uint32_t> pixels(256 * 256, PackRGBA(255, 255, 255, 255));
    image.Update(pixels.data(), 256 * 4, 32, Rect{0, 0, 256, 256});
    EXPECT_EQ(image.texWidth, 256);
    std::vector<RGBA8> texels = Texels();
    EXPECT_EQ(Texel(texels, 255, 255), kWhite);
    // The picture fills the texture, so the far corner is at the full coordinate 1.
    EXPECT_FLOAT_EQ(image.texCoords[3][0], 1.0f);
}

TEST_F(ImageGLTest, ThirtyTwoBitMapUploadsTheSameTwiceAndStaysUnchanged) {
    DepthPixMap map(32, 2, 1);
    map.Set<uint32_t>(0, 0, 0x00FF8000);  // orange as 0x00RRGGBB
    map.Set<uint32_t>(1, 0, 0x00FFFFFF);  // white
    DepthPixMap mask(8, 2, 1);
    // The second mask pixel is not set; the masked upload below expects alpha 0 for it.
    mask.Set<uint8_t>(0, 0, 200);

    // The second round would differ if the first upload had converted the map's own pixels in
    // place.
    for (int upload = 0; upload < 2; upload++) {
        image.Update(map.handle(), Rect{0, 0, 1, 2}, nullptr, 1);
        std::vector<RGBA8> texels = Texels();
        // The map's top byte is 0, yet the texel is opaque: with the last argument 1, alpha comes
        // from the white test and not from the map.
        EXPECT_EQ(Texel(texels, 0, 0), (RGBA8{255, 128, 0, 255})) << upload;
        EXPECT_EQ(Texel(texels, 1, 0), (RGBA8{0, 0, 0, 0})) << upload;  // white made transparent
        EXPECT_EQ(image.hasAlpha, 1);
    }
    EXPECT_EQ(map.Get<uint32_t>(0, 0), 0x00FF8000u);

    image.Update(map.handle(), Rect{0, 0, 1, 2}, mask.handle(), 0);
    std::vector<RGBA8> texels = Texels();
    EXPECT_EQ(Texel(texels, 0, 0), (RGBA8{255, 128, 0, 200}));
    // With a mask and the last argument 0, white keeps its colour and takes its alpha from the
    // mask.
    EXPECT_EQ(Texel(texels, 1, 0), (RGBA8{255, 255, 255, 0}));

    // Without mask or white the alpha bytes are 0, but the image draws opaque.
    image.Update(map.handle(), Rect{0, 0, 1, 2}, nullptr, 0);
    EXPECT_EQ(image.hasAlpha, 0);
    image.Smoothing(0);
    image.Draw(kDest);
    EXPECT_EQ(PixelAt(8, 8), (RGBA8{255, 128, 0, 255}));
}

TEST_F(ImageGLTest, RectangleOutsideTheMapIsClippedToIt) {
    // Bounds of top 10, left 20, bottom 12, right 22: a 2 x 2 map whose first pixel is at x 20, y
    // 10.
    DepthPixMap map(32, Rect{10, 20, 12, 22});
    map.Set<uint32_t>(21, 11, 0x000000FF);
    image.Update(map.handle(), Rect{0, 0, 100, 100}, nullptr, 1);
    EXPECT_EQ(image.Width(), 2);
    EXPECT_EQ(image.Height(), 2);
    // Set took the map's own coordinates, so (21, 11) becomes texel (21 - 20, 11 - 10) = (1, 1).
    EXPECT_EQ(Texel(Texels(), 1, 1), (RGBA8{0, 0, 255, 255}));

    ImageBuffer buffer(4, 4);
    // Clipped to the 4 x 4 buffer this is top 0, left 0, bottom 4, right 3, so 3 wide and 4 high.
    image.New(buffer, Rect{-2, -2, 50, 3});
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 4);
}

TEST_F(ImageGLTest, FlipsAndRotationMoveTheQuadrants) {
    MakeQuadrants();
    struct Case {
        uint8_t flipH, flipV;
        float rotation;
        std::vector<RGBA8> expected;
    };
    // The last case fixes the order of the two steps. Mirroring gives green, red over white, blue,
    // and a clockwise turn of that gives white, green over blue, red. Turning first would put red
    // at the top left.
    const Case cases[] = {
        {0, 0, 0, {kRed, kGreen, kBlue, kWhite}},
        {1, 0, 0, {kGreen, kRed, kWhite, kBlue}},
        {0, 1, 0, {kBlue, kWhite, kRed, kGreen}},
        {0, 0, 90, {kBlue, kRed, kWhite, kGreen}},  // clockwise on screen
        {1, 0, 90, {kWhite, kGreen, kBlue, kRed}},  // mirrored, then turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.flipH) << int(c.flipV) << " " << c.rotation);
        // Clears the previous case's picture, so that a draw that does nothing cannot pass on old
        // pixels.
        glClear(GL_COLOR_BUFFER_BIT);
        image.flipH = c.flipH;
        image.flipV = c.flipV;
        image.rotation = c.rotation;
        image.Draw(kDest);
        EXPECT_EQ(Quadrants(), c.expected);
    }
}

TEST_F(ImageGLTest, TintAlphaAndBlending) {
    MakeQuadrants();
    image.SetBright(0.5f);
    image.Draw(kDest);
    // White at half brightness is 127.5, and the tolerance of 1 allows either rounding.
    EXPECT_NEAR(PixelAt(24, 24).r, 128, 1);
    EXPECT_EQ(PixelAt(8, 8).g, 0);

    // Half alpha over black, premultiplied and not.
    image.SetBright(1.0f);
    image.alpha = 0.5f;
    // For opaque white over black both blending rules come to 255 x 0.5, so the flag must not
    // change the result.
    for (uint8_t premultiplied : {1, 0}) {
        glClear(GL_COLOR_BUFFER_BIT);
        image.premultiplied = premultiplied;
        image.Draw(kDest);
        EXPECT_NEAR(PixelAt(24, 24).r, 128, 1);
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    // A batch draws the image twice and ends like a single draw.
    glClear(GL_COLOR_BUFFER_BIT);
    image.alpha = 1.0f;
    // Between BeginDraw and EndDraw the texture state stays on across draws, which is why
    // GL_TEXTURE_2D is still enabled after the second Draw.
    image.BeginDraw();
    EXPECT_EQ(image.inBatch, 1);
    image.Draw(kDest);
    image.Draw(Rect{32, 32, 64, 64});
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    image.EndDraw();
    EXPECT_EQ(image.inBatch, 0);
    EXPECT_EQ(PixelAt(8, 8), kRed);
    // The second destination starts at (32, 32), so (40, 40) is the middle of its red quadrant.
    EXPECT_EQ(PixelAt(40, 40), kRed);
}

TEST_F(ImageGLTest, DrawBrightGoesTowardWhiteAndResetsTheEnvironment) {
    const uint32_t grey = PackRGBA(128, 128, 128, 255);
    image.New(&grey, 4, 32, Rect{0, 0, 1, 1});
    struct Case {
        float red, green, blue;
        RGBA8 expected;
    };
    // A factor up to 1 scales the texel: 128 x 0.5 = 64. Above 1 the excess moves it toward white:
    // 1.5 gives 128 + 127 x 0.5 = 191.5, and 2 gives 255.
    const Case cases[] = {
        {2, 2, 2, kWhite},
        {0.5f, 0.5f, 0.5f, {64, 64, 64, 255}},
        {1.5f, 1.5f, 1.5f, {191, 191, 191, 255}},
        {2, 0, 0, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.red);
        image.red = c.red;
        image.green = c.green;
        image.blue = c.blue;
        image.DrawBright(kDest);
        RGBA8 drawn = PixelAt(16, 16);
        EXPECT_NEAR(drawn.r, c.expected.r, 2);
        EXPECT_NEAR(drawn.g, c.expected.g, 2);
        EXPECT_NEAR(drawn.b, c.expected.b, 2);

        // DrawBright has to put the texture environment and current colour back to these values,
        // since they are global GL state that later draws would inherit.
        GLint mode = 0;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
        EXPECT_EQ(mode, GL_REPLACE);
        GLfloat colour[4] = {}, environment[4] = {};
        glGetFloatv(GL_CURRENT_COLOR, colour);
        glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, environment);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(colour[i], 1.0f);
            EXPECT_EQ(environment[i], 1.0f);
        }
    }
}

TEST_F(ImageGLTest, DrawLightingBlendsPremultipliedWhateverTheFlagSays) {
    const uint32_t halfRed = PackRGBA(128, 0, 0, 128);  // premultiplied red at half alpha
    image.New(&halfRed, 4, 32, Rect{0, 0, 1, 1});
    image.hasAlpha = 1;
    image.premultiplied = 0;
    // A white background makes the two blending rules differ; over black the background's share
    // would vanish.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    image.DrawLighting(kDest);
    // 128 + 255 x (1 - 0.5) over white; the plain rule would give 64 + 128.
    EXPECT_NEAR(PixelAt(16, 16).r, 255, 1);
    EXPECT_NEAR(PixelAt(16, 16).g, 127, 1);
}

TEST_F(ImageGLTest, DrawArrayBlendsTrianglesAndLeavesBlendingOff) {
    MakeQuadrants();
    // Three corners as x, y, z: (0, 0), (32, 0) and (0, 32), the upper left half of kDest. The
    // texture coordinates run from 0 to 1 along the same sides, so (4, 4) falls in the red
    // quadrant.
    const float vertices[] = {0, 0, 0, 32, 0, 0, 0, 32, 0};
    const float colours[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const float texCoords[] = {0, 0, 1, 0, 0, 1};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    image.DrawArray(3, vertices, colours, texCoords, normals);
    EXPECT_EQ(PixelAt(4, 4), kRed);
    EXPECT_EQ(PixelAt(28, 28), kBlack);  // outside the triangle
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
}

TEST_F(ImageGLTest, WithoutTextureNothingIsDrawn) {
    EXPECT_FALSE(image.HasTexture());
    image.Draw(kDest);
    image.DrawBright(kDest);
    // A refused BeginDraw leaves inBatch at 0, so no EndDraw is due.
    image.BeginDraw();
    EXPECT_EQ(image.inBatch, 0);
    image.Update(nullptr, Rect{0, 0, 4, 4}, nullptr, 1);
    EXPECT_FALSE(image.HasTexture());
    EXPECT_EQ(PixelAt(8, 8), kBlack);

    MakeQuadrants();
    EXPECT_TRUE(image.HasTexture());
    image.Dispose();
    EXPECT_FALSE(image.HasTexture());
}

// The buffer and the rectangles may be given by address: the same upload
// and draw; a nil buffer or source rectangle changes nothing, and a nil
// destination means defaultRect.
TEST_F(ImageGLTest, CallsByAddressDoWhatTheValueFormsDo) {
    ImageBuffer buffer(4, 4);
    const Rect part{0, 0, 2, 3};
    image.New(&buffer, &part);
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    // Neither a null buffer nor a null rectangle may drop or resize the texture uploaded above.
    image.New(nullptr, &part);
    image.Update(&buffer, nullptr);
    EXPECT_TRUE(image.HasTexture());
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Load(&buffer, "/nonexistent.png", 1, 1.0f), -1);
    EXPECT_EQ(image.Load(nullptr, "/nonexistent.png", 1, 1.0f), -1);

    DepthPixMap map(32, 1, 1);
    const Rect one{0, 0, 1, 1};
    image.Update(map.handle(), &one, nullptr, 1);
    EXPECT_EQ(image.Width(), 1);
    image.Update(&buffer, &part);
    EXPECT_EQ(image.Width(), 3);

    MakeQuadrants();
    const Rect whiteTexel{1, 1, 2, 2};
    image.SetTextureRect(&whiteTexel);
    // Null keeps the rectangle set one line before, so the white texel still fills the whole
    // destination.
    image.SetTextureRect(nullptr);
    image.Draw(&kDest);
    EXPECT_EQ(PixelAt(8, 8), kWhite);
    image.red = image.green = image.blue = 0.5f;
    image.DrawBright(&kDest);
    EXPECT_NEAR(PixelAt(8, 8).r, 128, 2);

    // A new upload also ends the use of the white texel's rectangle: the draws below show the
    // whole picture again.
    MakeQuadrants();
    image.SetBright(1.0f);
    image.defaultRect = RectF{32, 32, 64, 64};
    // The null carries a type, so the call picks the form that takes the address of a Rect.
    const Rect* none = nullptr;
    image.Draw(none);
    EXPECT_EQ(PixelAt(36, 36), kRed);
    // At (60, 36) the texel is green with red 0. Plain multiplying would leave red at 0; moving
    // toward white by a factor of 2 brings it to 255.
    image.red = 2;  // green becomes yellow
    image.DrawBright(none);
    const RGBA8 yellow = PixelAt(60, 36);
    EXPECT_NEAR(yellow.r, 255, 2);
    EXPECT_NEAR(yellow.g, 255, 2);
    EXPECT_NEAR(yellow.b, 0, 2);
}

TEST_F(ImageGLTest, LoadUploadsTheBufferContentOrReturnsItsError) {
    ImageBuffer buffer(8, 8);
    EXPECT_EQ(image.Load(buffer, "/nonexistent.png", 1, 1.0f), -1);
    // A failed Load returns before any texture is made from the buffer.
    EXPECT_FALSE(image.HasTexture());
}

TEST_F(ImageGLTest, SubRectangleAndBrightnessEnvironment) {
    MakeQuadrants();
    image.useSubRect = 1;
    image.subRect = Rect{1, 1, 2, 2};  // the white texel alone
    image.Draw(kDest);
    EXPECT_EQ(PixelAt(8, 8), kWhite);

    // Nil asks for factors of 1: the texel unchanged through the blend environment.
    SetBrightRGBA(nullptr);
    GLint mode = 0;
    GLfloat colour[4] = {}, environment[4] = {};
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, environment);
    EXPECT_EQ(mode, GL_BLEND);
    // GL_BLEND computes colour x (1 - texel) + environment x texel, so colour 0 and environment 1
    // give back the texel. Alpha is the product of both alphas, so it needs a colour alpha of 1.
    EXPECT_EQ(std::vector<float>(colour, colour + 4), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(std::vector<float>(environment, environment + 4), (std::vector<float>{1, 1, 1, 1}));
    ClearBrightRGBA();
}

}  // namespace

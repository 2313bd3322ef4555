/*
 * Draws into a texture through a GLFrameBuffer and checks where the pixels land. Init makes the
 * texture in the given ImageGL and takes a mode: 1 draws through a framebuffer object, 0 has none
 * and copies from the window once the drawing is done. Drawing belongs between Enable and Disable,
 * and each returns true only if it changed the state. Results are read from the texture and from
 * the window.
 */
#include "engine/gl/gl_frame_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gl/image_gl.h"
#include "gl_fixture.h"

namespace {

class GLFrameBufferTest : public GLTest {
protected:
    // Texel (x, y) of the target texture, y counted from the texture's start
    // (the picture's lower-left corner for a render target).
    RGBA8 TargetTexel(int x, int y) {
        // glGetTexImage returns the whole texture, so the vector needs room for the padded size
        // and a row is texWidth texels long, not the width asked for.
        std::vector<RGBA8> texels(size_t(image.texWidth) * size_t(image.texHeight));
        glBindTexture(GL_TEXTURE_2D, image.texture);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels[size_t(y) * image.texWidth + x];
    }
    void FillWindow(float red, float green, float blue) {
        glClearColor(red, green, blue, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    ImageGL image;
    // Declared after the image, so it is destroyed first, while the image passed to Init still
    // exists.
    GLFrameBuffer target;
};

TEST_F(GLFrameBufferTest, ObjectInitialisesDespiteAStaleErrorAndTakesTheDrawing) {
    glEnable(0xFFFF);  // an earlier, unrelated call left GL_INVALID_ENUM
    ASSERT_EQ(target.Init(&image, 40, 20, 1), GLenum(GL_NO_ERROR));
    EXPECT_EQ(target.GetMode(), 1);
    EXPECT_NE(target.framebuffer, 0u);
    EXPECT_TRUE(target.Initialized());
    // The 40 by 20 asked for is rounded up to powers of two, 64 by 32.
    EXPECT_EQ(image.texWidth, 64);
    EXPECT_EQ(image.texHeight, 32);

    EXPECT_TRUE(target.Enable());
    EXPECT_FALSE(target.Enable());
    FillWindow(0, 1, 0);
    EXPECT_TRUE(target.Disable());
    EXPECT_FALSE(target.Disable());
    EXPECT_EQ(TargetTexel(5, 5), (RGBA8{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(5, 5), (RGBA8{0, 0, 0, 255}));  // the window was not drawn

    // A second Init re-creates the texture only.
    ASSERT_EQ(target.Init(&image, 100, 100, 1), GLenum(GL_NO_ERROR));
    EXPECT_EQ(image.texWidth, 128);
    EXPECT_EQ(target.Width(), 40u);
    EXPECT_EQ(target.Height(), 20u);
}

TEST_F(GLFrameBufferTest, CopyModeCopiesTheLowerLeftOfThePicture) {
    ASSERT_EQ(target.Init(&image, 12, 6, 0), GLenum(GL_NO_ERROR));
    EXPECT_EQ(target.GetMode(), 0);
    EXPECT_EQ(target.framebuffer, 0u);
    EXPECT_TRUE(target.Enable());
    FillWindow(1, 0, 0);
    glEnable(GL_SCISSOR_TEST);
    // glClear respects the scissor box, so only this corner turns blue and marks where in the
    // window the copy begins.
    glScissor(0, 0, 4, 4);  // blue in the window's lower-left corner
    FillWindow(0, 0, 1);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_TRUE(target.Disable());
    EXPECT_EQ(TargetTexel(1, 1), (RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(TargetTexel(11, 5), (RGBA8{255, 0, 0, 255}));
    EXPECT_EQ(TargetTexel(12, 0), (RGBA8{0, 0, 0, 0}));  // the zero column, beyond the copied area
}

TEST_F(GLFrameBufferTest, UninitialisedAndDisposedTargetsDoNothing) {
    EXPECT_FALSE(target.Enable());
    EXPECT_FALSE(target.Disable());
    EXPECT_EQ(target.Init(nullptr, 16, 16, 1), GLenum(GL_INVALID_VALUE));
    EXPECT_EQ(target.Init(&image, 70000, 16, 1), GLenum(GL_INVALID_VALUE));
    EXPECT_FALSE(target.Initialized());

    ASSERT_EQ(target.Init(&image, 16, 16, 1), GLenum(GL_NO_ERROR));
    target.SetMode(0);
    EXPECT_EQ(target.GetMode(), 0);
    target.Dispose();
    EXPECT_FALSE(target.Initialized());
    EXPECT_EQ(target.framebuffer, 0u);
    // A disposed target's width reads as all ones, not 0.
    EXPECT_EQ(target.Width(), 0xFFFFFFFFu);
    EXPECT_FALSE(target.Enable());
}

}  // namespace

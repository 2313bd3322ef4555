/*
 * Compiles small fragment shaders, links them and checks both the pixels they shade and the codes
 * returned on failure. Compile or CompileFile comes first; the program is linked by Link or, when
 * that was not called, on the first Enable or Program. A failure at either stage leaves program at
 * 0, and Enable then returns false.
 */
#include "engine/gl/gl_shaders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/gl/image_buffer.h"
#include "engine/gl/image_gl.h"
#include "gl_fixture.h"
#include "platform/result_codes.h"

namespace {

// The weights add up to 1, so white stays white. Pure red gives 0.299 * 255 = 76.
const char* const kGrayscale = R"(
uniform sampler2D picture;
void main() {
    vec4 c = texture2D(picture, gl_TexCoord[0].st);
    float level = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(level, level, level, c.a);
}
)";

using GLShaderTest = GLTest;

TEST_F(GLShaderTest, GrayscaleShaderCompilesAndShades) {
    GLShader shader;
    ASSERT_EQ(shader.Compile(kGrayscale), GLenum(GL_NO_ERROR));
    shader.Link();
    ASSERT_NE(shader.Program(), 0u);
    EXPECT_GE(shader.FindVariable("picture"), 0);
    EXPECT_EQ(shader.FindVariable("absent"), -1);

    const uint32_t red = PackRGBA(255, 0, 0, 255);
    ImageGL image;
    image.New(&red, 4, 32, Rect{0, 0, 1, 1});
    EXPECT_TRUE(shader.Enable());
    EXPECT_FALSE(shader.Enable());
    image.Draw(Rect{0, 0, 16, 16});
    EXPECT_TRUE(shader.Disable());
    // Drawn to the right of the first square with the shader off. It must stay plain red, which
    // shows that Disable really ends the shading.
    image.Draw(Rect{0, 16, 16, 32});

    const RGBA8 shaded = PixelAt(8, 8);
    EXPECT_NEAR(shaded.r, 76, 1);
    EXPECT_EQ(shaded.r, shaded.g);
    EXPECT_EQ(shaded.g, shaded.b);
    EXPECT_EQ(PixelAt(24, 8), (RGBA8{255, 0, 0, 255}));
}

TEST_F(GLShaderTest, EnableAndDisableReportChanges) {
    GLShader shader;
    EXPECT_FALSE(shader.Disable());
    EXPECT_FALSE(shader.Enable());  // no program yet
    ASSERT_EQ(shader.Compile(kGrayscale), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(shader.Enable());  // links on the way
    EXPECT_TRUE(shader.Enabled());
    EXPECT_TRUE(shader.Disable());
    EXPECT_FALSE(shader.Disable());
}

TEST_F(GLShaderTest, SourceThatDoesNotCompileLeavesNoProgram) {
    GLShader shader;
    EXPECT_EQ(shader.Compile("void main() { this is not a shader }"), GLenum(GL_INVALID_OPERATION));
    EXPECT_EQ(shader.program, 0u);
    EXPECT_EQ(shader.Program(), 0u);
    // Without a program the answer is a GL error code, which is a positive number, unlike the -1
    // for a name that a linked program lacks. A result of 0 or more is therefore a location only
    // when there is a program.
    EXPECT_EQ(shader.FindVariable("picture"), GL_INVALID_OPERATION);
    EXPECT_FALSE(shader.Enable());
}

TEST_F(GLShaderTest, ProgramThatDoesNotLinkIsDisposed) {
    // Compiles on its own, but calls a function nothing defines.
    GLShader shader;
    ASSERT_EQ(shader.Compile("vec4 Shade(); void main() { gl_FragColor = Shade(); }"), GLenum(GL_NO_ERROR));
    // Compiling does not resolve the call to Shade, so the failure first appears here, where the
    // program is linked.
    EXPECT_EQ(shader.Program(), 0u);
    EXPECT_EQ(shader.program, 0u);
}

TEST_F(GLShaderTest, StaleErrorOfAnEarlierCallDoesNotFailTheCompile) {
    glEnable(0xFFFF);  // leaves GL_INVALID_ENUM pending
    GLShader shader;
    EXPECT_EQ(shader.Compile(kGrayscale), GLenum(GL_NO_ERROR));
}

TEST_F(GLShaderTest, CompileFileReadsTheWholeFile) {
    GLShader shader;
    EXPECT_EQ(shader.CompileFile("/nonexistent/grayscale.fs"), fnfErr);

    char path[] = "/tmp/dtv-shader-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string source = kGrayscale;
    ASSERT_EQ(write(fd, source.data(), source.size()), ssize_t(source.size()));
    close(fd);
    bool ok = false;
    EXPECT_EQ(ReadFile(path, &ok), source);
    EXPECT_TRUE(ok);
    EXPECT_EQ(shader.CompileFile(path), 0);
    EXPECT_NE(shader.Program(), 0u);
    std::remove(path);

    // ok is still true from the read above, so the check also shows that a failed read sets it to
    // false.
    ReadFile("/nonexistent/grayscale.fs", &ok);
    EXPECT_FALSE(ok);
}

}  // namespace

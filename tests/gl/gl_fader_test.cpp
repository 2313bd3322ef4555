/*
 * Checks the shared fader glFADER, the fades that step it and the clip rectangle. The plain tests
 * draw nothing: they set the brightness, step it and read it back, and they follow a fade by
 * putting a recorder into the hook that presents each step. The fixture's tests start from a white
 * window and read pixels back from it. Because glFADER is global, each test starts from a reset,
 * and the fixture resets it again afterwards.
 */
#include "engine/gl/gl_fader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/pixels/graphics_hooks.h"
#include "engine/gl/gl_clip.h"
#include "gl_fixture.h"
#include "platform/clock.h"
#include "support/kept_graphics_slots.h"

namespace {

TEST(GLFader, BrightnessStepsStayWithinRange) {
    glFADER.Reset();
    EXPECT_EQ(Brightness_GL(), 255);
    glFADER.SetBright(250);
    Brighter_GL(10);
    EXPECT_EQ(Brightness_GL(), 255);
    glFADER.SetBright(5);
    Darker_GL(10);
    EXPECT_EQ(Brightness_GL(), 0);
    // Darkness runs opposite to brightness, so brightness 0 reads as 255 here.
    EXPECT_EQ(glFADER.darkness, 255);
    MaxBright_GL();
    EXPECT_EQ(Brightness_GL(), 255);
    MinBright_GL();
    EXPECT_EQ(Brightness_GL(), 0);
    NormBright_GL();
    EXPECT_EQ(Brightness_GL(), 255);
    glFADER.SetBright(400);
    EXPECT_EQ(Brightness_GL(), 255);
}

std::vector<int16_t> presented;
void RecordPresentation(WindowRef) { presented.push_back(Brightness_GL()); }

TEST(GLFader, FadesStepOnceATickAndPresentEachStep) {
    PlatformUseVirtualClock(true);
    const KeptGraphicsSlots foundSlots;
    JXEL.FlushToScreen = RecordPresentation;
    glFADER.Reset();
    presented.clear();

    const uint32_t start = PlatformTickCount();
    // From 255 in steps of 16, the first presentation shows 239 and the fifteenth 255 - 15 * 16 =
    // 15. The sixteenth would be -1 and is held at 0, which makes sixteen steps in sixteen ticks.
    FadeOut_GL(16);
    EXPECT_EQ(PlatformTickCount() - start, 16u);
    ASSERT_EQ(presented.size(), 16u);
    EXPECT_EQ(presented.front(), 239);
    EXPECT_EQ(presented[14], 15);
    EXPECT_EQ(presented.back(), 0);

    presented.clear();
    FadeIn_GL(100);
    EXPECT_EQ(presented, (std::vector<int16_t>{100, 200, 255}));
    FadeOut_GL(0);  // a step of 0 would never arrive
    EXPECT_EQ(presented.size(), 3u);

    PlatformUseVirtualClock(false);
}

class FadeGLTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        glFADER.Reset();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        glFADER.Reset();
        GLTest::TearDown();
    }
    const Rect kRect{8, 8, 24, 24};
};

TEST_F(FadeGLTest, DarknessCoversTheRectangleInTheFadeColour) {
    FadeGL(&kRect);  // full brightness: nothing
    EXPECT_EQ(PixelAt(16, 16), (RGBA8{255, 255, 255, 255}));

    // Switched on beforehand so that the check below can tell that FadeGL turns it off.
    glEnable(GL_TEXTURE_2D);
    MinBright_GL();
    FadeGL(&kRect);
    EXPECT_EQ(PixelAt(16, 16), (RGBA8{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(4, 4), (RGBA8{255, 255, 255, 255}));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));

    glClear(GL_COLOR_BUFFER_BIT);
    glFADER.red = 255;
    // Red stays at 255 because the white window and the fade colour both have it full. Green falls
    // toward 0 and keeps about 128 of its 255.
    glFADER.SetBright(128);  // half way toward red
    FadeGL(&kRect);
    RGBA8 faded = PixelAt(16, 16);
    EXPECT_EQ(faded.r, 255);
    EXPECT_NEAR(faded.g, 128, 1);
}

TEST_F(FadeGLTest, ClipRectGLMapsGameCoordinatesToTheScissorBox) {
    // The game's own set-up: the model-view takes game coordinates to -1..1.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glOrtho(0, kWidth, kHeight, 0, -1, 1);

    ClipRectGL(&kRect);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // GL counts the scissor box from the window's bottom: the rectangle's bottom edge 24 becomes y
    // = 64 - 24 = 40, with width and height 24 - 8 = 16.
    EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{8, 40, 16, 16}));

    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Right and bottom edges are exclusive, so 8 and 23 are the first and last pixels inside,
    // while 7 and 24 lie just outside.
    EXPECT_EQ(PixelAt(8, 8), (RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(23, 23), (RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(24, 16), (RGBA8{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(16, 7), (RGBA8{255, 255, 255, 255}));
}

}  // namespace

#include "engine/display/gl_presentation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game_window_fixture.h"

namespace {
constexpr int kBlock = 16;  // the test pattern's squares, in game pixels

// A different colour for every 16 x 16 square of the game area.
uint16_t PatternPixel(int x, int y) {
    const int bx = x / kBlock, by = y / kBlock;
    const int red = (bx * 7) % 32, green = (by * 5 + 3) % 32, blue = (bx + by * 3) % 32;
    return uint16_t(red << 10 | green << 5 | blue);
}

WindowPixel Expanded(uint16_t pixel) {
    auto channel = [](int five) { return uint8_t(std::lround(five * 255.0 / 31.0)); };
    return {channel(pixel >> 10 & 31), channel(pixel >> 5 & 31), channel(pixel & 31)};
}

bool Near(WindowPixel a, WindowPixel b) {
    return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
}

class Presentation : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        FailOnFatalErrors();
    }
    void DrawPattern() {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) BuildPixel(x, y) = PatternPixel(x, y);
    }
};

// A 1000 x 600 window scales the 640 x 480 picture by 1.25 to 800 x 600,
// with bars of 100 pixels left and right. Every window pixel whose game
// point lies inside a square (at least one game pixel from its edge) shows
// that square's colour: the picture is in place and the tile joins (game
// columns 254 and 508, row 254) leave no seam.
TEST_F(Presentation, LetterboxedPatternWithBlackBarsAndNoSeams) {
    OpenWindow(1000, 600);
    DrawPattern();
    FlushToScreen(nullptr);
    const std::vector<WindowPixel> shown = ReadWindow();
    const int width = WindowWidth();
    ASSERT_EQ(width, 1000);
    int checked = 0;
    for (int y = 0; y < 600; y++) {
        for (int x = 0; x < 1000; x++) {
            const WindowPixel pixel = shown[size_t(y) * 1000 + size_t(x)];
            if (x < 100 || x >= 900) {
                ASSERT_EQ(pixel, (WindowPixel{0, 0, 0})) << "bar at " << x << ", " << y;
                continue;
            }
            const double gx = (x + 0.5 - 100) / 1.25, gy = (y + 0.5) / 1.25;
            const double inX = std::fmod(gx, kBlock), inY = std::fmod(gy, kBlock);
            if (inX < 1 || inX > kBlock - 1 || inY < 1 || inY > kBlock - 1) continue;
            const WindowPixel expected = Expanded(PatternPixel(int(gx), int(gy)));
            ASSERT_TRUE(Near(pixel, expected))
                << "at " << x << ", " << y << ": " << pixel << " not " << expected;
            checked++;
        }
    }
    EXPECT_GT(checked, 300000);
}

// A uniform picture shows no line anywhere, in particular where the tiles
// meet, at scales below and above 1.
TEST_F(Presentation, UniformPictureStaysUniformAcrossTileJoins) {
    for (Point size : {Point{480, 640}, Point{700, 900}}) {
        if (mainWIND)
            AdjustWindowSize(size.h, size.v);
        else
            OpenWindow(size.h, size.v);
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) BuildPixel(x, y) = 0x3DEF;  // a mid gray
        FlushToScreen(nullptr);
        const std::vector<WindowPixel> shown = ReadWindow();
        const WindowPixel gray = Expanded(0x3DEF);
        const double scale = std::min(size.h / 640.0, size.v / 480.0);
        const int left = int(std::lround((size.h - 640 * scale) / 2)),
                  top = int(std::lround((size.v - 480 * scale) / 2));
        const int right = left + int(640 * scale), bottom = top + int(480 * scale);
        for (int y = top + 2; y < bottom - 2; y++)
            for (int x = left + 2; x < right - 2; x++)
                ASSERT_TRUE(Near(shown[size_t(y) * size_t(size.h) + size_t(x)], gray))
                    << "at " << x << ", " << y << " in " << size.h << " x " << size.v;
    }
}

// Without arguments a frame is prepared in the game window for mainRECT:
// a 1280 x 480 window letterboxes 640 x 480 into its middle 640 columns.
TEST_F(Presentation, BeginDrawWithoutArgumentsMeansTheGameWindowAndItsPicture) {
    OpenWindow(1280, 480);
    glDrawVars = nullptr;
    OpenGLBeginDraw();
    ASSERT_NE(glDrawVars, nullptr);
    EXPECT_EQ(glDrawVars->window, mainWIND);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1280);
    GLdouble modelView[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    double left = modelView[12], right = modelView[0] * 640 + modelView[12];  // game x to -1..1
    EXPECT_NEAR(left, -0.5, 1e-6);
    EXPECT_NEAR(right, 0.5, 1e-6);
    OpenGLEndDraw();
}

}  // namespace

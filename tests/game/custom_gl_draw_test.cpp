#include "game/core/custom_gl_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/game_window_fixture.h"
#include "engine/app/main_prefs.h"
#include "engine/gl/gl_errors.h"
#include "engine/gl/gl_fader.h"
#include "engine/pixels/png_images.h"
#include "game/core/video_effect_shaders.h"
#include "game/herofile/hero_file.h"

namespace {
enum VideoMode : int8_t { kNoEffect = 0, kGrayscale = 1, kSepia = 2, kBlackWhite = 3 };
enum Graphics2DMode : int8_t { kSharp = 0, kBlended = 1, kSmooth = 2 };

uint8_t Expand5(int five) { return uint8_t(std::lround(five * 255.0 / 31.0)); }

WindowPixel Expanded(uint16_t pixel) {
    return {Expand5(pixel >> 10 & 31), Expand5(pixel >> 5 & 31), Expand5(pixel & 31)};
}

ShaderColor ToShader(WindowPixel p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1}; }

uint8_t ToByte(float channel) { return uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

WindowPixel FromShader(ShaderColor c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b)}; }

bool Near(WindowPixel a, WindowPixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A 5-5-5 colour for every game pixel, with every gray level and every
// level of each channel among them: a ramp across each row, a different
// mix on each row.
uint16_t ColourfulPixel(int x, int y) {
    const int level = x % 32, row = y % 8;
    const int red = row & 1 ? level : (y * 7) % 32;
    const int green = row & 2 ? level : (y * 3 + x / 32) % 32;
    const int blue = row & 4 ? level : (x / 32 * 5) % 32;
    return uint16_t(red << 10 | green << 5 | blue);
}

// The video effect's reference for the frame target's texel (x, y).
ShaderColor EffectReference(VideoMode mode, ShaderColor c, int x, int y) {
    switch (mode) {
        case kGrayscale:
            return GrayscaleReference(c);
        case kSepia:
            return SepiaReference(c);
        default:
            return BlackWhiteReference(c, (float(x) + 0.5f) / 1024, (float(y) + 0.5f) / 1024, 1024, 1024);
    }
}

// Whether the black-and-white answer for the colour could tip either way
// through the GPU's own widening of 5-bit channels: a change of every
// channel by a level and a half of 8 bits changes it.
bool NearALimit(ShaderColor c, int x, int y) {
    const float answer = EffectReference(kBlackWhite, c, x, y).r;
    for (float nudge : {-1.5f / 255, 1.5f / 255}) {
        const ShaderColor nudged{c.r + nudge, c.g + nudge, c.b + nudge, 1};
        if (EffectReference(kBlackWhite, nudged, x, y).r != answer) return true;
    }
    return false;
}

class Presentation : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        FailOnFatalErrors();
        APPL.hooks.CustomGLDraw = CustomGLDraw;
        glFADER.Reset();
    }
    void TearDown() override {
        // The window's context goes with it, and with it every name made in it.
        frameBuffer.Dispose();
        fxBuffer.Dispose();
        for (ImageGL* image : {&buildIMAGE, &frameImage, &fxImage}) image->Dispose();
        for (GLShader* shader : {&grayscaleShader, &sepiaShader, &bwShader}) shader->Dispose();
        APPL.hooks.CustomGLDraw = nullptr;
        heroFILE.videoMode = kNoEffect;
        mainPREFS.SetGraphics2DMode(kSharp);
        GameWindowTest::TearDown();
    }

    void Open(int16_t width, int16_t height) {
        OpenWindow(width, height);
        InitShaders();
    }

    template <class Pixel>
    void DrawPicture(Pixel pixel) {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) BuildPixel(x, y) = pixel(x, y);
    }

    // One frame presented as the window does it, the errors of the draw
    // hook alone checked.
    std::vector<WindowPixel> Present(int8_t scalingMode, int8_t videoMode) {
        mainPREFS.SetGraphics2DMode(scalingMode);
        heroFILE.videoMode = videoMode;
        OpenGLBeginDraw(nullptr, nullptr);
        DrainGLErrors();
        CustomGLDraw();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        OpenGLEndDraw();
        return ReadWindow();
    }
};
}  // namespace

TEST_F(Presentation, ShadersLinkWithTheirUniforms) {
    Open(640, 480);
    EXPECT_TRUE(frameBuffer.Initialized());
    EXPECT_TRUE(fxBuffer.Initialized());
    for (GLShader* shader : {&grayscaleShader, &sepiaShader, &bwShader}) EXPECT_NE(shader->program, 0u);
    for (GLint location : {grayscaleTexture, sepiaTexture, bwTexture, bwWidth, bwHeight}) EXPECT_NE(location, -1);
    EXPECT_EQ(highDefRECT, (Rect{0, 0, 768, 1024}));
}

// In a 640 x 480 window every pixel of the picture passes through the
// effect's shader once, at its own texel of the frame target: the window
// shows exactly what the reference computes for it.
TEST_F(Presentation, EachEffectMatchesItsReferenceUnscaled) {
    Open(640, 480);
    DrawPicture(ColourfulPixel);
    for (VideoMode mode : {kGrayscale, kSepia, kBlackWhite}) {
        const std::vector<WindowPixel> shown = Present(kSharp, mode);
        EXPECT_EQ(fxRect, (Rect{0, 0, 480, 640}));
        int checked = 0;
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                const ShaderColor input = ToShader(Expanded(ColourfulPixel(x, y)));
                if (mode == kBlackWhite && NearALimit(input, x, y)) continue;
                const WindowPixel expected = FromShader(EffectReference(mode, input, x, y));
                const WindowPixel pixel = shown[size_t(y) * 640 + size_t(x)];
                ASSERT_TRUE(Near(pixel, expected, mode == kBlackWhite ? 0 : 2))
                    << "mode " << int(mode) << " at " << x << ", " << y << ": " << pixel << " not " << expected;
                checked++;
            }
        }
        EXPECT_GT(checked, 300000) << "mode " << int(mode);
    }
}

// Scaled windows, below and above the render targets' size: every square of
// the picture shows in its place (neither flipped nor shifted) in the
// effect's colour.
TEST_F(Presentation, EffectsShowTheWholePictureInScaledWindows) {
    constexpr int kBlock = 40;
    auto blockColour = [](int x, int y) {
        const int bx = x / kBlock, by = y / kBlock;
        return uint16_t(((bx * 5) % 32) << 10 | ((by * 3 + 4) % 32) << 5 | ((bx + by * 7) % 32));
    };
    const struct {
        int16_t width, height;
        Rect fx;
    } windows[] = {{800, 600, {0, 0, 600, 800}}, {1280, 960, {0, 0, 768, 1024}}};
    for (const auto& window : windows) {
        if (mainWIND)
            AdjustWindowSize(window.width, window.height);
        else
            Open(window.width, window.height);
        DrawPicture(blockColour);
        for (VideoMode mode : {kGrayscale, kSepia}) {
            const std::vector<WindowPixel> shown = Present(kSmooth, mode);
            EXPECT_EQ(fxRect, window.fx);
            const double scale = double(window.width) / 640;
            for (int by = 0; by < 12; by++) {
                for (int bx = 0; bx < 16; bx++) {
                    const int gx = bx * kBlock + kBlock / 2, gy = by * kBlock + kBlock / 2;
                    const int wx = int(gx * scale), wy = int(gy * scale);
                    const ShaderColor input = ToShader(Expanded(blockColour(gx, gy)));
                    const WindowPixel expected = FromShader(EffectReference(mode, input, 0, 0));
                    const WindowPixel pixel = shown[size_t(wy) * size_t(window.width) + size_t(wx)];
                    ASSERT_TRUE(Near(pixel, expected, 3)) << window.width << " wide, mode " << int(mode) << ", block "
                                                          << bx << ", " << by << ": " << pixel << " not " << expected;
                }
            }
        }
    }
}

// Pixels alternating black and white, shown twice their size: sharp keeps
// them pure, smooth mixes neighbours, blended is the mean of the two; in an
// unscaled window blended is simply sharp. A scaling mode outside 0-2
// shows a black window.
TEST_F(Presentation, ScalingModes) {
    auto checker = [](int x, int y) { return uint16_t((x + y) % 2 ? 0x7FFF : 0); };
    Open(1280, 960);
    DrawPicture(checker);
    const std::vector<WindowPixel> sharp = Present(kSharp, kNoEffect);
    const std::vector<WindowPixel> smooth = Present(kSmooth, kNoEffect);
    const std::vector<WindowPixel> blended = Present(kBlended, kNoEffect);
    int mixed = 0;
    for (int y = 2; y < 958; y++) {
        for (int x = 2; x < 1278; x++) {
            const size_t i = size_t(y) * 1280 + size_t(x);
            const uint8_t expected = checker(x / 2, y / 2) ? 255 : 0;
            ASSERT_EQ(sharp[i], (WindowPixel{expected, expected, expected})) << "sharp at " << x << ", " << y;
            if (smooth[i].r != 0 && smooth[i].r != 255) mixed++;
            const int mean = (sharp[i].r + smooth[i].r) / 2;
            ASSERT_NEAR(blended[i].r, mean, 2) << "blended at " << x << ", " << y;
        }
    }
    EXPECT_GT(mixed, 1000000);

    AdjustWindowSize(640, 480);
    EXPECT_EQ(Present(kBlended, kNoEffect), Present(kSharp, kNoEffect));
    for (int8_t mode : {int8_t(-1), int8_t(3)})
        for (VideoMode effect : {kNoEffect, kGrayscale})
            for (const WindowPixel& pixel : Present(mode, effect))
                ASSERT_EQ(pixel, (WindowPixel{0, 0, 0})) << "scaling mode " << int(mode) << ", effect " << int(effect);
}

// Not a check of the pictures but their record: a screenshot of each scaling
// mode, and of each effect, in the build folder for a person to look at.
TEST_F(Presentation, SavesAScreenshotOfEachModeAndEffect) {
    Open(960, 720);
    DrawPicture([](int x, int y) {
        const int dx = x - 480, dy = y - 240;
        if (dx * dx + dy * dy < 120 * 120 && dx * dx + dy * dy > 100 * 100) return uint16_t(0x7FFF);
        if (y < 160) return uint16_t((x * 32 / 640) << 10 | (y * 32 / 160) << 5 | (31 - x * 32 / 640));
        if (y < 200) return uint16_t(0x421 * (x * 32 / 640));
        if (y > 400) return uint16_t((x / 4 + y / 4) % 2 ? 0x7FE0 : 0x001F);
        return uint16_t((x + y) % 16 < 2 ? 0x7C00 : 0x03E0 * ((x / 40) % 2));
    });
    const struct {
        const char* name;
        int8_t scaling, effect;
    } shots[] = {{"sharp", kSharp, kNoEffect},          {"blended", kBlended, kNoEffect},
                 {"smooth", kSmooth, kNoEffect},        {"grayscale", kSmooth, kGrayscale},
                 {"sepia", kSmooth, kSepia},            {"black-and-white", kSharp, kBlackWhite}};
    for (const auto& shot : shots) {
        const std::vector<WindowPixel> shown = Present(shot.scaling, shot.effect);
        const ShownFrame& frame = PlatformLastShownFrame();
        std::vector<uint8_t> rgba;
        for (const WindowPixel& p : shown) rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
        const std::string path = std::string(DTV_SAMPLE_DATA_DIR) + "/screenshot-" + shot.name + ".png";
        EXPECT_EQ(SavePNG(path.c_str(), rgba.data(), frame.width, frame.height, 0, nullptr, 0), 1) << path;
    }
}

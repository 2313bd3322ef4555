// The game's drawing of its picture into the real game window: every 2D
// scaling mode and video effect against references of their own. The tests
// open and dispose of the game window themselves (the display's fixture),
// so they run with the display's tests, where no program brought up by
// another test holds the window and its build pixel map.
#include "game/core/custom_gl_draw.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game_window_fixture.h"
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

class GamePresentation : public GameWindowTest {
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
        blendedSCALING.Dispose();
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

TEST_F(GamePresentation, ShadersLinkWithTheirUniforms) {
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
TEST_F(GamePresentation, EachEffectMatchesItsReferenceUnscaled) {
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
TEST_F(GamePresentation, EffectsShowTheWholePictureInScaledWindows) {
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
TEST_F(GamePresentation, ScalingModes) {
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
TEST_F(GamePresentation, SavesAScreenshotOfEachModeAndEffect) {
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
        const std::string path = BuildFolder() + "/screenshot-" + shot.name + ".png";
        EXPECT_EQ(SavePNG(path.c_str(), rgba.data(), frame.width, frame.height, 0, nullptr, 0), 1) << path;
    }
}

namespace {
// 5-5-5 noise: every pixel unlike its neighbours, so that each filter mixes
// colours of all kinds.
uint16_t NoisePixel(int x, int y) {
    uint32_t h = uint32_t(y * 640 + x) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return uint16_t(h & 0x7FFF);
}

// FNV-1a over the window's bytes.
uint64_t HashOf(const std::vector<WindowPixel>& pixels) {
    uint64_t hash = 14695981039346656037ull;
    for (const WindowPixel& p : pixels)
        for (uint8_t byte : {p.r, p.g, p.b}) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

struct PresentedFrame {
    int16_t width, height;
    int8_t scaling, effect;
    uint64_t hash;
};

// What each scaling mode and effect presented of the noise picture when
// these hashes were recorded, unscaled, at 1024 x 768 and above the frame
// target's size. A change of the presentation's code must leave each one.
const PresentedFrame kPresentedFrames[] = {
    {640, 480, kSharp, kNoEffect, 0x9d1b294e56d42258ull},
    {640, 480, kBlended, kNoEffect, 0x9d1b294e56d42258ull},
    {640, 480, kSmooth, kNoEffect, 0x9d1b294e56d42258ull},
    {640, 480, kSharp, kGrayscale, 0xdd2b7e72f5980dcbull},
    {640, 480, kBlended, kSepia, 0x42eeffc70855ebcdull},
    {640, 480, kSmooth, kBlackWhite, 0xb17bfa9ffb9febd5ull},
    {1024, 768, kSharp, kNoEffect, 0x186f57ee6369e465ull},
    {1024, 768, kBlended, kNoEffect, 0xc968e2fc385b2e0dull},
    {1024, 768, kSmooth, kNoEffect, 0x813d408fe985800eull},
    {1024, 768, kSharp, kGrayscale, 0x584bd39ea06f5503ull},
    {1024, 768, kBlended, kGrayscale, 0x8ad4c277b15772c5ull},
    {1024, 768, kSmooth, kGrayscale, 0xb6b5efb736917feull},
    {1024, 768, kSharp, kSepia, 0x40f83b50bf862605ull},
    {1024, 768, kBlended, kSepia, 0xcaa023bc33b5603aull},
    {1024, 768, kSmooth, kSepia, 0xc03616b5aeaffc57ull},
    {1024, 768, kSharp, kBlackWhite, 0x768d4c479d6e8360ull},
    {1024, 768, kBlended, kBlackWhite, 0x6488e150894548d5ull},
    {1024, 768, kSmooth, kBlackWhite, 0x7c748a3a2f21b76dull},
    {1280, 960, kSharp, kNoEffect, 0x141b5a881b95e651ull},
    {1280, 960, kBlended, kNoEffect, 0xf33826a983799a93ull},
    {1280, 960, kSmooth, kNoEffect, 0x6f657b6ec52661adull},
    {1280, 960, kBlended, kGrayscale, 0x72ab51ff59a0e8a0ull},
    {1280, 960, kBlended, kSepia, 0x399b6dc289484b74ull},
    {1280, 960, kBlended, kBlackWhite, 0x8509c938feb15c0full},
};
}  // namespace

TEST_F(GamePresentation, EveryModeAndEffectPresentsTheRecordedPicture) {
    for (const PresentedFrame& frame : kPresentedFrames) {
        if (mainWIND)
            AdjustWindowSize(frame.width, frame.height);
        else
            Open(frame.width, frame.height);
        DrawPicture(NoisePixel);
        const uint64_t hash = HashOf(Present(frame.scaling, frame.effect));
        EXPECT_EQ(hash, frame.hash) << frame.width << " x " << frame.height << ", scaling " << int(frame.scaling)
                                    << ", effect " << int(frame.effect) << ": 0x" << std::hex << hash;
    }
}

// Blended in one pass shows, pixel for pixel, what the two passes it stands
// for show, at sizes below, at and above the frame target's, and under an
// effect.
TEST_F(GamePresentation, BlendedInOnePassShowsWhatTheTwoPassesShow) {
    const struct {
        int16_t width, height;
        VideoMode effect;
    } cases[] = {{800, 600, kNoEffect}, {1024, 768, kNoEffect}, {1280, 960, kNoEffect}, {1024, 768, kSepia}};
    for (const auto& c : cases) {
        if (mainWIND)
            AdjustWindowSize(c.width, c.height);
        else
            Open(c.width, c.height);
        ASSERT_TRUE(blendedSCALING.Available());
        DrawPicture(NoisePixel);
        const std::vector<WindowPixel> onePass = Present(kBlended, c.effect);
        blendedSCALING.Dispose();
        const std::vector<WindowPixel> twoPasses = Present(kBlended, c.effect);
        blendedSCALING.Init();
        int differing = 0, most = 0;
        for (size_t i = 0; i < onePass.size(); i++) {
            const int difference = std::max({std::abs(onePass[i].r - twoPasses[i].r),
                                             std::abs(onePass[i].g - twoPasses[i].g),
                                             std::abs(onePass[i].b - twoPasses[i].b)});
            differing += difference != 0;
            most = std::max(most, difference);
        }
        EXPECT_EQ(differing, 0) << c.width << " x " << c.height << ", effect " << int(c.effect)
                                << ": most by " << most;
    }
}

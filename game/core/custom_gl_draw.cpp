#include "game/core/custom_gl_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/main_prefs.h"
#include "engine/core/errors.h"
#include "engine/display/gl_presentation.h"
#include "engine/gl/gl_clip.h"
#include "engine/gl/gl_fader.h"
#include "engine/gl/gl_uncovered.h"
#include "engine/gui/cursor_gl.h"
#include "engine/gui/overlay_screens.h"
#include "engine/pixels/main_window.h"
#include "platform/toolkit/rects.h"
#include "game/core/globals.h"
#include "game/core/video_effect_shaders.h"
#include "game/herofile/hero_file.h"
#include "game/screens/end_credits.h"
#include "game/screens/main_screen.h"
#include "game/screens/title_story.h"

ImageGL buildIMAGE;
GLFrameBuffer frameBuffer, fxBuffer;
ImageGL frameImage, fxImage;
GLShader grayscaleShader, sepiaShader, bwShader;
BlendedScaling blendedSCALING;
GLint grayscaleTexture = -1, sepiaTexture = -1, bwTexture = -1, bwWidth = -1, bwHeight = -1;
Rect highDefRECT;
Rect fxRect;

namespace {
constexpr int16_t kTargetWidth = 1024;
constexpr int16_t kTargetHeight = 768;

// The engine preference "Graphics 2D Mode".
enum ScalingMode : int8_t { kSharp = 0, kBlended = 1, kSmooth = 2 };

struct VideoEffect {
    GLShader* shader;
    const char* source;
    GLint* texture;  // the shader's "texture" sampler
};
// By the hero's video mode less one: grayscale, sepia, black and white.
const VideoEffect kVideoEffects[3] = {{&grayscaleShader, kGrayscaleShaderSource, &grayscaleTexture},
                                      {&sepiaShader, kSepiaShaderSource, &sepiaTexture},
                                      {&bwShader, kBlackWhiteShaderSource, &bwTexture}};

// This frame's effect and the target the picture is drawn into.
const VideoEffect* frameEffect;
GLFrameBuffer* pictureTarget;

int16_t WidthOf(const Rect& r) { return int16_t(r.right - r.left); }
int16_t HeightOf(const Rect& r) { return int16_t(r.bottom - r.top); }

// D: where the window shows the 640 x 480 picture, in window pixels.
Rect PictureRect() { return glDrawVars ? glDrawVars->pictureRect : mainRECT; }
bool PictureScaled() { return !(PictureRect() == mainRECT); }

// The effect the hero chose, when its shader works and the frame target exists.
const VideoEffect* ChosenEffect() {
    const int8_t mode = heroFILE.videoMode;
    if (!frameBuffer.Initialized() || mode < 1 || mode > 3) return nullptr;
    const VideoEffect* effect = &kVideoEffects[mode - 1];
    return effect->shader->program ? effect : nullptr;
}

void ClearWindowToBlack() {
    glClearColor(0, 0, 0, 0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

// Drawing in a render target's pixels. Row 0 is the texture's first row,
// which the window shows at the top, so the target is drawn upside down
// compared with the window.
void LoadTargetTransform(const GLFrameBuffer& target) {
    glViewport(0, 0, GLsizei(target.Width()), GLsizei(target.Height()));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-1, -1, 0);
    glScalef(2.0f / float(target.Width()), 2.0f / float(target.Height()), 1);
}

// Drawing in window pixels, origin top left, y down.
void LoadWindowTransform() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-1, 1, 0);
    glScalef(2.0f / float(viewport[2]), -2.0f / float(viewport[3]), 1);
}

// Draws the part `region` of the image's texture into `dest`, opaque.
void DrawRegion(ImageGL& image, const Rect& region, const Rect& dest, uint8_t smooth) {
    image.alpha = 1.0f;
    image.Smoothing(smooth);
    image.SetTextureRect(region);
    image.Draw(dest);
}

// Where the frame target's fxRect shows in the window: at its own size from
// D's corner, or, when D is larger than the target both ways, scaled
// uniformly to fit D and centred in it.
Rect ShownRect() {
    const Rect d = PictureRect();
    if (WidthOf(d) <= kTargetWidth || HeightOf(d) <= kTargetHeight)
        return Rect{d.top, d.left, int16_t(d.top + HeightOf(fxRect)), int16_t(d.left + WidthOf(fxRect))};
    const float scale = std::min(float(WidthOf(d)) / kTargetWidth, float(HeightOf(d)) / kTargetHeight);
    const int16_t width = int16_t(std::lround(kTargetWidth * scale));
    const int16_t height = int16_t(std::lround(kTargetHeight * scale));
    const int16_t left = int16_t(d.left + (WidthOf(d) - width) / 2);
    const int16_t top = int16_t(d.top + (HeightOf(d) - height) / 2);
    return Rect{top, left, int16_t(top + height), int16_t(left + width)};
}

// The build picture by the scaling mode; any other mode draws none.
void DrawBuildImage(int8_t scalingMode) {
    buildIMAGE.alpha = 1.0f;
    switch (scalingMode) {
        case kSharp:
            buildIMAGE.Smoothing(0);
            buildIMAGE.Draw(mainRECT);
            break;
        case kBlended:
            // Half sharp, half smooth; unscaled, both would be the same.
            // One pass where the GL can, else sharp and then smooth at
            // half alpha over it.
            if (PictureScaled() && blendedSCALING.Draw(buildIMAGE, mainRECT)) break;
            buildIMAGE.Smoothing(0);
            buildIMAGE.Draw(mainRECT);
            if (PictureScaled()) {
                buildIMAGE.Smoothing(1);
                buildIMAGE.alpha = 0.5f;
                buildIMAGE.Draw(mainRECT);
            }
            break;
        case kSmooth:
            buildIMAGE.Smoothing(1);
            buildIMAGE.Draw(mainRECT);
            break;
        default:
            break;
    }
}

// What lies over the picture: the main screen's controls, the overlays, the
// story and credits images, the corner window button, the cursor and the
// fade.
void DrawInterface() {
    DrawMainInterface();
    DrawScreens();
    DrawTitleStory();
    DrawCredits();
    windowBUTTON.Draw();
    mainCURS.Draw();
    FadeGL(&mainRECT);
}
}  // namespace

void InitShaders() {
    highDefRECT = Rect{0, 0, kTargetHeight, kTargetWidth};
    frameImage.premultiplied = 0;
    fxImage.premultiplied = 0;
    const GLenum frameResult = frameBuffer.Init(&frameImage, kTargetWidth, kTargetHeight, 1);
    const GLenum fxResult = fxBuffer.Init(&fxImage, kTargetWidth, kTargetHeight, 1);
    if (frameResult != GL_NO_ERROR || fxResult != GL_NO_ERROR) {
        ErrorDialog("Couldn't allocate render buffer", "InitShaders()", 0, 1);
        return;
    }
    blendedSCALING.Init();
    for (const VideoEffect& effect : kVideoEffects)
        if (effect.shader->Compile(effect.source) == GL_NO_ERROR) effect.shader->Link();
    for (const VideoEffect& effect : kVideoEffects) {
        if (!effect.shader->Enable()) continue;
        *effect.texture = effect.shader->FindVariable("texture");
        if (effect.shader == &bwShader) {
            bwWidth = bwShader.FindVariable("width");
            bwHeight = bwShader.FindVariable("height");
        }
        effect.shader->Disable();
    }
}

void CustomGLDraw() {
    buildIMAGE.Update(buildPMAP, mainRECT, nullptr, 0);
    buildIMAGE.SetTextureRect(mainRECT);
    frameEffect = ChosenEffect();
    if (frameEffect)
        EnableFXShaders();
    else
        ClearWindowToBlack();
    // Drawn straight into the window, the picture is left out where the
    // interface over it paints every pixel anyway.
    const std::vector<WindowBox> covers = frameEffect ? std::vector<WindowBox>{} : MainInterfaceCovers();
    DrawUncovered(covers, [] { DrawBuildImage(mainPREFS.Graphics2DMode()); });
    DrawInterface();
    if (frameEffect) DisableFXShaders();
}

void AppendPictureBeneath(std::vector<uint32_t>& beneath, const Rect& r) {
    beneath.insert(beneath.end(), {uint32_t(mainPREFS.Graphics2DMode()), uint32_t(heroFILE.videoMode),
                                   uint32_t(blendedSCALING.Available())});
    if (!buildPMAP || !*buildPMAP || !(*buildPMAP)->baseAddr) return;
    const PixMap& map = **buildPMAP;
    Rect read = r, inside{};
    InsetRect(&read, -2, -2);
    SectRect(&read, &map.bounds, &inside);
    const size_t pixelBytes = size_t(map.pixelSize) / 8;
    const size_t rowBytes = size_t(std::max(0, inside.right - inside.left)) * pixelBytes;
    const size_t words = (rowBytes + 3) / 4;
    for (int32_t v = inside.top; v < inside.bottom; v++) {
        const auto* row = static_cast<const uint8_t*>(map.baseAddr) + size_t(v - map.bounds.top) * PixMapStride(&map) +
                          size_t(inside.left - map.bounds.left) * pixelBytes;
        const size_t at = beneath.size();
        beneath.resize(at + words, 0);
        std::memcpy(beneath.data() + at, row, rowBytes);
    }
}

void EnableFXShaders() {
    const Rect d = PictureRect();
    fxRect = highDefRECT;
    if (WidthOf(d) < kTargetWidth || HeightOf(d) < kTargetHeight) fxRect = Rect{0, 0, HeightOf(d), WidthOf(d)};
    glDisable(GL_SCISSOR_TEST);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glPushAttrib(GL_VIEWPORT_BIT);
    pictureTarget = PictureScaled() ? &fxBuffer : &frameBuffer;
    pictureTarget->Enable();
    LoadTargetTransform(*pictureTarget);
    // A scaling mode that draws no picture leaves black, not the last frame.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The game's 640 x 480 coordinates over fxRect.
    glTranslatef(fxRect.left, fxRect.top, 0);
    glScalef(float(WidthOf(fxRect)) / float(WidthOf(mainRECT)), float(HeightOf(fxRect)) / float(HeightOf(mainRECT)),
             1);
}

void DisableFXShaders() {
    if (!frameEffect || !pictureTarget) return;
    GLShader& shader = *frameEffect->shader;
    const bool scaled = pictureTarget == &fxBuffer;
    pictureTarget->Disable();
    glPopAttrib();
    shader.Enable();
    if (*frameEffect->texture != -1) glUniform1iARB(*frameEffect->texture, 0);
    if (&shader == &bwShader) {
        if (bwWidth != -1) glUniform1fARB(bwWidth, float(frameImage.texWidth));
        if (bwHeight != -1) glUniform1fARB(bwHeight, float(frameImage.texHeight));
    }
    if (scaled) {
        // The effect applied at the target's resolution, texel for texel.
        frameBuffer.Enable();
        glPushAttrib(GL_VIEWPORT_BIT);
        LoadTargetTransform(frameBuffer);
        DrawRegion(fxImage, fxRect, fxRect, 0);
        glPopAttrib();
        frameBuffer.Disable();
        shader.Disable();
    }
    ClearWindowToBlack();
    LoadWindowTransform();
    const Rect shown = ShownRect();
    ClipRectGL(&shown);
    DrawRegion(frameImage, fxRect, shown, scaled);
    if (!scaled) shader.Disable();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    pictureTarget = nullptr;
}

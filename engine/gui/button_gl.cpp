/*
 * Draws a push button from a shared skin and a title picture prepared beforehand. Render writes
 * the text into the image buffer of mainGUI and updates titleImage from it, so it has to run after
 * a title change; Draw then paints shadow, face and title in that order, back to front. Without a
 * loaded skin the title is still drawn.
 */
#include "engine/gui/button_gl.h"

#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"
#include "engine/gui/three_piece_skin.h"

namespace {

constexpr float kShadowAlpha = 0.15f;
constexpr int16_t kShadowOffset = 3;
constexpr float kPressedBrightness = 0.75f;
constexpr float kDisabledAlpha = 0.25f;

bool SkinLoaded(const ImageGL* images) {
    return images && images[0].HasTexture() && images[1].HasTexture() && images[2].HasTexture();
}

}  // namespace

// Both pointers lead into mainGUI and are not owned by the button.
ButtonGL::ButtonGL() : images(mainGUI.buttonImages), sound(&mainGUI.buttonSound) { type = kControlButton; }

void ButtonGL::PlaySound() { PlayControlSound(sound, CentreOf(rect)); }

void ButtonGL::Render() { RenderButtonTitle(&titleImage, title.c_str()); }

void ButtonGL::Draw() {
    if (!visible) return;
    int8_t faceOffset = 0;
    if (SkinLoaded(images)) {
        const SkinLayout layout{mainGUI.scale, 0.0f, false};
        if (enabled) {
            // The pictures are shared, so their brightness and alpha are set before each drawing.
            // A disabled button casts no shadow.
            SetSkinLook(images, 0.0f, kShadowAlpha);
            DrawThreePieceSkin(images, rect, layout, kShadowOffset);
        }
        const bool pressed = hilite != 0;
        SetSkinLook(images, pressed ? kPressedBrightness : 1.0f, enabled ? 1.0f : kDisabledAlpha);
        faceOffset = pressed ? 1 : 0;
        DrawThreePieceSkin(images, rect, layout, faceOffset);
    }
    DrawTitle(faceOffset);
}

void ButtonGL::DrawTitle(int8_t offset) {
    titleImage.alpha = enabled ? 1.0f : kDisabledAlpha;
    // The disabled fade above goes to titleImage; an icon keeps its own alpha.
    ImageGL& image = iconImage ? *iconImage : titleImage;
    const float s = mainGUI.scale;
    const int16_t w = int16_t(s * float(image.Width()));
    const int16_t h = int16_t(s * float(image.Height()));
    Rect r;
    // Centred with whole-number halves: a rect from 100 to 200 and a width of 41 give 100 + 50 -
    // 20 = 130.
    r.left = int16_t(rect.left + (rect.right - rect.left) / 2 - w / 2);
    r.right = int16_t(r.left + w);
    r.top = int16_t(rect.top + (rect.bottom - rect.top) / 2 - h / 2);
    r.bottom = int16_t(r.top + h);
    const int16_t dh = int16_t(int16_t(mainGUI.buttonTitleOffset.h) + offset);
    const int16_t dv = int16_t(int16_t(mainGUI.buttonTitleOffset.v) + offset);
    r = Rect{int16_t(r.top + dv), int16_t(r.left + dh), int16_t(r.bottom + dv), int16_t(r.right + dh)};
    image.Draw(r);
}

Rect RenderButtonTitle(ImageGL* image, const char* text) {
    // The margin unit: size 20 gives 2 (2.5 cut off), so the picture is 6 wider than the text,
    // with 2 of that left of the pen before the configured offset.
    const int16_t m = int16_t(mainGUI.buttonTextSize / 8.0f);
    ImageBuffer* buffer = mainGUI.imageBuff;
    if (!buffer) return Rect{0, 0, 0, 0};
    Rect r{0, 0, 0, 0};
    r.right = int16_t(DrawTextWidth(text, mainGUI.buttonFont, mainGUI.buttonTextSize) + 3 * m);
    r.bottom = int16_t(mainGUI.buttonTextSize * mainGUI.buttonTextScale.v);
    buffer->Clear();
    buffer->color.Reset();
    buffer->color.SetBright(0.0f);
    const float penX = float(r.left + m) + mainGUI.buttonTextOffset.h;
    const float baseline = float(r.top + (r.bottom - r.top) / 2 + 3 * m) + mainGUI.buttonTextOffset.v;
    DrawText(buffer, text, mainGUI.buttonFont, mainGUI.buttonTextSize, penX, baseline, kAlignLeft);
    image->Update(*buffer, r);
    image->hasAlpha = 1;
    return r;
}

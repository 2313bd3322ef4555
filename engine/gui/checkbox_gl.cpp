/*
 * Draws a box picture chosen by value, with a title and its shadow to the right, for check boxes
 * and radio buttons alike. Render makes the title picture through the image buffer of mainGUI and
 * then fits the rect to it, so it must run after a title change; Draw uses the finished picture.
 */
#include "engine/gui/checkbox_gl.h"

#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"

namespace {

constexpr float kShadowAlpha = 0.15f;
constexpr int16_t kShadowOffset = 2;
constexpr float kPressedBrightness = 0.75f;
constexpr float kTitleGap = 4.0f;      // between the box and the title
constexpr float kResizeMargin = 8.0f;  // box + title + this

Rect Shifted(Rect r, int16_t d) {
    return Rect{int16_t(r.top + d), int16_t(r.left + d), int16_t(r.bottom + d), int16_t(r.right + d)};
}

}  // namespace

CheckboxGL::CheckboxGL() : images(mainGUI.checkboxImages) { type = kControlCheckbox; }

// The base constructor has already chosen the check-box type and pictures; both are replaced here.
RadioGL::RadioGL() {
    type = kControlRadio;
    images = mainGUI.radioImages;
}

void CheckboxGL::PlaySound() { PlayControlSound(&mainGUI.checkboxSound, CentreOf(rect)); }

void CheckboxGL::AutoResize() {
    const float s = mainGUI.scale;
    // With scale 1, a box 16 wide and a title 80 wide, the width is 16 + 80 + 8 = 104.
    rect.right = int16_t(
        rect.left + int16_t(float(images[0].Width()) * s + float(titleImage.Width()) * s + kResizeMargin));
}

void CheckboxGL::Render() {
    // Must come first: AutoResize measures the title picture.
    RenderCheckboxTitle(this);
    AutoResize();
}

void CheckboxGL::Draw() {
    if (!visible) return;
    const float s = mainGUI.scale;
    // The size is taken from the off picture for both states, so toggling doesn't change the box.
    const Rect box{rect.top, rect.left, int16_t(rect.top + int16_t(s * float(images[0].Height()))),
                   int16_t(rect.left + int16_t(s * float(images[0].Width())))};
    ImageGL& image = value > 0 ? images[1] : images[0];
    image.SetBright(hilite ? kPressedBrightness : 1.0f);
    image.Draw(box);
    DrawTitle();
}

void CheckboxGL::DrawTitle() {
    const float s = mainGUI.scale;
    Rect r;
    r.left = int16_t(float(rect.left) + (kTitleGap + s * float(images[0].Width())));
    r.right = int16_t(r.left + int16_t(s * float(titleImage.Width())));
    const int16_t h = int16_t(s * float(titleImage.Height()));
    r.top = int16_t(rect.top + (rect.bottom - rect.top) / 2 - h / 2);
    r.bottom = int16_t(r.top + h);

    // One picture is drawn twice, first as a black, faint shadow, so brightness and alpha must be
    // set again before the title itself.
    titleImage.SetBright(0.0f);
    titleImage.alpha = kShadowAlpha;
    titleImage.Draw(Shifted(r, kShadowOffset));
    titleImage.SetBright(hilite ? kPressedBrightness : 1.0f);
    titleImage.alpha = 1.0f;
    // While pressed the title moves 1 pixel toward its shadow, which stays 2 pixels off.
    titleImage.Draw(hilite ? Shifted(r, 1) : r);
}

void RenderCheckboxTitle(ControlGL* control) {
    const int16_t m = int16_t(mainGUI.checkboxTextSize / 8.0f);
    ImageBuffer* buffer = mainGUI.imageBuff;
    // The old title picture stays, and Render still sizes the rect by it.
    if (!buffer) return;
    const char* text = control->title.c_str();
    Rect r{0, 0, 0, 0};
    r.bottom = int16_t(mainGUI.buttonTextSize * mainGUI.buttonTextScale.v);
    r.right = int16_t(DrawTextWidth(text, mainGUI.checkboxFont, mainGUI.checkboxTextSize) + 3 * m);
    buffer->Clear();
    buffer->color.Reset();
    buffer->color.SetBright(0.0f);
    const float penX = float(r.left) + mainGUI.checkboxTextOffset.h + float(m);
    const float baseline =
        float(r.top + (r.bottom - r.top) / 2) + mainGUI.checkboxTextOffset.v + float(4 * m);
    DrawText(buffer, text, mainGUI.checkboxFont, mainGUI.checkboxTextSize, penX, baseline, kAlignLeft);
    control->titleImage.Update(*buffer, r);
    control->titleImage.hasAlpha = 1;
}

#include "game/screens/game_buttons.h"

#include "platform/toolkit/rects.h"

namespace {

constexpr float kDisabledAlpha = 0.25f;
// The handbook disables a book button while the pointer is away from it.
// Faded to a quarter, its word would no longer read on the pale page: it
// is drawn at 0.7 of its alpha instead.
constexpr float kBookButtonAwayAlpha = 0.7f;

uint8_t HighlightCounter(const ControlGL& button) { return uint8_t(button.pressOffset); }

}  // namespace

void FlatButton::Draw() {
    Rect r = rect;
    const float alpha = titleImage.alpha;
    if (!visible) return;
    const uint8_t n = HighlightCounter(*this);
    if (hilite || n > 0) {
        const int16_t lift = int16_t(float(n) * 0.25f);
        OffsetRect(&r, lift, lift);
        titleImage.SetBright(1.0f + float(n) / 10.0f);
    } else {
        titleImage.SetBright(1.0f);
    }
    if (!enabled) titleImage.alpha *= kDisabledAlpha;
    titleImage.DrawBright(r);
    titleImage.alpha = alpha;
}

void FlatButton::Animate() {
    const uint8_t n = HighlightCounter(*this);
    if (n) pressOffset = int8_t(n - 1);
}

void BookButton::Draw() {
    const Rect r = rect;
    const float alpha = titleImage.alpha;
    if (!visible || RectIsEmpty(r)) return;
    const uint8_t n = HighlightCounter(*this);
    titleImage.SetBright(hilite || n > 0 ? 1.0f - float(n) / 20.0f : 1.0f);
    if (!enabled) titleImage.alpha *= kBookButtonAwayAlpha;
    titleImage.Draw(r);
    titleImage.alpha = alpha;
}

void DrawWithShadow(ImageGL* image, const Rect* rect, int8_t dh, int8_t dv, float shadowAlpha) {
    image->SetBright(0.0f);
    image->alpha = shadowAlpha;
    Rect shadow = *rect;
    OffsetRect(&shadow, dh, dv);
    image->Draw(shadow);
    image->SetBright(1.0f);
    image->alpha = 1.0f;
    image->Draw(*rect);
}

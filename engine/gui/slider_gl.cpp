/*
 * Draws a track with a thumb and turns presses and drags into a value. HandleInput gets the new
 * value from ValueAt but does not move the thumb; DrawTrack calls UpdateThumb before it draws.
 * UpdateThumb and ValueAt map between value and hotRect in opposite directions, so a change to one
 * needs the matching change in the other. The pictures come from mainGUI and are shared, which is
 * why brightness and alpha are set again before each draw.
 */
#include "engine/gui/slider_gl.h"

#include "engine/gui/gui_vars.h"
#include "engine/gui/three_piece_skin.h"

namespace {

constexpr float kShadowAlpha = 0.15f;
constexpr int16_t kShadowOffset = 2;
constexpr float kPressedBrightness = 0.75f;
constexpr float kDisabledAlpha = 0.33f;
// Each track piece is this much narrower than its scaled picture.
constexpr float kTrackShrink = 2.0f;

// The press tracking of the slider kind (see control_gl.h).
PressOrigin origin;

}  // namespace

SliderGL::SliderGL()
    : trackImages(mainGUI.sliderImages), thumbImage(&mainGUI.thumbImage), sound(&mainGUI.sliderSound) {
    type = kControlSlider;
}

void SliderGL::SetVertical(uint8_t flag) {
    vertical = flag;
    trackImages = flag ? mainGUI.sliderVerticalImages : mainGUI.sliderImages;
}

void SliderGL::AdjustValue(int16_t delta) {
    // Summed in 32 bits, because 32767 + 1 would wrap to a negative number in 16 bits before the
    // clamp could catch it.
    int32_t v = int32_t(value) + delta;
    if (v < minValue) v = minValue;
    if (v > maxValue) v = maxValue;
    value = int16_t(v);
    // A held press request takes its point from thumbRect, so a thumb left at the old place would
    // make HandleInput pull the value back.
    UpdateThumb();
}

void SliderGL::UpdateThumb() {
    const float s = mainGUI.scale;
    const int16_t w = int16_t(s * float(thumbImage->Width()));
    const int16_t h = int16_t(s * float(thumbImage->Height()));
    const int32_t range = int32_t(maxValue) - minValue;
    const int32_t offset = int32_t(value) - minValue;
    // An empty range or travel puts the thumb at the start of the travel.
    if (vertical) {
        const int32_t travel = hotRect.bottom - hotRect.top;
        // The offset is taken from the bottom edge, so larger values lie higher up.
        const int32_t d = range == 0 ? 0 : offset * travel / range;
        thumbRect.left = int16_t(hotRect.left + (hotRect.right - hotRect.left) / 2 - w / 2);
        thumbRect.top = int16_t(hotRect.bottom - d - h / 2);
    } else {
        const int32_t travel = hotRect.right - hotRect.left;
        // With hotRect from 100 to 300, a range of 0 to 10 and value 5, d is 5 * 200 / 10 = 100; a
        // thumb 20 wide then starts at 190 and is centred on 200.
        const int32_t d = range == 0 ? 0 : offset * travel / range;
        thumbRect.left = int16_t(hotRect.left + d - w / 2);
        thumbRect.top = int16_t(hotRect.top + (hotRect.bottom - hotRect.top) / 2 - h / 2);
    }
    thumbRect.right = int16_t(thumbRect.left + w);
    thumbRect.bottom = int16_t(thumbRect.top + h);
}

void SliderGL::DrawTrack(bool asVertical) {
    const float alpha = enabled ? 1.0f : kDisabledAlpha;
    SetSkinLook(trackImages, 1.0f, alpha);
    if (!asVertical)
        for (int i = 0; i < 3; i++) trackImages[i].rotation = 0.0f;
    DrawThreePieceSkin(trackImages, rect, SkinLayout{mainGUI.scale, kTrackShrink, asVertical}, 0);
    // Must come before UpdateThumb, which would otherwise place the thumb along an empty travel.
    if (RectIsEmpty(hotRect)) hotRect = rect;
    UpdateThumb();
    // The shadow is the thumb picture itself, drawn black and faint before the thumb, so look and
    // alpha have to be set anew afterwards.
    if (enabled) {
        thumbImage->SetBright(0.0f);
        thumbImage->alpha = kShadowAlpha;
        thumbImage->Draw(Rect{int16_t(thumbRect.top + kShadowOffset), int16_t(thumbRect.left + kShadowOffset),
                              int16_t(thumbRect.bottom + kShadowOffset),
                              int16_t(thumbRect.right + kShadowOffset)});
    }
    thumbImage->SetBright(hilite ? kPressedBrightness : 1.0f);
    thumbImage->alpha = alpha;
    thumbImage->Draw(thumbRect);
}

void SliderGL::Draw() {
    if (vertical)
        Draw_Vertical();
    else
        DrawTrack(false);
}

void SliderGL::Draw_Vertical() { DrawTrack(true); }

int16_t SliderGL::ValueAt(Point where) const {
    const int32_t range = int32_t(maxValue) - minValue;
    int32_t v;
    if (vertical) {
        const int32_t travel = hotRect.bottom - hotRect.top;
        v = travel == 0 ? minValue : minValue + (hotRect.bottom - where.v) * range / travel;
    } else {
        const int32_t travel = hotRect.right - hotRect.left;
        // Multiplying before dividing keeps the precision: 115 pixels into a travel of 200 with a
        // range of 10 gives 1150 / 200 = 5. Points outside the travel give values beyond the
        // range, which the clamp below brings back.
        v = travel == 0 ? minValue : minValue + (where.h - hotRect.left) * range / travel;
    }
    if (v < minValue) v = minValue;
    if (v > maxValue) v = maxValue;
    return int16_t(v);
}

SliderGL* SliderGL::HandleInput(UserInput* input) {
    const int16_t old = value;
    if (!enabled) return nullptr;
    if (RectIsEmpty(hotRect)) hotRect = rect;
    SliderGL* result = nullptr;
    if (pressRequest) {
        // One pixel right of the thumb's centre; the request stays until
        // Press(0), pressing the slider again every frame.
        input->down = 1;
        // On a horizontal slider the extra pixel makes up for truncation. With travel 100, range 0
        // to 30 and value 10 the thumb sits at 33, which reads back as 990 / 100 = 9, while 34
        // gives 1020 / 100 = 10.
        input->where = Point{int16_t(thumbRect.top + (thumbRect.bottom - thumbRect.top) / 2),
                             int16_t(thumbRect.left + (thumbRect.right - thumbRect.left) / 2 + 1)};
        origin.good = 1;
    }
    const PressStep step = TrackPress(this, *input, &origin);
    if (step.released && step.wasHilited) result = this;
    if (input->down == 1 && pressedCONTROL == this && origin.good) {
        value = ValueAt(input->where);
        hilite = 1;
        result = this;
        // Compared with the value at entry, so holding the thumb still stays silent.
        if (value != old) PlayControlSound(sound, CentreOf(rect));
    }
    return result;
}

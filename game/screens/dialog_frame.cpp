/*
 * Darkens the view with one black image at half alpha, and lays a picture over its larger shadow.
 */
#include "game/screens/dialog_frame.h"

#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kShadowOffset = 16;
constexpr int16_t kShadowGrowth = 24;
constexpr float kDimAlpha = 0.5f;
}  // namespace

void DimView() {
    pixelIMAGE.SetBright(0.0f);
    pixelIMAGE.alpha = kDimAlpha;
    pixelIMAGE.Draw(mainRECT);
}

void DrawShadowedFrame(ShadowImage& picture, const Rect& frame) {
    Rect shadow = frame;
    OffsetRect(&shadow, kShadowOffset, kShadowOffset);
    // Negative insets grow the rectangle: a frame spanning 0 to 100 gets a shadow from -8 to 140.
    InsetRect(&shadow, -kShadowGrowth, -kShadowGrowth);
    picture.shadow.Draw(shadow);
    picture.image.Draw(frame);
}

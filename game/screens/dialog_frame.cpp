#include "game/screens/dialog_frame.h"

#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kShadowOffset = 16;
constexpr int16_t kShadowGrowth = 24;
}  // namespace

void DrawDialogFrame(ShadowImage& picture, const Rect& frame) {
    Rect shadow = frame;
    OffsetRect(&shadow, kShadowOffset, kShadowOffset);
    InsetRect(&shadow, -kShadowGrowth, -kShadowGrowth);
    picture.shadow.Draw(shadow);
    picture.image.Draw(frame);
}

#include "game/hero/hero_drawing.h"

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/main_window.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/view_rects.h"

namespace {
// Pixels of walking per running frame.
constexpr int16_t kStride = 12;
constexpr int16_t kRunFrames = int16_t(sizeof runFRAME / sizeof runFRAME[0]);

const Frame& HeroFrame() {
    if (HERO.speedH == 0) return standFRAME[0];
    const int16_t walked = int16_t(HERO.base.rect.left < 0 ? -HERO.base.rect.left : HERO.base.rect.left);
    return runFRAME[(walked / kStride) % kRunFrames];
}
}  // namespace

void DrawHero() {
    TraceCall("DrawHero");
    if (!HERO.base.on) return;
    const Frame& frame = HeroFrame();
    if (!frame.sheet) return;
    // The frame stands on the bottom of the hero's rectangle, centred on it.
    const Rect& at = HERO.base.drawRect;
    const int16_t centre = int16_t(at.left + (at.right - at.left) / 2);
    Rect dst;
    dst.left = int16_t(centre - frame.Width() / 2);
    dst.right = int16_t(dst.left + frame.Width());
    dst.bottom = at.bottom;
    dst.top = int16_t(at.bottom - frame.Height());
    CopySpriteRGB({.sprite = {.srcPmap = frame.sheet, .dstPmap = buildPMAP, .srcRect = &frame.rect,
                              .dstRect = &dst, .clipRect = &viewRECT, .flipH = uint8_t(HERO.base.flipH != 0)},
                   .mode = 1, .lookupTable = HERO.lookup, .alphaPmap = frame.mask});
}


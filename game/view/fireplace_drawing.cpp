#include "game/view/fireplace_drawing.h"

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/ripple.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/view/drawer_frames.h"
#include "platform/toolkit/drawing.h"

// The fire's place is kept in room pixels, so in a room wider than the view
// the fire stays on its hearth as the view scrolls (where the view shows the
// room from its origin the two are the same).
void DrawFireplace_A() {
    TraceCall("DrawFireplace_A");
    if (!FPLACE.present || !tempPMAP || FPLACE.count <= 1) return;
    Rect glow = LevelToView(FPLACE.destRect);
    glow.left = int16_t(glow.left - 8);
    glow.right = int16_t(glow.right + 8);
    glow.top = int16_t(glow.top - 8);
    CopyBits(*tempPMAP, *buildPMAP, &FPLACE.backRect, &glow, transparent, nullptr);
}

void DrawFireplace_B() {
    TraceCall("DrawFireplace_B");
    if (!FPLACE.present || !tempPMAP) return;
    RippleBits(tempPMAP, tempPMAP, tempPMAP, &FPLACE.sourceRect, &FPLACE.rippleRect, &FPLACE.rippleRect,
               &FPLACE.ripple, &FPLACE.maskRect, 0);
    const Rect fire = LevelToView(FPLACE.destRect);
    CopySpriteRGB({.sprite = {.srcPmap = tempPMAP, .dstPmap = buildPMAP, .srcRect = &FPLACE.rippleRect,
                              .dstRect = &fire, .clipRect = &viewRECT, .quarterTurns = 1},
                   .alphaPmap = GetPixMapAlpha(tempPMAP)});
}

// The rippling ocean of the end screen and of sea rooms: one ocean picture in
// the work pixel map, mixed each frame with the reflection of what lies
// above the water, and copied into the view strip by strip, each strip
// shifted row by row by its own oscillator.
#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/ripple.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "game/core/game_images.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/end_vars.h"
#include "game/screens/end_water.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kOceanWidth = 640, kOceanHeight = 144;
constexpr int16_t kSeaTop = 336, kViewBottom = 480;
// Six strips of 40 rows reach beyond the 144 rows of sea: the fourth covers view rows 456 to 496.
// The clip rectangle in DrawEndWater cuts off the rest.
constexpr int16_t kStripHeight = 40;
constexpr int16_t kFullStrength = 256;
constexpr uint16_t kHalfSeen = 16;

void InitRipples(RippleInfo (&ripples)[kRippleStrips]) {
    for (int j = 0; j < kRippleStrips; j++) {
        ripples[j].Init();
        // The targets run from 1 at the top strip to 6 at the lowest, so the strips do not ripple
        // alike.
        ripples[j].target = int16_t(j + 1);
        ripples[j].strength = kFullStrength;
    }
}

}  // namespace

uint8_t waterEdgesFIX;

void EraseToWhite(PixMapHandle map) {
    PushPort();
    // Between push and pop, so that the caller gets its own port back.
    SetPort_PixMap(map, nullptr);
    EraseRect(&(*map)->bounds);
    PopPort();
}

void SetupEndWater() {
    EndVars& e = endVARS;
    SetRect(&e.oceanRect, oceanRipplePad, 0, int16_t(oceanRipplePad + kOceanWidth), kOceanHeight);
    SetRect(&e.seaRect, 0, kSeaTop, kOceanWidth, kViewBottom);
    e.mixRect = e.oceanRect;
    // Rows 144 to 288, right below the picture, which therefore stays unmixed.
    OffsetRect(&e.mixRect, 0, kOceanHeight);
    e.mirrorRect = e.seaRect;
    OffsetRect(&e.mirrorRect, 0, int16_t(-kOceanHeight));
    for (int j = 0; j < kRippleStrips; j++) {
        const auto down = int16_t(kStripHeight * j);
        SetRect(&e.rippleSrc[j], e.mixRect.left, int16_t(e.mixRect.top + down), e.mixRect.right,
                int16_t(e.mixRect.top + down + kStripHeight));
        SetRect(&e.rippleDst[j], 0, int16_t(kSeaTop + down), kOceanWidth, int16_t(kSeaTop + down + kStripHeight));
    }
    InitRipples(e.ripples);
    // Before the loading, since it would wipe out the picture.
    EraseToWhite(enemyPMAP);
    LoadImageRU3("Scenery/Ocean", enemyPMAP, &e.oceanRect, nullptr);
}

void DrawEndWater(uint8_t toBack) {
    EndVars& e = endVARS;
    PixMapHandle target = toBack ? backPMAP : buildPMAP;
    const Rect* clip = toBack ? &viewWaterRECT : &mainRECT;
    // A fresh copy each time, or the previous reflection would be mixed in again.
    CopyBits(*enemyPMAP, *enemyPMAP, &e.oceanRect, &e.mixRect, srcCopy, toBack ? viewWaterRGN : nullptr);
    // Flipped top to bottom, so view row 335 lands on the water's first row. Only what is already
    // in buildPMAP is reflected: the end screen draws its sky before this and its ship after it.
    CopyScaleSpriteRGB(buildPMAP, enemyPMAP, nullptr, &e.mirrorRect, &e.mixRect, nullptr, 0, -1, nullptr,
                       QuickRGBA16(32, 32, 32, kHalfSeen), 0, 1, 0, nullptr, nullptr, nullptr);
    if (waterEdgesFIX) {
        // Goes in before the strips, which then ripple over it.
        CopyBits(*enemyPMAP, *target, &e.mixRect, &e.seaRect, srcCopy, nullptr);
        waterEdgesFIX = 0;
    }
    for (int j = 0; j < kRippleStrips; j++)
        RippleBits(enemyPMAP, target, nullptr, &e.rippleSrc[j], &e.rippleDst[j], clip, &e.ripples[j], nullptr, 0);
    if (toBack) {
        Rect shown;
        // Only the sea inside viewRECT is copied on; if the two do not meet, nothing is.
        if (SectRect(&e.seaRect, &viewRECT, &shown)) CopyBits(*backPMAP, *buildPMAP, &shown, &shown, srcCopy, nullptr);
    }
}

void AnimateEndWater() {
    for (RippleInfo& ripple : endVARS.ripples) AdvanceRipple(&ripple);
}

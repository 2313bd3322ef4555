#include "game/view/rotating_objects.h"

#include <iterator>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/sprites/level_view.h"
#include "game/core/frame_registry.h"
#include "game/core/game_screen.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/lift_roles.h"
#include "game/view/free_sprite_drawing.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "game/view/projectile_drawers.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kChandelier = 1;  // the chandelier's action (the throne shares its sprite)
constexpr int16_t kChandelierHangs = 0;  // its state while it hangs: only then its candles burn
constexpr int16_t kChandelierWreck = 152;  // chandcrashFRAME: a fallen chandelier lying as a lift
constexpr int16_t kRopeWinch = 319;        // ropewinchFRAME
constexpr int8_t kFirstCandle = 2, kLastCandle = 7;  // the chandelier's align points that hold candles

// The six candle flames at half size on the chandelier's candle holders:
// each flame's align point on a rotated holder, moved from level to view
// coordinates with the chandelier.
void DrawCandleFlames() {
    const Frame& first = flameFRAME[0];
    const Rect& s = first.rect;
    const Point a = first.AlignPoint(0);
    const int32_t toCentreH = s.left + (s.right - s.left) / 2 - a.h;
    const int32_t toCentreV = s.top + (s.bottom - s.top) / 2 - a.v;
    const auto width = int32_t(float(s.right - s.left) * 0.5f);
    const auto height = int32_t(float(s.bottom - s.top) * 0.5f);
    const ViewPlacement view = CurrentViewPlacement();
    const Rect& source = flameFRAME[CHAND.flag1 & 3].rect;
    PixMapHandle alpha = GetPixMapAlpha(torchPMAP);
    for (int8_t i = kFirstCandle; i <= kLastCandle; i++) {
        const Point holder = CHAND.rect.alignPoint[i];
        const auto left = int16_t(float(holder.h) + float(toCentreH) * 0.5f - float(width / 2));
        const auto top = int16_t(float(holder.v) + float(toCentreV) * 0.5f - float(height / 2));
        Rect flame{top, left, int16_t(top + height), int16_t(left + width)};
        OffsetRect(&flame, view.ToScreenH(), view.ToScreenV());
        if (fpsInterpolate) OffsetRect(&flame, int16_t(-CHAND.moveDelta.h / 2), int16_t(-CHAND.moveDelta.v / 2));
        CopyScaleSpriteRGB(torchPMAP, buildPMAP, nullptr, &source, &flame, &viewRECT, 0, -1, nullptr, nullptr, 0, 0,
                           0, nullptr, alpha, nullptr);
    }
}

// A sprite's current frame drawn through DrawSprite with its own clip.
void DrawPlain(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip) {
    DrawSprite(sheet, buildPMAP, nullptr, source, &sprite.drawRect, clip, 1, -1, nullptr, nullptr, 0, 0, 0);
}

}  // namespace

void DrawChandelier() {
    TraceCall("DrawChandelier");
    if (CHAND.active) {
        DrawFreeSprite(&CHAND, 0);
        if (!shadowMode && CHAND.value1 == kChandelier && CHAND.state == kChandelierHangs) DrawCandleFlames();
        if (fpsInterpolate && !shadowMode) CHAND.moveDelta = Point{};
    }
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        const Frame* frame = lift.base.CurrentFrame();
        if (!lift.base.on || lift.base.action != kChandelierWreck || !frame) continue;
        DrawPlain(lift.base.sheet, lift.base, &frame->rect, &lift.drawClip);
    }
}

void DrawRopes() {
    TraceCall("DrawRopes");
    for (ropeNum = int8_t(ROPE.Size() - 1); ropeNum >= 0; ropeNum--) {
        if (ROPE[uint32_t(ropeNum)].active) DrawFreeSprite(&ROPE[uint32_t(ropeNum)], 1);
    }
    if (swingBLADE.active) DrawFreeSprite(&swingBLADE, 1);
    DrawMarker();
}

void DrawClouds() {
    TraceCall("DrawClouds");
    for (cloudNum = int8_t(CLOUD.Size() - 1); cloudNum >= 0; cloudNum--) {
        SpriteVT& cloud = CLOUD[uint32_t(cloudNum)];
        const int8_t step = cloud.base.step;
        if (!cloud.base.on || step < 0 || step >= int8_t(std::size(lightCloudFRAME))) continue;
        CopySpriteRGB16(skyStuffPMAP, buildPMAP, nullptr, &lightCloudFRAME[step].rect, &cloud.base.drawRect,
                        &viewRECT, 0, -1, nullptr, &cloud.color, 0, 0, 0, nullptr, cloud.base.mask, nullptr);
    }
}

void DrawRopeWinch() {
    TraceCall("DrawRopeWinch");
    if (!WINCH.base.on || WINCH.base.action != kRopeWinch) return;
    // Once lowered (held set) the winch is part of the scenery: only the
    // hook and its rope are drawn.
    const Frame* frame = WINCH.base.CurrentFrame();
    if (!shadowMode && !lift::Held(WINCH) && frame) {
        CopySprite(specPMAP, buildPMAP, nullptr, &frame->rect, &WINCH.base.drawRect, nullptr, 0,
                   -1, nullptr, nullptr, 0, 0, 0, nullptr);
    }
    DrawPlain(specPMAP, WINCH.parts[0], &dropropeFRAME[0].rect, &WINCH.drawClip);
}

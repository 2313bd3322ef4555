/*
 * Finds the sheet rectangle of a sprite's frame and blits it into buildPMAP at the sprite's
 * drawRect, with each wrapper fixing the blitter arguments that its callers do not vary. A null
 * source stands for no frame, so a FrameRect result can be passed straight in untested.
 */
#include "game/view/drawer_frames.h"

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/pixels/main_window.h"
#include "engine/sprites/level_view.h"
#include "game/core/globals.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/rects.h"

const Rect* FrameRect(const SpriteBase& sprite) {
    const Frame* frame = sprite.CurrentFrame();
    return frame ? &frame->rect : nullptr;
}

const Rect* FrameRect(const Frame* array, int32_t count, int32_t n) {
    // The count is exclusive: with 6 frames, n 5 gives the last one, and 6 or -1 gives null. A
    // two-dimensional table passed flat is checked only against its whole size, not against its
    // row length.
    return n >= 0 && n < count ? &array[n].rect : nullptr;
}

void DrawFrame(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
               const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns) {
    if (!source) return;
    DrawSprite(sheet, buildPMAP, nullptr, source, &sprite.drawRect, clip, 1, -1, table, levels, flipH, flipV,
               turns);
}

void CopyFrame(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
               int32_t mode, uint8_t flipH) {
    if (!source) return;
    CopySprite(sheet, buildPMAP, nullptr, source, &sprite.drawRect, clip, mode, -1, nullptr, nullptr, flipH,
               0, 0, nullptr);
}

void CopyFrameRGB(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
                  int32_t mode, const void* table, const RGBAColor16* levels, uint8_t flipH,
                  PixMapHandle alphaMap, int32_t colorIndex) {
    if (!source) return;
    CopySpriteRGB16(sheet, buildPMAP, nullptr, source, &sprite.drawRect, clip, mode, colorIndex, table,
                    levels, flipH, 0, 0, nullptr, alphaMap, nullptr);
}

void ScaleFrameRGB(PixMapHandle sheet, const SpriteBase& sprite, const Rect* source, const Rect* clip,
                   int32_t mode, const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV,
                   int8_t turns, PixMapHandle alphaMap) {
    if (!source) return;
    CopyScaleSpriteRGB(sheet, buildPMAP, nullptr, source, &sprite.drawRect, clip, mode, -1, table, levels,
                       flipH, flipV, turns, nullptr, alphaMap, nullptr);
}

Rect LevelToView(const Rect& level) {
    const ViewPlacement view = CurrentViewPlacement();
    Rect r = level;
    // One offset moves all four edges, so the size stays. With a destination left of 20 and a view
    // h of 100 the shift is -80, and a level left of 130 becomes 50.
    OffsetRect(&r, view.ToScreenH(), view.ToScreenV());
    return r;
}

#include "game/objects/water_clipping.h"

#include "game/core/globals.h"
#include "game/core/sprite_classes.h"
#include "game/levels/mask_pixels.h"

namespace {
bool IsWater(int16_t h, int16_t v) {
    return IsWaterMask(WallPixel(&mainLEVEL, h, v));
}
}  // namespace

void CheckWaterClipping(SpriteVT* sprite) {
    const Rect& r = sprite->base.rect;
    const auto h = int16_t(r.left + (r.right - r.left) / 2);
    if (!IsWater(h, int16_t(r.bottom - 4))) return;
    Rect& clip = sprite->clipRect;
    clip = mainLEVEL.levelRect;
    clip.bottom = int16_t(r.bottom - 4);
    // Up to the first dry row; the level's top edge bounds the search.
    do clip.bottom--;
    while (clip.bottom > mainLEVEL.levelRect.top && IsWater(h, clip.bottom));
}

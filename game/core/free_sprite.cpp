/*
 * Keeps a free sprite's position and clip in level coordinates and derives the view copies from
 * them. SetDrawRect has to run again after a move or a clip change, or the renderer would use the
 * old drawRect and drawClip.
 */
#include "game/core/free_sprite.h"

#include "engine/sprites/level_view.h"
#include "platform/toolkit/rects.h"

void FreeSprite::Reset() {
    state = value1 = value2 = 0;
    long1 = long2 = long3 = long4 = 0;
    flag1 = flag2 = flag3 = flag4 = flag5 = flag6 = flag7 = flag8 = 0;
    active = visible = 0;
    flag9 = flag10 = flag11 = flag12 = 0;
    clipPtr = nullptr;
    prevAngle = angleSpeed = angle = 0.0f;
    moveDelta = Point{};
}

void FreeSprite::SetClip(const Rect* r) {
    // A null r keeps the present clip but still turns clipping on.
    if (r) clip = *r;
    clipPtr = &drawClip;
}

void FreeSprite::ResetClip() {
    clip = LevelBounds();
    clipPtr = &drawClip;
}

void FreeSprite::SetDrawRect() {
    if (!active) return;
    drawRect = rect;
    drawClip = clip;
    const ViewPlacement view = CurrentViewPlacement();
    OffsetFreeRect(&drawRect, view.ToScreenH(), view.ToScreenV());
    OffsetRect(&drawClip, view.ToScreenH(), view.ToScreenV());
    SectRect(&drawClip, &view.destRect, &drawClip);
}

void OffsetFreeSprite(FreeSprite* sprite, int16_t dh, int16_t dv) {
    OffsetFreeRect(&sprite->rect, dh, dv);
    sprite->moveDelta.h = int16_t(sprite->moveDelta.h + dh);
    sprite->moveDelta.v = int16_t(sprite->moveDelta.v + dv);
}

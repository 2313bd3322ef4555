/*
 * Starts sprites on an action and fits their rectangles to the frame then showing. The fitting
 * functions read the current frame, so the action has to be started before the sprite is placed.
 * The refitting ones take their anchor from the rectangle already there, which must therefore hold
 * the wanted position.
 */
#include "game/core/effect_spawning.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"

SpriteVT* TakeEffectSlot(Array<SpriteVT>& pool, int8_t& cursor, int16_t action, int8_t step) {
    SpriteVT* s = TakeCleanSlot(pool, cursor);
    if (s) StartAction(*s, action, step);
    return s;
}

void StartAction(SpriteClass& s, int16_t action, int8_t step) {
    // Saved before the new action overwrites it below.
    s.base.prevAction = s.base.action;
    s.base.SetFrame(frameLIST[action]);
    s.base.action = action;
    s.base.step = step;
    s.base.actionCount = 0;
    s.timer = 0;
    s.DisableParts();
}

void CentreOnFrame(SpriteClass& s, int16_t h, int16_t v) { CenterRectToFrame(&s.base.rect, h, v, s.base.CurrentFrame()); }

void CentreWithParts(SpriteClass& s, int16_t h, int16_t v) {
    const Rect before = s.base.rect;
    CentreOnFrame(s, h, v);
    const Rect placed = s.base.rect;
    // CentreOnFrame sets only the rectangle, so the old one is put back for OffsetSprite to move
    // together with the parts. The final assignment then brings in the new frame's size, which a
    // shift alone cannot give.
    s.base.rect = before;
    OffsetSprite(s, int16_t(placed.left - before.left), int16_t(placed.top - before.top));
    s.base.rect = placed;
}

void StandOnFrame(SpriteClass& s, int16_t h, int16_t v) {
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return;
    const int16_t width = frame->Width();
    // The right edge comes from left plus width, so an odd width survives the halving: 15 wide at
    // h 100 spans 93 to 108.
    const auto left = int16_t(h - width / 2);
    s.base.rect = Rect{int16_t(v - frame->Height()), left, v, int16_t(left + width)};
}

void RefitCentred(SpriteClass& s) {
    const Point centre = RectCentre(s.base.rect);
    CentreOnFrame(s, centre.h, centre.v);
}

void RefitStanding(SpriteClass& s) {
    const Rect& r = s.base.rect;
    StandOnFrame(s, int16_t(r.left + (r.right - r.left) / 2), r.bottom);
}

void FitScaledCentred(SpriteClass& s) {
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return;
    // The scale is 16.16 and the product is taken in 64 bits to keep it from overflowing. A width
    // of 41 at 0x8000 gives 20, the fraction dropped.
    const auto width = int32_t(int64_t(frame->Width()) * s.scale / 0x10000);
    const auto height = int32_t(int64_t(frame->Height()) * s.scale / 0x10000);
    Rect& r = s.base.rect;
    const auto left = int16_t(r.left + (r.right - r.left) / 2 - width / 2);
    const auto top = int16_t(r.top + (r.bottom - r.top) / 2 - height / 2);
    r = Rect{top, left, int16_t(top + height), int16_t(left + width)};
}

void FitScaledKeepingBottom(SpriteClass& s) {
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return;
    int32_t width = frame->Width(), height = frame->Height();
    if (s.scale != 0) {
        width = int32_t(int64_t(width) * s.scale / 0x10000);
        height = int32_t(int64_t(height) * s.scale / 0x10000);
    }
    Rect& r = s.base.rect;
    // Taken from the old edges before the rectangle is replaced: 100 to 140 refitted to a width of
    // 20 becomes 110 to 130.
    const auto left = int16_t(r.left + (r.right - r.left) / 2 - width / 2);
    r = Rect{int16_t(r.bottom - height), left, r.bottom, int16_t(left + width)};
}

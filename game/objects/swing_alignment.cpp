/*
 * Places the hero's rectangle so that a chosen point of his frame meets a point of a rotated free
 * sprite. The align points read here are those of the last rotation, so the sprite must be turned
 * before the hero is aligned.
 */
#include "game/objects/swing_alignment.h"

#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_reset.h"
#include "game/objects/weapon_drop.h"

namespace {

constexpr int32_t kChandelierSwing = 100;

// Places the hero's frame so that its align point n lies on `at`, the
// horizontal offset mirrored by his facing.
void HangHero(int16_t n, Point at) {
    const Frame* frame = HERO.base.CurrentFrame();
    if (!frame) return;
    const Point hand = frame->AlignPoint(n);
    const Rect& source = frame->rect;
    const int16_t width = frame->Width(), height = frame->Height();
    // With width 40 and the hand 30 from the left, dx is -10. For a target at 200, facing 1 gives
    // left 170 and facing -1 gives 190, where the mirrored hand, 10 from the left, is again at
    // 200.
    const auto dx = int16_t(source.left + width / 2 - hand.h);
    const auto dy = int16_t(source.top + height / 2 - hand.v);
    const auto left = int16_t(HERO.facing * dx + at.h - width / 2);
    const auto top = int16_t(dy + at.v - height / 2);
    HERO.base.rect = Rect{top, left, int16_t(top + height), int16_t(left + width)};
}

}  // namespace

FreeSprite* HeroSwing() {
    if (HERO.heroLong == kChandelierSwing) return &CHAND;
    if (HERO.heroLong >= 0 && uint32_t(HERO.heroLong) < ROPE.Size()) return &ROPE[uint32_t(HERO.heroLong)];
    return nullptr;
}

void AlignHeroToSwing(FreeSprite* swing) {
    HangHero(4, swing->rect.alignPoint[1]);
    SetHeroReal();
    DropWeapon(HERO, 1, 0, 0);
}

void AlignHeroToBlade(FreeSprite* blade) {
    bool mirrored = HERO.base.flipH != 0;
    if (HERO.base.step == 0) mirrored = !mirrored;
    HangHero(3, blade->rect.alignPoint[mirrored ? 4 : 5]);
}

/*
 * Shared groundwork for boss fights: taking a slot, refitting a sprite to a frame of another size,
 * placing a cry outside the view, seizing the hero and telling when a flier is far out. The two
 * fitting routines read the current frame, so the action and step must be set before they are
 * called. With no current frame they leave the rectangle as it was.
 */
#include "game/bosses/boss.h"

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/view_rects.h"
#include "game/hero/hero_roles.h"
#include "game/objects/weapon_drop.h"

void Boss::Reset() {
    SpriteVT::Reset();
    zone = Rect{};
    overPit = 0;
}

Boss* TakeBossSlot() {
    return TakeCleanSlot(BOSS, bossNum);
}

void FitFromTop(SpriteClass& s, int16_t top) {
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return;
    const auto left = int16_t(CentreH(s.base.rect) - frame->Width() / 2);
    s.base.rect = Rect{top, left, int16_t(top + frame->Height()), int16_t(left + frame->Width())};
}

void FitKeepingBack(SpriteClass& s) {
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return;
    const int16_t width = frame->Width();
    Rect& r = s.base.rect;
    // Only the left edge is chosen here, and the right edge then follows from it. Facing -1 with a
    // right edge of 200 and a new width of 60 gives left 140 and right 200 again; facing +1 leaves
    // left alone.
    if (s.facing == 0)
        r.left = int16_t(CentreH(r) - width / 2);
    else if (s.facing < 0)
        r.left = int16_t(r.right - width);
    r.right = int16_t(r.left + width);
    r.bottom = int16_t(r.top + frame->Height());
}

void CryBeyondView(ALSound* sound, int8_t facing, int16_t criesToCome) {
    constexpr int16_t kCryReach = 250;
    // With the view's left edge at 1000 and facing 1, two cries to come put the sound at 500, one
    // at 750 and none at the edge itself.
    const int16_t h = facing == 1 ? int16_t(viewRECT.left - kCryReach * criesToCome)
                                  : int16_t(viewRECT.right + kCryReach * criesToCome);
    const auto v = int16_t(viewRECT.top + 32);
    Rect spot{v, h, int16_t(v + 1), int16_t(h + 1)};
    PlaySound_RU3(sound, NextChanRU3(), &spot, 255, 60, 0);
}

void SnatchHero() {
    DropWeapon(&HERO, 1, 0, 0);
    StartAction(HERO, action::herohang);
    RefitCentred(HERO);
    HERO.animDir = 1;
    HERO.speedH = HERO.speedV = 0;
    hero::DizzyStars(HERO) = 0;
    hero::Alive(HERO) = 0;  // alive
    levelEXTRA.heroCarried = 1;
}

bool FarOutsideLevel(const SpriteClass& s) {
    const Rect& level = mainLEVEL.levelRect;
    const auto viewWidth = int16_t(mainLEVEL.viewRect.right - mainLEVEL.viewRect.left);
    return s.base.rect.right < level.left - viewWidth || s.base.rect.left > level.right + viewWidth;
}

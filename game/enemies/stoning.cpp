/*
 * Turns sprites to stone and moves them as statues afterwards. HitEnemy_Stone swaps in the stone
 * lookup table, and that table is itself the mark that IsStoned reads, so no separate flag exists.
 * MoveEnemy_Stoned then runs each step: shake, gravity, Fall, Drift, damping. Fall hands over to
 * Land at the first floor, where the sprite's action decides whether it breaks, is reset or
 * bounces.
 */
#include "game/enemies/stoning.h"

#include <algorithm>

#include "engine/sprites/level_view.h"
#include "game/bosses/big_bird.h"
#include "game/bosses/gargoyle.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/hit_reactions.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_roles.h"
#include "game/objects/shatter.h"

namespace {
constexpr int16_t kShakeSteps = 10;
constexpr int32_t kGravity = 4, kFallLimit = 48;
constexpr int32_t kSlice = 8;
constexpr int16_t kHeroShatterFall = 87;  // a stoned hero falling further breaks

bool IsOneOf(int16_t action, std::initializer_list<int16_t> actions) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

void Crumble(SpriteVT& s, int16_t volume, uint8_t note) {
    PlayLevelSound_RU3(&crumbleSND, NextChanRU3(), &s.base.rect, volume, note);
}

// Out of the range rectangle: the statue leaves play, or a boss is put back.
bool LeftTheLevel(SpriteVT& s) {
    if (RectsOverlap(s.base.rect, mainLEVEL.outerActionRect)) return false;
    if (s.base.action == action::gargflap)
        ResetGargoyle(&s);
    else if (s.base.action == action::bigbird)
        ResetBigBird(&s);
    else
        EnemyOff(&s);
    // True tells Fall and Drift to stop at once, since the statue they were moving has been
    // removed or reset.
    return true;
}

void ShatterHero(SpriteVT& hero) {
    // With a fall starting at 100, a landing with the bottom at 187 leaves the hero whole and one
    // at 188 breaks him.
    if (hero.base.rect.bottom - hero::FallStart(hero) <= kHeroShatterFall) return;
    Crumble(hero, 255, 60);
    DoShatter(&hero.base.rect, action::stone, 16, 0, 0, 1);
    hero.base.on = 0;
}

// Lifted out of the floor, then broken, reset or bounced by its kind.
void Land(SpriteVT& s) {
    // One pixel at a time until the floor test clears; the level's height caps the count so the
    // loop ends even if it never clears.
    for (int16_t lifted = 0; CheckFloors(&s, 0, -1, 1) && lifted < mainLEVEL.levelRect.bottom; lifted++)
        OffsetSprite(s, 0, -1);
    if (&s == &HERO) return ShatterHero(s);
    const int16_t a = s.base.action;
    if (IsOneOf(a, {action::mutwalk, action::mutjump, action::mutdie, action::mutslide, action::mutland,
                    action::mutclimb, action::mutfall, action::plantpod})) {
        MutantShatter(&s);
    } else if (a == action::burneye) {
        Crumble(s, 255, 60);
        DoShatter(&s.base.rect, action::stone, 16, 0, 0, 1);
        EnemyKill(&s);
    } else if ((a >= 94 && a <= 98) ||
               IsOneOf(a, {action::bathang, action::batflap, action::ratwalk, action::ratfall, action::mosquito,
                           action::killbird, action::spider, action::spiderdrop, action::grubfall})) {
        PestShatter(&s);
    } else if (IsOneOf(a, {action::vultdive, action::vultflap, action::vultfall, action::crowface, action::crowsit,
                           action::crowfly})) {
        Crumble(s, 256, 78);
        DoShatter(&s.base.rect, action::stone, 8, 1, 0, 1);
        EnemyKill(&s);
    } else if (a == action::gargflap || a == action::bigbird) {
        Crumble(s, 255, 60);
        DoShatter(&s.base.rect, action::stone, 32, 0, 0, 1);
        if (a == action::gargflap)
            ResetGargoyle(&s);
        else
            ResetBigBird(&s);
    } else {
        // Integer division: a fall of 48 rebounds at -12, while one of 3 or less gives 0 and no
        // bounce.
        s.speedV = -s.speedV / 4;
    }
}

int16_t Slice(int32_t left) { return int16_t(std::clamp(left, -kSlice, kSlice)); }

void Fall(SpriteVT& s, int32_t splashScale) {
    // A speed of 20 moves as 8, 8 and 4, with the tests after each slice, so a thin floor or water
    // surface is not jumped over. A rising statue has a negative speed and is sliced the same way.
    for (int32_t left = s.speedV; left != 0;) {
        const int16_t slice = Slice(left);
        OffsetSprite_VT(s, 0, slice);
        left -= slice;
        if (LeftTheLevel(s)) return;
        if (CheckWaterSplash_Self(&s, 0, splashScale, 0, 1)) return;
        if (CheckFloors(&s, 0, 0, 1)) return Land(s);
    }
}

void Drift(SpriteVT& s) {
    for (int32_t left = s.speedH; left != 0;) {
        const int16_t slice = Slice(left);
        OffsetSprite_VT(s, slice, 0);
        left -= slice;
        if (LeftTheLevel(s)) return;
    }
}
}  // namespace

// The null test keeps a sprite without a table from matching if stoneTABLE is null too.
bool IsStoned(const SpriteClass& sprite) { return sprite.lookup && sprite.lookup == stoneTABLE; }

bool HitEnemy_Stone(SpriteVT& sprite, const void*) {
    if (IsStoned(sprite)) return false;
    PlayLevelSound_RU3(&freezeSND, NextChanRU3(), &sprite.base.rect, 255, 60);
    sprite.lookup = sprite.lookup2 = stoneTABLE;
    enemy::Alive(sprite) = 0;
    enemy::Counter(sprite) = kShakeSteps;
    return true;
}

void MoveEnemy_Stoned(SpriteVT& s, int32_t splashScale) {
    if (enemy::Counter(s) != 0) {
        // Even counts push right and odd ones left, so the ten steps cancel out and the shake
        // leaves the statue where it began.
        OffsetSprite_VT(s, enemy::Counter(s) % 2 == 0 ? 1 : -1, 0);
        enemy::Counter(s)--;
    }
    // On stairs a stoned hero shakes but neither falls nor drifts.
    if (&s == &HERO && (s.base.action == action::upstair || s.base.action == action::downstair)) return;
    // From rest the speed grows 4, 8, 12 and reaches the limit of 48 on the twelfth step.
    if (!CheckFloors(&s, 0, 0, 1)) s.speedV = std::min(s.speedV + kGravity, kFallLimit);
    Fall(s, splashScale);
    // Fall may have taken the sprite out of play, as ShatterHero does by clearing on.
    if (s.base.on) Drift(s);
    // Truncation brings the drift to a full stop: 10, 7, 5, 3, 2, 1, 0.
    s.speedH = int32_t(float(s.speedH) * 0.75f);
}

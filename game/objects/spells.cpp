/*
 * Moves and animates the one spell sprite, SPELL, choosing the behaviour from its current action.
 * The power ring travels over the hero, turns back and is then absorbed, which starts his shake;
 * the orbs travel until he catches them. The move and animate passes share the sprite's fields and
 * do nothing to it while it is off. Placing the ring over the hero overwrites the rectangle that
 * the move pass uses, so it belongs after the move.
 */
#include "game/objects/spells.h"

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_roles.h"
#include "game/hero/powers.h"
#include "game/objects/effect_roles.h"
#include "game/objects/poured_water.h"
#include "game/screens/status_bar.h"

namespace {

constexpr int16_t kAbsorbReach = 4;
constexpr int8_t kZapFade = 12;
constexpr int8_t kSplashKind = 2;
constexpr int8_t kHalfSeen = 16;
constexpr int8_t kOrbFadeIn = 4;
constexpr int32_t kFastestOrbFall = 8;
constexpr int16_t kSlice = 8;

SpriteVT& S = SPELL;

// The fire ring runs head to feet and back; the others feet to head.
bool RisingRing() { return S.lookup == shieldTABLE || S.lookup == purpleTABLE; }

// When no effect slot is free the splash is skipped, and the ring still turns. The splash takes
// over the ring's lookup, so the two match.
void BounceSplash() {
    SpriteVT* splash = TakeEffectSlot(EXTRA, extraNum, action::splash);
    if (!splash) return;
    RefitCentred(*splash);
    const Rect& hero = HERO.base.rect;
    CentreWithParts(*splash, CentreH(hero), int16_t(CentreV(hero) - 4));
    splash->lookup = S.lookup;
    splash->Activate();
    effect::Kind(*splash) = kSplashKind;
    splash->scale = 0;
    splash->color.alpha = kHalfSeen;
}

void AbsorbRing() {
    // Switching the ring off leaves its lookup in place, and the code below still reads it to
    // choose the rounds and the power.
    S.base.on = 0;
    PlaySound_RU3(&shakeSND, heroCHAN, &HERO.base.drawRect, 255, 60, 0);
    EnterAction(HERO, action::shake, 0, 0, FitV::bottom);
    HERO.animDir = 1;
    hero::ActionMode(HERO) = 0;
    // A purple ring gives 3 shake rounds and the others 30. Purple also reaches neither
    // StatusPower call below.
    HERO.shakeRounds = int8_t(S.lookup == purpleTABLE ? 3 : 30);
    hero::ActionTimer2(HERO) = GameSecs(1.5f);
    if (S.lookup == shieldTABLE)
        StatusPower(2, 1);
    else if (S.lookup == fireTABLE)
        StatusPower(1, 1);
}

void MoveRing() {
    OffsetSprite_VT(S, int16_t(S.speedH), int16_t(S.speedV));
    const Rect& ring = S.base.rect;
    const Rect& hero = HERO.base.rect;
    // On the way out, passing the hero's edge flips speedV and dirV together, so the next call
    // takes the return branch. On the way back the ring must clear him by more than 4 pixels: with
    // hero.top at 100, a top of 96 keeps it going and 95 absorbs it.
    if (S.dirV == 1) {
        if (ring.bottom > hero.bottom || (RisingRing() && ring.top < hero.top)) {
            S.speedV = -S.speedV;
            S.dirV = -1;
            BounceSplash();
        }
    } else if (S.dirV == -1) {
        if (ring.top < hero.top - kAbsorbReach || (RisingRing() && ring.bottom > hero.bottom + kAbsorbReach))
            AbsorbRing();
    }
}

void MoveFireballOrb() {
    if (RectsOverlap(S.base.rect, HERO.realRect)) HeroGetFireball();
    OffsetSprite_VT(S, int16_t(S.speedH), int16_t(S.speedV));
    const int16_t heroH = CentreH(HERO.base.rect);
    // An orb of kind 1 that has passed to the left of the hero's centre is put back on that centre
    // and loses its sideways speed, so it goes on straight above or below him.
    if (effect::Kind(S) == 1 && CentreH(S.base.rect) < heroH) {
        CentreWithParts(S, heroH, CentreV(S.base.rect));
        S.speedH = 0;
    }
    // While a boss that is on holds this orb as its attached sprite, the orb fades in by 4 a call:
    // from alpha 0 it takes 8 calls to reach 32, where the test stops it.
    for (uint32_t i = BOSS.Size(); i-- > 0;) {
        const Boss& boss = BOSS[i];
        if (boss.base.on && boss.attached == &S && S.color.alpha <= 31)  // master
            S.color.alpha = int8_t(S.color.alpha + kOrbFadeIn);
    }
}

void MoveStoneballOrb() {
    OffsetSprite_VT(S, int16_t(S.speedH), 0);
    // The catch needs the orb's centre to be right of the hero's, and it ends the move before any
    // falling is done.
    if (RectsOverlap(S.base.rect, HERO.base.rect) && CentreH(S.base.rect) > CentreH(HERO.base.rect)) {
        HeroGetStoneball();
        return;
    }
    // Without floor at the tested height the fall gains 1 a call, up to 8.
    if (!CheckFloors(&S, 0, -4, 1) && S.speedV <= kFastestOrbFall - 1) S.speedV++;
    // The fall is made in slices of at most 8 pixels with a floor test after each, so a fast orb
    // cannot jump over a thin floor: a speed of 20 moves 8, 8 and 4.
    for (int32_t left = S.speedV; left > 0;) {
        const auto slice = int16_t(left > kSlice ? kSlice : left);
        OffsetSprite_VT(S, 0, slice);
        left -= slice;
        if (!RectsOverlap(S.base.rect, mainLEVEL.outerActionRect)) S.base.on = 0;
        if (!CheckFloors(&S, 0, -4, 1)) continue;
        // An orb that sank into the floor is lifted 5 pixels at a time until the point 5 above is
        // free. Counting n down from the level's bottom bounds the loop even if floor is found at
        // each try.
        for (int32_t n = mainLEVEL.levelRect.bottom; n > 0 && CheckFloors(&S, 0, -5, 0); n -= 5)
            OffsetSprite_VT(S, 0, -5);
        return;
    }
}

}  // namespace

void AnimateSpells() {
    if (S.base.on) {
        if (S.timer != 0) {
            S.timer--;
        } else if (S.base.action == action::fireball || S.base.action == action::stoneball) {
            // The mask wraps the frame from 3 back to 0.
            S.base.step = int8_t((S.base.step + 1) & 3);
            effect::Toggle(S) = int8_t(!effect::Toggle(S));
        } else if (S.base.action == action::snakefall) {
            effect::Toggle(S) = int8_t(!effect::Toggle(S));
        } else if (S.base.action == action::wizzap) {
            // An alpha of 32 goes to 20, 8 and then -4, so the zap ends on the third call.
            S.color.alpha = int8_t(S.color.alpha - kZapFade);
            if (S.color.alpha <= 0) S.base.on = 0;
        }
    }
    // This stands outside the test above because water can pour while no spell is on.
    AnimatePouredWater();
}

bool RingPassesOverHero() {
    const int16_t mode = hero::ActionMode(HERO);
    return HERO.base.action == action::turnforw && (mode == 5 || mode == 12) && S.base.on &&
           S.base.action == action::fbring;
}

void PlaceRingOverHero() {
    if (!HERO.base.on || !RingPassesOverHero()) return;
    const Rect& ring = S.base.rect;
    const Rect& hero = HERO.base.rect;
    const auto middle = int16_t(ring.top + (ring.bottom - ring.top) / 2);
    // Despite its name this counts bands of 8 pixels below the hero's top, not eighths of his
    // height: a middle 35 pixels down gives 4, so the head pose is 2 and the ring is 8 narrower
    // and 1 lower.
    const int eighths = (middle - hero.top) / 8;
    hero::HeadPose(HERO) = eighths <= 2 ? 1 : 2;
    CentreWithParts(S, CentreH(hero), middle);
    // The size starts from the full first frame each time, so the reductions do not add up over
    // the steps.
    const Rect& full = fbringFRAME[0].rect;
    auto width = int16_t(full.right - full.left), height = int16_t(full.bottom - full.top);
    if (eighths == 0 || eighths == 6) width = int16_t(width - 16), height = int16_t(height - 2);
    if (eighths == 1 || eighths == 4 || eighths == 5)
        width = int16_t(width - 8), height = int16_t(height - 1);
    const Point centre = RectCentre(S.base.rect);
    S.base.rect.left = int16_t(centre.h - width / 2);
    S.base.rect.right = int16_t(S.base.rect.left + width);
    S.base.rect.top = int16_t(centre.v - height / 2);
    S.base.rect.bottom = int16_t(S.base.rect.top + height);
}

void MoveSpells() {
    if (!S.base.on) return;
    switch (S.base.action) {
        case action::fbring: MoveRing(); break;
        case action::fireball: MoveFireballOrb(); break;
        case action::stoneball: MoveStoneballOrb(); break;
        case action::wizzap: OffsetSprite_VT(S, int16_t(S.speedH), int16_t(S.speedV)); break;
        // Other actions, the falling snake among them, are not moved here.
        default: break;
    }
}

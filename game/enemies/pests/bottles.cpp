/*
 * Makes a bottle, lets it wobble and slide on its shelf, then drops it until it breaks or leaves
 * the level. Two routines share the work through base.action: AnimateBottle runs the slide and
 * switches the action to the tumble, and MoveBottle does nothing until that switch. The
 * generator's bounds, copied into Extra at the start, mark where the fall ignores floors.
 */
#include "game/enemies/pests/bottles.h"

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/pest_base.h"
#include "game/objects/shatter.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kLastSlideStep = 2, kTumbleFrames = 4, kQuarterTurns = 4;
constexpr int32_t kFirstFallSpeed = 4, kFastestFall = 23;
constexpr int8_t kGlassPieces = 8;

void Slide(SpriteVT& bottle) {
    // The slide frame goes 0, 1, 2, 3 once the wobble is over; the call that finds 3 starts the
    // tumble instead of drawing a further frame.
    if (bottle.base.step > kLastSlideStep) {
        StartPestAction(bottle, action::bottle, 0, PestPlace::kTop);
        bottle.speedV = kFirstFallSpeed;
        return;
    }
    if (pest::TimerB(bottle) != 0) {
        // Even counts shift right and odd ones left, so the bottle trembles about one spot while
        // TimerB runs out.
        OffsetSprite_VT(bottle, int16_t(pest::TimerB(bottle) % 2 == 0 ? 1 : -1), 0);
        pest::TimerB(bottle)--;
        return;
    }
    bottle.base.step++;
    PlacePest(bottle, PestPlace::kTop);
    bottle.base.actionCount = 1;
}

void Tumble(SpriteVT& bottle) {
    if (++bottle.base.step < kTumbleFrames) return;
    bottle.base.step = 0;
    // The turn advances once per four frames, so a full rotation takes 16 animation steps.
    if (++bottle.base.turns == kQuarterTurns) bottle.base.turns = 0;
}
}  // namespace

void NewBottle(int16_t h, int16_t v, int8_t generator) {
    SpriteVT* bottle = TakeEffectSlot(PEST, pestNum, action::bottleslide);
    if (!bottle) return;
    CentreOnFrame(*bottle, h, v);
    bottle->Activate();
    pest::Alive(*bottle) = 1;
    bottle->realRect = bottle->base.rect;
    pest::Kind(*bottle) = pest::kBottle;
    pest::TimerB(*bottle) = GameSecs(1.0f);
    bottle->generator = -1;
    pest::Extra(*bottle) = Rect{};
    // An index outside the pool leaves the bottle with generator -1, the empty zone set above and
    // no sound; the test also guards the GENER access below.
    if (generator < 0 || uint32_t(generator) >= GENER.Size()) return;
    Generator& gen = GENER[uint32_t(generator)];
    pest::Extra(*bottle) = gen.bounds;
    PlayPestSound(*bottle, &bottleSND[0]);
    bottle->generator = generator;
    gen.live++;
}

void BreakBottle() {
    SpriteVT& bottle = CurrentPest();
    PlaySound_RU3(&bottleSND[1], NextChanRU3(), &bottle.base.drawRect, 255, 60, 0);
    DoShatter(&bottle.base.rect, action::glass, kGlassPieces, 1, 0, 1);
    bottle.base.on = 0;
}

void MoveBottle() {
    SpriteVT& bottle = CurrentPest();
    if (bottle.base.action != action::bottle) return;
    // The speed grows before the move, so a bottle released at 4 first falls 5 pixels, and growth
    // ends at 24.
    if (bottle.speedV <= kFastestFall) bottle.speedV++;
    // Inside the zone the bottle is moved with no floor test, so the shelf it came from can't
    // break it; outside, MoveSprite_V looks for a landing.
    if (RectsOverlap(bottle.base.rect, pest::Extra(bottle))) {
        OffsetSprite_VT(bottle, 0, int16_t(bottle.speedV));
    } else if (MoveSprite_V(&bottle, 0, 0)) {
        BreakBottle();
        return;
    }
    // Nothing below the level breaks it: one that fell out is gone, and
    // like a broken one it leaves its generator as it was (a bottle
    // generator has no limit and nothing to re-arm).
    if (bottle.base.on && bottle.base.rect.top >= mainLEVEL.levelRect.bottom) {
        bottle.base.on = 0;
        return;
    }
    bottle.realRect = GetHotRect(&bottle.base, 0);
}

void AnimateBottle(SpriteVT& bottle) {
    if (bottle.base.action == action::bottleslide) Slide(bottle);
    else Tumble(bottle);
}

/*
 * Makes splashes and hay bursts in two effect pools, EXTRA and SPEC, and plays them frame by frame
 * until they end. Each maker takes a slot, returns early when none is free, stands the sprite on
 * its point and activates it before setting its look. The step functions change one sprite by one
 * frame a call, so their callers set the pace.
 */
#include "game/objects/splash.h"

#include <cstdlib>

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_off.h"
#include "game/objects/effect_roles.h"

namespace {

constexpr uint8_t kNaturalNote = 60;
constexpr int16_t kFullVolume = 255;
constexpr int8_t kSwampTint = 1;
constexpr int8_t kSplashLastFrame = 7;
constexpr int8_t kHayLastFrame = 4;
constexpr int32_t kBloopBelow = 0x8000;  // smaller splashes only bloop
constexpr int8_t kSplashOpacity = 24;
constexpr uint8_t kHayBrightness = 16;

void PlaySplashSound(int16_t action, int16_t h, int16_t v, int8_t firstStep, int32_t scale, uint32_t channel) {
    if (channel == 0) channel = NextChanRU3();
    Rect where{int16_t(v - 8), int16_t(h - 8), int16_t(v + 8), int16_t(h + 8)};
    if (action != action::splash) {
        PlayLevelSound_RU3(&leavesSND, channel, &where, kFullVolume, kNaturalNote);
        return;
    }
    // A scale of 0x8000 gives 128 and 0x10000 gives 256. The 64-bit product is needed because a
    // 32-bit one would overflow from scale 0x800000 on.
    const auto volume = int16_t(int64_t(scale) * 256 / 65535);
    // From half size up, a positive first step picks the second splash sound, zero or a negative
    // one the first.
    ALSound* sound = scale < kBloopBelow ? &bloopSND : firstStep > 0 ? &splashSND[1] : &splashSND[0];
    PlayLevelSound_RU3(sound, channel, &where, volume, kNaturalNote);
}

}  // namespace

bool DoSplash(int16_t action, int16_t h, int16_t v, int8_t tint, int8_t firstStep, uint8_t withSound, int32_t scale,
              uint32_t channel) {
    if (withSound) PlaySplashSound(action, h, v, firstStep, scale, channel);
    // Only the size of firstStep sets the frame, as its sign serves the sound: -2 starts at frame
    // 2 with the first splash sound.
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action, int8_t(std::abs(firstStep)));
    if (!s) return false;
    StandOnFrame(*s, h, v);
    s->scale = scale;
    FitScaledKeepingBottom(*s);
    // The qualified name calls the base class's Activate directly, bypassing any override.
    s->SpriteBaseVT::Activate();
    if (action == action::splash && tint == kSwampTint) s->lookup = swampTABLE;
    effect::Kind(*s) = tint;
    // Hay gets a timer of 1 instead, the same hold that its step function sets after each frame.
    if (action == action::splash)
        s->color.alpha = kSplashOpacity;
    else
        s->timer = 1;
    return true;
}

void DoSmallSplash(int16_t action, int16_t h, int16_t v) {
    SpriteVT* s = TakeEffectSlot(SPEC, specNum, action);
    if (!s) return;
    StandOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
    ALSound* sound = &splashSND[0];
    // Hay shares the splash setup and then swaps in its own sound, lookup and brightness.
    if (action == action::hay) {
        sound = &leavesSND;
        s->lookup = slimeTABLE[0];
        s->color.SetBright(kHayBrightness);
    }
    PlaySound_RU3(sound, NextChanRU3(), &s->base.drawRect, kFullVolume, kNaturalNote, 0);
}

void DoSplash2(int16_t h, int16_t v, int8_t tint) {
    // AnimateSpecials keeps its place in specNum, so the taken slot's index goes to a local.
    int8_t slot = 0;
    SpriteVT* s = TakeEffectSlot(SPEC, slot, action::splash);
    if (!s) return;
    StandOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
    if (tint == kSwampTint) s->lookup = swampTABLE;
    effect::Kind(*s) = tint;
    s->scale = 0;
    PlaySound_RU3(&splashSND[0], NextChanRU3(), &s->base.rect, kFullVolume, kNaturalNote, 0);
}

void AnimateSprite_Splash(SpriteClass* s) {
    // The test comes before the step, so frame 7 lasts until the next call: a splash begun at
    // frame 0 ends on the eighth.
    if (s->base.step >= kSplashLastFrame) {
        EnemyOff(s);
        return;
    }
    s->base.step++;
    FitScaledKeepingBottom(*s);
}

void AnimateSprite_Leaves(SpriteVT* s) {
    if (s->base.step >= kHayLastFrame) {
        s->base.on = 0;
        return;
    }
    s->base.step++;
    FitScaledKeepingBottom(*s);
    // In AnimateSpecial this timer uses up the next call, which halves the pace of the hay.
    s->timer = 1;
}

#include "game/objects/specials_passes.h"

#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/objects/debris.h"
#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/splash.h"

namespace {

constexpr int8_t kLastSmokeFrame = 6;
constexpr int8_t kBiggestFire = 4;
constexpr int8_t kGlowLow = 12, kGlowHigh = 24;
constexpr int8_t kShineStep = 6, kShineFull = 32;

// Grows to frame 4 and shrinks back to 0, darkening by 2 each frame; ends at 0.
void AnimateBombFire(SpriteVT& s) {
    if (s.animDir == 1) {
        if (s.base.step > 3) return;
        s.base.step++;
        s.level = int8_t(s.level - 2);  // level: bright
        RefitCentred(s);
        if (s.base.step == kBiggestFire) s.animDir = -1;
    } else if (s.base.step > 0) {
        s.base.step--;
        s.level = int8_t(s.level - 2);
        RefitCentred(s);
    } else {
        s.base.on = 0;
    }
}

void AnimateSmokeCloud(SpriteVT& s) {
    s.timer = int8_t(effect::Timer2(s));
    if (s.base.step > kLastSmokeFrame) {
        s.base.on = 0;
        return;
    }
    s.base.step++;
    RefitCentred(s);
}

// Swings between 12 and 24; a glow with a count ends at its count-th peak.
void AnimateGlow(SpriteVT& s) {
    int8_t& bright = s.level;  // level: bright
    if (bright == 0) {
        bright = 1;
        s.animDir = 1;
    } else if (s.animDir == 1) {
        if (bright <= kGlowHigh - 1) {
            bright++;
            return;
        }
        bright = kGlowHigh;
        s.animDir = -1;
        if (effect::Count(s) != 0 && --effect::Count(s) == 0) s.base.on = 0;
    } else if (bright > kGlowLow) {
        bright--;
    } else {
        bright = kGlowLow;
        s.animDir = 1;
    }
}

// A dark shine waits for one chance in 20 a step; a twinkle brightens by 6
// to full, dims back to dark, then rests a second; a one-shot sparkle (kind
// 1 to 3) ends there instead.
void AnimateTwinkle(SpriteVT& s) {
    if (s.level == 0 && s.animDir == -1) {
        if (RandomOf(20) == 0) s.animDir = 1;
    } else {
        s.level = int8_t(s.level + kShineStep * s.animDir);
        if (s.level > kShineFull - 1) {
            s.level = kShineFull;
            s.animDir = int8_t(-s.animDir);
        } else if (s.level <= 0) {
            s.level = 0;
            s.timer = int8_t(GameSecs(1));
            if (effect::Kind(s) >= 1 && effect::Kind(s) <= 3) s.base.on = 0;  // one-shot sparkles
        }
    }
    FitScaledCentred(s);
}

void AnimateSpecial(SpriteVT& s) {
    AnimateSprite_FadeAway(&s);
    if (s.timer != 0) {
        s.timer--;
        return;
    }
    const int16_t action = s.base.action;
    if (IsDebris(action) || action == action::pourwater) return;
    switch (action) {
        case action::fireface:
            s.color.alpha = int8_t(s.color.alpha - 4);
            if (s.color.alpha <= 0) s.base.on = 0;
            break;
        case action::splash: AnimateSprite_Splash(&s); break;
        case action::bombfire: AnimateBombFire(s); break;
        case action::smokecloud: AnimateSmokeCloud(s); break;
        case action::glow: AnimateGlow(s); break;
        case action::orbshine: AnimateTwinkle(s); break;
        case action::hay: AnimateSprite_Leaves(&s); break;
        default:
            s.level = int8_t(s.level - 4);
            if (uint8_t(s.level) <= 11) s.base.on = 0;
            break;
    }
}

// The power icon fades in (animDir 1) or out by 3 a step.
void FadePowerIcon(SpriteVT& icon) {
    icon.color.alpha = int8_t(icon.color.alpha + 3 * icon.animDir);
    if (icon.animDir == 1 ? icon.color.alpha > 31 : icon.color.alpha <= 0) icon.base.on = 0;
}

// An armour icon brightens back to normal (animDir 1) or fades out.
void FadeArmourIcon(SpriteVT& icon) {
    if (icon.animDir == 1) {
        icon.level = int8_t(icon.level - 1);
        if (uint8_t(icon.level) <= 32) {
            icon.level = 32;
            icon.base.on = 0;
        }
        return;
    }
    icon.color.alpha = int8_t(icon.color.alpha - 3);
    if (icon.color.alpha <= 0) icon.base.on = 0;
}

}  // namespace

void MoveSpecials() {
    for (specNum = int8_t(FirstOn(SPEC)); specNum >= 0; specNum = NextOn(SPEC, specNum)) {
        SpriteVT& s = SPEC[uint32_t(specNum)];
        if (s.base.action == action::smokecloud)
            OffsetSprite_VT(s, int16_t(s.speedH), int16_t(s.speedV));
    }
}

void AnimateSpecials() {
    for (specNum = int8_t(FirstOn(SPEC)); specNum >= 0; specNum = NextOn(SPEC, specNum))
        AnimateSpecial(SPEC[uint32_t(specNum)]);
    if (statPOW.base.on) FadePowerIcon(statPOW);
    for (SpriteVT& icon : statARMOR)
        if (icon.base.on) FadeArmourIcon(icon);
}

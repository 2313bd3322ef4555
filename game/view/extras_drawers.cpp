#include "game/view/extras_drawers.h"

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/sprite_draw_wrappers.h"

namespace {

enum Action : int16_t {
    kKnife = 18,
    kKnifeStuck = 19,
    kArmour = 24,
    kAlert = 26,
    kSnakeFall = 95,
    kRock = 209,
    kFire = 239,
    kSplash = 240,
    kDivide = 252,
    kPuff = 253,
    kSmokePuff = 268,
    kSmokeCloud = 269,
    kWallClock = 281,
    kFlash = 302,
    kDragonFire = 303,
    kGlow = 304,
    kOrbShine = 306,
    kSmallFire = 308,
    kFireball = 309,
    kStoneball = 310,
    kHay = 317,
    kCogwheel = 333,
    kBreakBrick = 340,
    kSlots = 341,
    kLeaf = 346,
    kWizardZap = 358,
};

constexpr uint8_t kOrbShineInFront = 3;  // the orb shine's variant drawn here

const Rect* View() { return &viewRECT; }

void DrawExtra(SpriteVT& extra) {
    const SpriteBase& base = extra.base;
    const Rect* source = FrameRect(base);
    const uint8_t flip = Low(base.flipH);
    switch (base.action) {
        case kAlert:
        case kBreakBrick:
        case kLeaf:
            CopyFrameRGB(base.sheet, base, source, &extra.drawClip, 1, nullptr, &extra.color, flip, nullptr);
            break;
        case kFire:
        case kWallClock:
        case kGlow:
        case kSlots:
            break;  // the switch drawer's
        case kSplash:
            if (extra.byteJ >= 0 && extra.byteJ <= 3)  // variant; 3 has no table
                ScaleFrameRGB(otherPMAP, base, source, View(), 1, extra.byteJ == 3 ? nullptr : extra.lookup,
                              &extra.color, 0, 0, 0, nullptr);
            break;
        case kDivide:
            ScaleFrameRGB(otherPMAP, base, FrameRect(divideFRAME, 6, base.step), View(), 0, nullptr, nullptr,
                          flip, 0, 0, base.mask);
            break;
        case kPuff: {
            const Rect* puff = FrameRect(&puffFRAME[0][0], 8, base.step + 4 * extra.byteJ);
            if (puff)
                CopySpriteRGB16(otherPMAP, buildPMAP, nullptr, puff, &base.drawRect, View(), 1, -1, nullptr,
                                &extra.color, flip, Low(base.flipV), 0, nullptr, nullptr, nullptr);
            break;
        }
        case kSmokePuff:
        case kSmokeCloud:
            ScaleFrameRGB(otherPMAP, base, source, View(), 0, nullptr, &extra.color, flip, 0, 0, base.mask);
            break;
        case kFlash:
            CopyFrameRGB(skyStuffPMAP, base, &flashFRAME[0].rect, View(), 0, nullptr, &extra.color, 0,
                         base.mask);
            break;
        case kHay:
            DrawSprite_Leaves(&extra);
            break;
        case kCogwheel:
            if (extra.byte2)  // byte2: inFront, while the hero stands above it
                CopyFrameRGB(specPMAP, base, source, &extra.drawClip, 0, nullptr, nullptr, flip, base.mask);
            break;
        default:
            CopyFrame(base.sheet, base, source, &extra.drawClip, 1, flip);
            break;
    }
}

void DrawFire(SpriteVT& fire) {
    switch (fire.base.action) {
        case kSplash:
            DrawSprite_Splash(&fire);
            break;
        case kRock:
            DrawFrame(heroPMAP, fire.base, FrameRect(fire.base), View(), nullptr, &fire.color, 0);
            break;
        case kFireball:
            DrawSprite_Fireball(&fire);
            break;
        case kStoneball:
            DrawSprite_Stoneball(&fire);
            break;
        default:
            CopyFrameRGB(enemyPMAP, fire.base, FrameRect(fire.base), View(), 1, fire.lookup, &fire.color, 0,
                         nullptr);
            break;
    }
}

void DrawSpell() {
    if (!SPELL.base.on) return;
    switch (SPELL.base.action) {
        case kFireball:
            DrawSprite_Fireball(&SPELL);
            break;
        case kSnakeFall:
        case kStoneball:
            DrawSprite_Stoneball(&SPELL);
            break;
        case kWizardZap:
            CopyFrameRGB(SPELL.base.sheet, SPELL.base, FrameRect(SPELL.base), View(), 1, nullptr,
                         &SPELL.color, 0, nullptr);
            break;
        default:
            break;
    }
}

void DrawBossPower(const SpriteVT& power) {
    const SpriteBase& base = power.base;
    const Rect* source = FrameRect(base);
    const uint8_t flip = Low(base.flipH);
    switch (base.action) {
        case kKnife:
        case kKnifeStuck:
            DrawFrame(bknightPMAP, base, source, View(), nullptr, &power.color, flip, 0, int8_t(base.turns));
            break;
        case kArmour:
            ScaleFrameRGB(base.sheet, base, source, View(), 0, nullptr, &power.color, 0, 0, 0, base.mask);
            break;
        case kSmokeCloud:
            ScaleFrameRGB(otherPMAP, base, source, View(), 0, nullptr, &power.color, flip, 0, 0, base.mask);
            break;
        case kDragonFire:
        case kSmallFire:
            ScaleFrameRGB(skyStuffPMAP, base, source, View(), 1, nullptr, &power.color, flip, Low(base.flipV),
                          int8_t(base.turns), GetPixMapAlpha(skyStuffPMAP));
            break;
        default:
            break;
    }
}

}  // namespace

void DrawExtras() {
    TraceCall("DrawExtras");
    for (extraNum = int8_t(EXTRA.Size() - 1); extraNum >= 0; extraNum--) {
        SpriteVT& extra = EXTRA[uint32_t(extraNum)];
        if (extra.base.on) DrawExtra(extra);
    }
    for (fireNum = int8_t(FIRE.Size() - 1); fireNum >= 0; fireNum--) {
        SpriteVT& fire = FIRE[uint32_t(fireNum)];
        if (fire.base.on) DrawFire(fire);
    }
    DrawSpell();
    for (bossPowNum = int8_t(BOSSPOW.Size() - 1); bossPowNum >= 0; bossPowNum--) {
        const SpriteVT& power = BOSSPOW[uint32_t(bossPowNum)];
        if (power.base.on) DrawBossPower(power);
    }
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& shine = SPEC[uint32_t(specNum)];
        if (!shine.base.on || shine.base.action != kOrbShine || uint8_t(shine.byteJ) != kOrbShineInFront)
            continue;
        shine.color.alpha = shine.level;  // level: light
        ScaleFrameRGB(skyStuffPMAP, shine.base, FrameRect(shine.base), View(), 0, nullptr, &shine.color, 0, 0,
                      0, GetPixMapAlpha(skyStuffPMAP));
    }
    for (flyNum = int8_t(FLY.Size() - 1); flyNum >= 0; flyNum--) {
        const SpriteVT& fly = FLY[uint32_t(flyNum)];
        if (fly.base.on)
            CopyFrameRGB(otherPMAP, fly.base, FrameRect(fly.base), View(), 1, nullptr, &fly.color, 0,
                         nullptr);
    }
}

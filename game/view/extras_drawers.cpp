/*
 * Draws the short-lived effects and small objects into buildPMAP, layer upon layer: extras, fires,
 * the spell, boss powers, one kind of orb shine, and the flies on top. The pool loops pass over
 * slots that are off, and the drawers then switch on the action, which decides the sheet, blit
 * mode, clip and alpha map. Scans run downward, so slot 0 of a pool ends up in front. Frames out
 * of range mostly need no test here, since the shared frame blits ignore a null source.
 */
#include "game/view/extras_drawers.h"

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/objects/effect_roles.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/sprite_draw_wrappers.h"

namespace {

constexpr uint8_t kOrbShineInFront = 3;  // the orb shine's variant drawn here

// Hands out the address of the global, so the clip follows viewRECT as it stands at the moment of
// the blit.
const Rect* View() { return &viewRECT; }

void DrawExtra(SpriteVT& extra) {
    const SpriteBase& base = extra.base;
    const Rect* source = FrameRect(base);
    const uint8_t flip = Low(base.flipH);
    // Actions not listed reach the default, a plain copy from the sprite's own sheet; an action
    // that must not be drawn here therefore needs a case of its own.
    switch (base.action) {
        case action::bkalert:
        case action::breakbrick:
        case action::leaf:
            CopyFrameRGB(base.sheet, base, source, &extra.drawClip, 1, nullptr, &extra.color, flip, nullptr);
            break;
        // Listed so that they do not fall into the default and get drawn here as well.
        case action::fire:
        case action::wallclock:
        case action::glow:
        case action::slots:
            break;  // the switch drawer's
        case action::splash:
            // Variants outside 0 to 3 draw nothing. The splash is never flipped, whatever flipH
            // says.
            if (const int8_t variant = effect::Kind(extra); variant >= 0 && variant <= 3)  // 3 has no table
                ScaleFrameRGB(otherPMAP, base, source, View(), 1, variant == 3 ? nullptr : extra.lookup, &extra.color,
                              0, 0, 0, nullptr);
            break;
        case action::divide:
            // The frame is taken from divideFRAME by step, so steps 0 to 5 show and any other
            // draws nothing.
            ScaleFrameRGB(otherPMAP, base, FrameRect(divideFRAME, 6, base.step), View(), 0, nullptr, nullptr,
                          flip, 0, 0, base.mask);
            break;
        case action::puff: {
            // Two kinds of four frames: kind 1 at step 2 gives 2 + 4 = 6. Kind 2 would start at 8,
            // outside the table, and draw nothing.
            const Rect* puff = FrameRect(&puffFRAME[0][0], 8, base.step + 4 * effect::Kind(extra));
            // This blit bypasses the shared helpers in order to pass flipV, so it makes the null
            // test itself.
            if (puff)
                CopySpriteRGB16(otherPMAP, buildPMAP, nullptr, puff, &base.drawRect, View(), 1, -1, nullptr,
                                &extra.color, flip, Low(base.flipV), 0, nullptr, nullptr, nullptr);
            break;
        }
        case action::smokepuff:
        case action::smokecloud:
            ScaleFrameRGB(otherPMAP, base, source, View(), 0, nullptr, &extra.color, flip, 0, 0, base.mask);
            break;
        case action::flash:
            // The first flash frame is used whatever the step, and the sprite's mask shapes it.
            CopyFrameRGB(skyStuffPMAP, base, &flashFRAME[0].rect, View(), 0, nullptr, &extra.color, 0,
                         base.mask);
            break;
        case action::hay:
            DrawSprite_Leaves(&extra);
            break;
        case action::cogwheel:
            // With Front unset the cogwheel is left out of this pass altogether.
            if (effect::Front(extra))  // while the hero stands above it
                CopyFrameRGB(specPMAP, base, source, &extra.drawClip, 0, nullptr, nullptr, flip, base.mask);
            break;
        default:
            // The plain blitter takes no tint, so a colour set on such an extra has no effect
            // here.
            CopyFrame(base.sheet, base, source, &extra.drawClip, 1, flip);
            break;
    }
}

void DrawFire(SpriteVT& fire) {
    switch (fire.base.action) {
        case action::splash:
            DrawSprite_Splash(&fire);
            break;
        case action::rock:
            // The rock uses the shadow-casting wrapper and the hero's sheet, while the default
            // below uses a blitter without shadow mode and the enemies' sheet.
            DrawFrame(heroPMAP, fire.base, FrameRect(fire.base), View(), nullptr, &fire.color, 0);
            break;
        case action::fireball:
            DrawSprite_Fireball(&fire, effect::Toggle(fire));
            break;
        case action::stoneball:
            DrawSprite_Stoneball(&fire, effect::Toggle(fire));
            break;
        default:
            CopyFrameRGB(enemyPMAP, fire.base, FrameRect(fire.base), View(), 1, fire.lookup, &fire.color, 0,
                         nullptr);
            break;
    }
}

void DrawSpell() {
    // The spell is a single sprite and not a pool, so the test for being on is made here and not
    // in a loop.
    if (!SPELL.base.on) return;
    switch (SPELL.base.action) {
        case action::fireball:
            DrawSprite_Fireball(&SPELL, effect::Toggle(SPELL));
            break;
        // A falling snake is drawn exactly as a stone ball.
        case action::snakefall:
        case action::stoneball:
            DrawSprite_Stoneball(&SPELL, effect::Toggle(SPELL));
            break;
        case action::wizzap:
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
    // An action without a case draws nothing, unlike in DrawExtra, so a new boss power needs its
    // own entry.
    switch (base.action) {
        case action::bkknife:
        case action::knifestick:
            DrawFrame(bknightPMAP, base, source, View(), nullptr, &power.color, flip, 0, int8_t(base.turns));
            break;
        case action::bkarmor:
            ScaleFrameRGB(base.sheet, base, source, View(), 0, nullptr, &power.color, 0, 0, 0, base.mask);
            break;
        case action::smokecloud:
            ScaleFrameRGB(otherPMAP, base, source, View(), 0, nullptr, &power.color, flip, 0, 0, base.mask);
            break;
        case action::dragfire:
        case action::smallfire:
            // The alpha map is that of the whole sheet, where the armour and the smoke use the
            // sprite's own mask. Flames are also the only powers here flipped vertically.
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
        // Orb shines of other kinds, and whatever else SPEC holds, are passed over in this scan.
        if (!shine.base.on || shine.base.action != action::orbshine ||
            uint8_t(effect::Kind(shine)) != kOrbShineInFront)
            continue;
        // The alpha is overwritten from level at each draw, so a fade has to change level; a value
        // put into color.alpha would be lost.
        shine.color.alpha = shine.level;  // level: light
        ScaleFrameRGB(skyStuffPMAP, shine.base, FrameRect(shine.base), View(), 0, nullptr, &shine.color, 0, 0,
                      0, GetPixMapAlpha(skyStuffPMAP));
    }
    // Flies come last and therefore lie over everything drawn above.
    for (flyNum = int8_t(FLY.Size() - 1); flyNum >= 0; flyNum--) {
        const SpriteVT& fly = FLY[uint32_t(flyNum)];
        if (fly.base.on)
            CopyFrameRGB(otherPMAP, fly.base, FrameRect(fly.base), View(), 1, nullptr, &fly.color, 0,
                         nullptr);
    }
}

/*
 * Draws the rolling objects, lasers, lit bombs, weapons, status-bar icons and bulk water. A
 * weapon's Front flag sorts it between DrawWeaponsA and DrawWeaponsB, and its action picks the
 * sheet. World objects are clipped to the view, while the icons use base.rect as screen pixels and
 * first restore the background under themselves. DrawLaser and the armour loop also write to their
 * sprites while drawing.
 */
#include "game/view/weapon_drawers.h"

#include <iterator>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_screen.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/objects/effect_roles.h"
#include "game/objects/trap_roles.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/status_bar.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kMountedPiece = 1564;  // the rack piece of a weapon mounted on the wall
constexpr int8_t kSwordThrust = 9, kSwordThrustHeld = 12;  // the held sword's step 9 shows frame 12

const Rect* View() { return &viewRECT; }

// Tells which weapons come from specPMAP. knifeToo is set by DrawWeaponInFront alone, so a knife
// behind the hero is drawn from otherPMAP.
bool IsSpecialWeapon(int16_t actionNum, bool knifeToo) {
    return actionNum == action::mace || actionNum == action::shovel || actionNum == action::hammer ||
           actionNum == action::sword || actionNum == action::crossbow ||
           (knifeToo && actionNum == action::knife);
}

// E narrowed to width w: centred for side 0, at its right edge for a
// negative side, at its left edge for a positive one.
void PlacePiece(Rect& e, int8_t side, int16_t w) {
    // For e from 100 to 140 and w 16, side 0 gives 112 to 128, a negative side 124 to 140 and a
    // positive one 100 to 116. The last two read a single edge, so they also work on the
    // zero-width e that DrawLaser passes.
    if (side == 0) {
        e.left = int16_t(e.left + (e.right - e.left) / 2 - w / 2);
        e.right = int16_t(e.left + w);
    } else if (side < 0) {
        e.left = int16_t(e.right - w);
    } else {
        e.right = int16_t(e.left + w);
    }
}

// A laser: the near emitter, (width - 32) / 8 beam segments and the far
// emitter, in the brightness its step gives it.
void DrawLaser(SpriteVT& laser) {
    const uint8_t brightness = uint8_t(trap::Brightness(laser));
    laser.color.SetBright(int8_t(brightness));
    Rect& draw = laser.base.drawRect;
    const int8_t facing = laser.facing;
    // A growing beam pushes its far edge out and a reversing one draws its near edge in, both in
    // drawRect itself. With facing 1 and growth 8, a beam from 100 to 180 becomes 100 to 188, or
    // 108 to 180 in reverse.
    if (!fpsInterpolate) {
        const bool reverse = trap::Reverse(laser) != 0;
        const bool forward = (facing == 1) != reverse;
        const auto growth = int16_t(trap::Growth(laser));
        if (forward)
            draw.right = int16_t(draw.right + (reverse ? -growth : growth));
        else
            draw.left = int16_t(draw.left + (reverse ? growth : -growth));
    }
    PixMapHandle alpha = GetPixMapAlpha(skyStuffPMAP);
    const Rect& emitter = laserFRAME[0].rect;
    const Rect& beam = laserFRAME[1].rect;
    const auto w = int16_t(emitter.right - emitter.left), s = int16_t(beam.right - beam.left);
    const uint8_t flip = Low(laser.base.flipH);
    auto blit = [&laser, alpha](const Rect& source, const Rect& at, int32_t mode, uint8_t flipH) {
        CopySpriteRGB16(skyStuffPMAP, buildPMAP, nullptr, &source, &at, View(), mode, -1, nullptr,
                        &laser.color, flipH, 0, 0, nullptr, alpha, nullptr);
    };
    Rect e = draw;
    PlacePiece(e, facing, w);
    blit(emitter, e, 1, flip);
    // Collapses e onto the emitter's inner edge, where PlacePiece then sets the first beam
    // segment.
    if (facing == 1)
        e.left = e.right;
    else
        e.right = e.left;
    PlacePiece(e, facing, s);
    // A width of 112 leaves 80 between the emitters, so 10 segments. 32 and 8 are fixed while the
    // pieces use the frames' own widths, so the two must agree. Below a width of 40 the loop does
    // not run.
    const int segments = (draw.right - draw.left - 32) / 8;
    for (int i = 0; i < segments; i++) {
        blit(beam, e, 0, 0);
        OffsetRect(&e, int16_t(s * facing), 0);
    }
    // The far emitter is set against the rectangle's end, not the last segment, and has the
    // opposite flip, so the pair mirror each other.
    if (facing == 1)
        e.right = draw.right;
    else
        e.left = draw.left;
    PlacePiece(e, int8_t(-facing), w);
    blit(emitter, e, 1, flip ? 0 : 1);
}

// A lit bomb's body and its fuse flame at the bomb's align point 0.
void DrawLitBomb(const SpriteVT& bomb) {
    const Frame* frame = bomb.base.CurrentFrame();
    if (!frame) return;
    CopySprite(otherPMAP, buildPMAP, nullptr, &frame->rect, &bomb.base.drawRect, View(), 1, -1, nullptr,
               nullptr, Low(bomb.base.flipH), 0, 0, nullptr);
    // The align point is in sheet pixels, like the frame's rectangle. For a frame from 40 to 60
    // and a point at 45, the fuse is 5 pixels from the bomb's left side, or 60 - 45 = 15 when
    // flipped.
    const Point anchor = frame->AlignPoint(0);
    const Rect& f = frame->rect;
    const Rect& at = bomb.base.rect;
    const auto x = int16_t(at.left + (bomb.base.flipH ? f.right - anchor.h : anchor.h - f.left));
    const auto y = int16_t(at.top + (anchor.v - f.top));
    const Rect& flame = bombfireFRAME[0].rect;
    // Three quarters of the picture, dividing first: a width of 30 gives 7 * 3 = 21, not 22.
    const auto width = int16_t((flame.right - flame.left) / 4 * 3),
               height = int16_t((flame.bottom - flame.top) / 4 * 3);
    const auto left = int16_t(x - width / 2), top = int16_t(y - height / 2 - 2);
    Rect r{top, left, int16_t(top + height), int16_t(left + width)};
    const ViewPlacement view = CurrentViewPlacement();
    // The flame is placed from the level rectangle, so the scroll has to come off here. An
    // interpolated frame also moves it back by half the speed: 3 pixels for a speed of 6.
    OffsetRect(&r, int16_t(-view.scrollH), int16_t(-view.scrollV));
    if (fpsInterpolate) OffsetRect(&r, int16_t(-bomb.speedH / 2), int16_t(-bomb.speedV / 2));
    // Flame 0 gives alpha 8, flame 1 gives 32.
    const auto alpha = uint16_t(effect::Flame(bomb) * 24 + 8);
    CopyScaleSpriteRGB(otherPMAP, buildPMAP, nullptr, &flame, &r, View(), 1, -1, nullptr,
                       QuickRGBA16(32, 32, 32, alpha), 0, 0, int8_t(bomb.base.turns), nullptr,
                       GetPixMapAlpha(otherPMAP), nullptr);
}

void DrawWeaponBehind(Weapon& weapon) {
    const SpriteBase& base = weapon.base;
    const Rect* source = FrameRect(base);
    if (base.action == action::splash) {
        DrawSprite_Splash(&weapon);
    } else if (IsSpecialWeapon(base.action, false)) {
        if (shadowMode && weapon::TimerF(weapon) == kMountedPiece) return;
        DrawFrame(specPMAP, base, source, View(), nullptr, nullptr, Low(base.flipH), Low(base.flipV),
                  int8_t(base.turns));
    } else {
        DrawFrame(otherPMAP, base, source, View(), nullptr, nullptr, Low(base.flipH));
    }
}

void DrawWeaponInFront(Weapon& weapon) {
    const SpriteBase& base = weapon.base;
    const Rect* source = FrameRect(base);
    if (base.action == action::splash) {
        DrawSprite_Splash(&weapon);
    } else if (IsSpecialWeapon(base.action, true)) {
        // Only the sword in the hero's hand swaps its picture; one lying or thrown keeps the frame
        // of its step. base.step itself stays 9.
        const bool heldThrust =
            HERO.HasWeapon(0) == &weapon && base.action == action::sword && base.step == kSwordThrust;
        if (heldThrust) source = &swordFRAME[kSwordThrustHeld].rect;
        DrawFrame(specPMAP, base, source, View(), nullptr, &weapon.color, Low(base.flipH), Low(base.flipV),
                  int8_t(base.turns));
    } else {
        DrawFrame(base.action == action::whip ? specPMAP : otherPMAP, base, source, View(), nullptr, nullptr,
                  Low(base.flipH));
    }
}

// The flying pictures are placed in screen pixels (their level rectangle)
// over the view's back buffer.
void RestoreBack(const SpriteVT& flying) {
    CopyBits(backPMAP, buildPMAP, &flying.base.rect, &flying.base.rect, 0, nullptr);
}

void DrawFlyingToBar(SpriteVT& flying, PixMapHandle sheet, const Rect* clip, int32_t mode,
                     PixMapHandle alpha) {
    const Rect* source = FrameRect(flying.base);
    if (!source) return;
    CopySpriteRGB16(sheet, buildPMAP, nullptr, source, &flying.base.rect, clip, mode, -1, nullptr,
                    &flying.color, 0, 0, 0, nullptr, alpha, nullptr);
}

}  // namespace

void DrawBoulders() {
    TraceCall("DrawBoulders");
    for (bouldNum = int8_t(BOULD.Size() - 1); bouldNum >= 0; bouldNum--) {
        SpriteVT& boulder = BOULD[uint32_t(bouldNum)];
        if (!boulder.base.on) continue;
        if (boulder.base.action == action::splash)
            DrawSprite_Splash(&boulder);
        else
            DrawFrame(boulder.base.action == action::steelball ? specPMAP : enemyPMAP, boulder.base,
                      FrameRect(boulder.base), View(), nullptr, nullptr, Low(boulder.base.flipH));
    }
    if (!shadowMode) {
        for (laserNum = 0; laserNum < int8_t(LASER.Size()); laserNum++) {
            SpriteVT& laser = LASER[uint32_t(laserNum)];
            if (laser.base.on && laser.base.action == action::laser) DrawLaser(laser);
        }
    }
    for (bombNum = int8_t(BOMB.Size() - 1); bombNum >= 0; bombNum--) {
        const SpriteVT& bomb = BOMB[uint32_t(bombNum)];
        const int16_t actionNum = bomb.base.action;
        // Exploding bombs and those acting as splash or hay are passed over, or they would get a
        // lit bomb's body and flame.
        if (bomb.base.on && actionNum != action::bombexpl && actionNum != action::splash &&
            actionNum != action::hay)
            DrawLitBomb(bomb);
    }
}

void DrawWeaponsA() {
    TraceCall("DrawWeaponsA");
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        Weapon& weapon = WEAP[uint32_t(weapNum)];
        if (weapon.base.on && !weapon::Front(weapon)) DrawWeaponBehind(weapon);
    }
}

void DrawWeaponsB() {
    TraceCall("DrawWeaponsB");
    // The first round skips topWEAP and the second draws nothing else, so it ends on top. If it is
    // not an active front weapon, the second round draws nothing.
    for (bool last : {false, true}) {
        for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
            Weapon& weapon = WEAP[uint32_t(weapNum)];
            if (weapon.base.on && weapon::Front(weapon) && (&weapon == topWEAP) == last) DrawWeaponInFront(weapon);
        }
    }
    if (shadowMode) return;
    for (SpriteVT& armour : statARMOR) {
        if (!armour.base.on) continue;
        RestoreBack(armour);
        const int8_t level = armour.level;
        // At level 32 red and blue are both 32; at 64 red is 32 + 20.8, cut to 52, and blue 64.
        // Green keeps its value.
        armour.color.red = uint8_t(int32_t(32.0f + float(level - 32) * 0.65f));
        armour.color.blue = uint8_t(level);
        DrawFlyingToBar(armour, otherPMAP, &statusBAR.barRect, 0, GetPixMapAlpha(otherPMAP));
    }
    if (!statPOW.base.on) return;
    RestoreBack(statPOW);
    static const Rect kScreen{0, 0, 480, 640};  // the main device's bounds
    // An armour icon is cut off at the bar, like the pieces above; another icon may cross the
    // whole screen.
    if (statPOW.base.action == action::armor)
        DrawFlyingToBar(statPOW, otherPMAP, &statusBAR.barRect, 0, GetPixMapAlpha(otherPMAP));
    else
        DrawFlyingToBar(statPOW, IsSpecialWeapon(statPOW.base.action, false) ? specPMAP : otherPMAP, &kScreen,
                        1, nullptr);
}

void DrawWater() {
    TraceCall("DrawWater");
    // Water with another action is left out; the sheet comes from the sprite itself.
    if (WATER.base.on && WATER.base.action == action::bulkwater)
        CopyFrameRGB(WATER.base.sheet, WATER.base, FrameRect(WATER.base), View(), 1, nullptr, &WATER.color, 0,
                     nullptr);
}

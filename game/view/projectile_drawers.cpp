/*
 * Composites thrown objects, their remains and their glows into buildPMAP. DrawRocks walks three
 * pools in turn, rocks, then bombs, then explosions, so later pools cover earlier ones. It hands
 * rocks on through the global rockNum, and DrawRock picks a small drawer by the sprite's action.
 * The glowing drawers paint the body first and end in DrawGlowAt, which lays one shared picture
 * over it. The global shadowMode decides whether glows and explosions appear, so it must be set
 * before the pass begins.
 */
#include "game/view/projectile_drawers.h"

#include <iterator>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/hero_sprite.h"
#include "game/core/lookup_tables.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/hero_roles.h"
#include "game/objects/effect_roles.h"
#include "game/screens/status_drawing.h"
#include "game/view/drawer_frames.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"

namespace {

// The glow picture at three quarters of its size, centred on the sprite,
// painted in the sprite's glow colour (color16) at the alpha level; nothing
// in the shadow pass.
void DrawGlowAt(SpriteVT* sprite, int8_t alpha) {
    if (shadowMode) return;
    // The first glow frame serves all callers; size and place come from the sprite's draw
    // rectangle, strength from the alpha.
    const Rect& glow = glowFRAME[0].rect;
    const auto width = int16_t(float(glow.right - glow.left) * 0.75f);
    const auto height = int16_t(float(glow.bottom - glow.top) * 0.75f);
    const Rect& d = sprite->base.drawRect;
    // Centres with whole-pixel halves. A glow 50 wide shrinks to 37; over a sprite from 100 to 140
    // it starts at 100 + 20 - 18 = 102 and ends at 139.
    const auto left = int16_t(d.left + (d.right - d.left) / 2 - width / 2);
    const auto top = int16_t(d.top + (d.bottom - d.top) / 2 - height / 2);
    const Rect at{top, left, int16_t(top + height), int16_t(left + width)};
    // The alpha passes through uint8_t, so a negative level would turn into a large one, -2 into
    // 254. Callers must keep it at 0 or above.
    CopyScaleSpriteRGB(skyStuffPMAP, buildPMAP, nullptr, &glow, &at, &viewRECT, 0, sprite->color16, nullptr,
                       QuickRGBA16(32, 32, 32, uint16_t(uint8_t(alpha))), 0, 0, 0, nullptr,
                       GetPixMapAlpha(skyStuffPMAP), nullptr);
}

}  // namespace

void DrawSprite_Fireball(SpriteVT* sprite, int8_t flicker) {
    CopyFrameRGB(skyStuffPMAP, sprite->base, FrameRect(sprite->base), &viewRECT, 0, sprite->lookup,
                 &sprite->color, Low(sprite->base.flipH), sprite->base.mask);
    // Gives alpha 6 or 8, weaker than the 10 or 12 of DrawSprite_Glow.
    DrawGlowAt(sprite, int8_t(2 * flicker + 6));
}

void DrawSprite_Glow(SpriteVT* sprite, int8_t flicker) {
    if (sprite->base.action == action::splat) {
        // Step 0 gives 12, step 3 gives 6 and step 6 gives 0. From step 7 on the result is
        // negative and is held at 0, since DrawGlowAt would read it as a strong alpha.
        const int alpha = 12 - 2 * sprite->base.step;
        DrawGlowAt(sprite, int8_t(alpha < 0 ? 0 : alpha));
    } else {
        DrawGlowAt(sprite, int8_t(2 * flicker + 10));
    }
}

void DrawSprite_Stoneball(SpriteVT* sprite, int8_t flicker) {
    // The sheet is stored in the sprite and stays there after the call. It must be set before the
    // copy below, which reads it as its source.
    sprite->base.sheet = sprite->base.action == action::stoneball ? skyStuffPMAP : enemyPMAP;
    // The body is cut to the sprite's own drawClip, while the glow that follows is cut to
    // viewRECT.
    CopyFrameRGB(sprite->base.sheet, sprite->base, FrameRect(sprite->base), &sprite->drawClip, 1,
                 sprite->lookup, &sprite->color, 0, nullptr);
    DrawSprite_Glow(sprite, flicker);
}

void DrawSprite_Splat(SpriteVT* sprite) {
    // Tables are told apart by address, not by content. The null test keeps a splat without a
    // table from matching should medusaTABLE itself be null.
    const bool medusa = sprite->lookup && sprite->lookup == medusaTABLE;
    const int16_t level = medusa ? 20 : 32;
    DrawFrame(enemyPMAP, sprite->base,
              FrameRect(splatFRAME, int32_t(std::size(splatFRAME)), sprite->base.step), &viewRECT,
              sprite->lookup, QuickRGBA16(level, level, level, 32), 0);
    const uint16_t* table = sprite->lookup;
    const bool glows = table && (table == stoneTABLE || table == glowTABLE || table == fireTABLE);
    if (glows) DrawSprite_Glow(sprite, 0);  // a splat's glow fades with its step, no flicker
}

void DrawSprite_Splash(SpriteClass* sprite) {
    ScaleFrameRGB(otherPMAP, sprite->base, FrameRect(sprite->base), &viewRECT, 1, sprite->lookup,
                  QuickRGBA16(32, 32, 32, 24), 0, 0, 0, nullptr);
}

void DrawSprite_Leaves(SpriteVT* sprite) {
    ScaleFrameRGB(specPMAP, sprite->base, FrameRect(sprite->base), &viewRECT, 1, sprite->lookup,
                  &sprite->color, 0, 0, 0, nullptr);
}

// The caller must leave a valid ROCK index in rockNum; the -1 that DrawRocks ends with would
// become a huge unsigned index. Whether the hero holds the rock is not tested here, so a held one
// can be drawn through this too.
void DrawRock() {
    SpriteVT& rock = ROCK[uint32_t(rockNum)];
    if (!rock.base.on) return;
    switch (rock.base.action) {
        case action::splat:
            DrawSprite_Splat(&rock);
            break;
        case action::arrow:
        case action::arrowstick:
            DrawFrame(enemyPMAP, rock.base, FrameRect(rock.base), &viewRECT, nullptr, nullptr,
                      Low(rock.base.flipH));
            break;
        case action::rock:
            if (halloweenMODE) {
                // An egg, turned by its spin, at its own size amid the rock's
                // rectangle (the rock's frame may be the larger, and the copy
                // draws only a source of the destination's size), where the
                // shadow pass centres it too.
                const Rect egg = CentredInSlot(eggPICT, rock.base.drawRect);
                DrawSprite(heroPMAP, buildPMAP, nullptr, &eggPICT, &egg, &viewRECT, 1, -1, nullptr, nullptr,
                           0, 0, int8_t(hero::Spin(rock)));
            } else {
                // The plain rock keeps to its first frame whatever its step.
                DrawFrame(heroPMAP, rock.base, &rockFRAME[0].rect, &viewRECT, nullptr, nullptr, 0);
            }
            break;
        case action::splash:
            DrawSprite_Splash(&rock);
            break;
        case action::fireball:
            DrawSprite_Fireball(&rock, hero::GlowPulse(rock));
            break;
        case action::stoneball:
            DrawSprite_Stoneball(&rock, hero::GlowPulse(rock));
            break;
        default:
            break;
    }
}

void DrawRocks() {
    TraceCall("DrawRocks");
    // The counter is the global one because DrawRock reads it. Counting down draws slot 0 last, so
    // lower slots end up on top where rocks overlap.
    for (rockNum = int8_t(ROCK.Size() - 1); rockNum >= 0; rockNum--) {
        const SpriteVT& rock = ROCK[uint32_t(rockNum)];
        if (rock.base.on && !hero::Held(rock)) DrawRock();  // one in the hero's hand is drawn with him
    }
    for (bombNum = int8_t(BOMB.Size() - 1); bombNum >= 0; bombNum--) {
        SpriteVT& bomb = BOMB[uint32_t(bombNum)];
        if (!bomb.base.on) continue;
        switch (bomb.base.action) {
            case action::bombexpl:
                CopyFrameRGB(otherPMAP, bomb.base, FrameRect(bomb.base), &viewRECT, 1, bomb.lookup, nullptr,
                             Low(bomb.base.flipH), bomb.base.mask);
                break;
            case action::hay:
                DrawSprite_Leaves(&bomb);
                break;
            case action::splash:
                DrawSprite_Splash(&bomb);
                break;
            default:
                break;  // a lit bomb: DrawBoulders draws it
        }
    }
    // Explosions cast no shadow. Setting explNum to -1 leaves it as the finished loop below would.
    if (shadowMode) {
        explNum = -1;
        return;
    }
    for (explNum = int8_t(EXPL.Size() - 1); explNum >= 0; explNum--) {
        const SpriteVT& explosion = EXPL[uint32_t(explNum)];
        if (!explosion.base.on) continue;
        ScaleFrameRGB(otherPMAP, explosion.base, FrameRect(explosion.base), &viewRECT, 1, explosion.lookup,
                      nullptr, Low(explosion.base.flipH), 0, 0, explosion.base.mask);
    }
}

void DrawMarker() {
    // A marker that is on but has no current frame is skipped, as the rectangle is passed straight
    // to the blitter.
    if (trainMARK.base.on && FrameRect(trainMARK.base)) {
        DrawSpriteAlphaShadow(specPMAP, buildPMAP, nullptr, FrameRect(trainMARK.base),
                              &trainMARK.base.drawRect, &viewRECT, 1, -1, nullptr, &trainMARK.color, 0, 0, 0,
                              nullptr, trainMARK.base.mask, int8_t(trainMARK.color.alpha / 2));
    }
    if (exitMARK.base.on && FrameRect(exitMARK.base)) {
        // Unlike the training marker, this one fades its shadow and can be flipped. Halving drops
        // the remainder: a tint alpha of 15 gives a shadow alpha of 7.
        DrawSpriteFadeShadow(specPMAP, buildPMAP, nullptr, FrameRect(exitMARK.base), &exitMARK.base.drawRect,
                             &viewRECT, 1, -1, nullptr, &exitMARK.color, Low(exitMARK.base.flipH), 0, 0,
                             int8_t(exitMARK.color.alpha / 2));
    }
}

void DrawLights() {
    TraceCall("DrawLights");
    constexpr int8_t kLitFrame = 2;  // a bomb fire lights the room from its third frame
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& fire = SPEC[uint32_t(specNum)];
        // Bomb fires share the SPEC pool with other objects, hence the test of the action.
        if (!fire.base.on || fire.base.action != action::bombfire || fire.base.step < kLitFrame) continue;
        const int8_t flicker = fire.base.step > kLitFrame ? 1 : 0;  // from its fourth frame on
        // Step 2 gives alpha 8 and later steps give 16. In the shadow pass DrawGlowAt returns at
        // once, so the loop then paints nothing.
        DrawGlowAt(&fire, int8_t(8 * flicker + 8));
    }
}

void DrawDizzyStars(Hero& hero) {
    const Rect& d = hero.base.drawRect;
    // The stars are 16 wide and 12 high, so 8 to the left centres them and 14 up leaves a gap of 2
    // above the rectangle. A hero from 100 to 140 with top 50 gets stars from 112 to 128, rows 36
    // to 48.
    auto left = int16_t(d.left + (d.right - d.left) / 2 - 8);
    const auto top = int16_t(d.top - 14);
    // The stars sway with the step. With facing 1 a left edge of 112 becomes 114 at step 1 and 110
    // at steps 5 and 6; the opposite facing mirrors this.
    if (hero.base.step == 1) left = int16_t(left + 2 * hero.facing);
    if (hero.base.step == 5 || hero.base.step == 6) left = int16_t(left - 2 * hero.facing);
    const Rect stars{top, left, int16_t(top + 12), int16_t(left + 16)};
    // As an unsigned byte a count of -1 becomes 255, so the single comparison below rejects
    // negative counts as well as those past the table.
    const uint8_t picture = uint8_t(hero::StarCount(hero));  // which of the three pictures
    if (picture >= std::size(starsPICT)) return;
    CopySprite(heroPMAP, buildPMAP, nullptr, &starsPICT[picture], &stars, &viewRECT, 1, -1, nullptr, nullptr,
               uint8_t(hero::StarPhase(hero)), 0, 0, nullptr);  // the stars' blink, a flip
}

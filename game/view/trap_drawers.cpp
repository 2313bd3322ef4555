/*
 * Draws the lifts, traps, orb, slave heads and special effects, choosing sheet, clip and blit by
 * each sprite's action. DrawTraps(0) and DrawTraps(1) walk the same TRAP and SPEC pools and sort
 * by action, so a sprite is drawn in at most one of them. StepPouringWater also writes state into
 * its stream, and StepPouringStreams repeats that part without drawing; both need drawRect set
 * beforehand. The pool loops count down through global indices, which puts lower slots on top.
 */
#include "game/view/trap_drawers.h"

#include <iterator>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/effect_sprites.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/shadow_table.h"
#include "game/hero/hero_roles.h"
#include "game/levels/lift_roles.h"
#include "game/objects/effect_roles.h"
#include "game/objects/item_roles.h"
#include "game/objects/trap_roles.h"
#include "game/screens/copy_scale_sprite.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr uint8_t kWaterMask = 6;        // the layer-6 mask value of water
constexpr uint16_t kSpellBlue = 0x1DFF;  // the spell glow's colour, (7, 15, 31)
constexpr int16_t kSegment = 16;         // the height of a pouring stream's segment

const Rect* View() { return &viewRECT; }

// The part of a floating log under its water line (its clip's bottom - 8)
// and over water below it, darkened as seen through water.
void DrawLogWater(const SpriteVT& log) {
    // Works on a copy, so drawRect keeps the whole log. With a clip bottom of 200 the water line
    // is 192: a log starting at row 170 is tinted from 192 down, one starting at 195 whole.
    Rect r = log.base.drawRect;
    const auto waterLine = int16_t(log.drawClip.bottom - 8);
    if (waterLine > r.top) r.top = waterLine;
    const Rect& main = log.base.rect;
    // facing: the direction the log drifts
    if (log.facing == -1) {
        // Trims the leading edge until the mask shows water, testing 16 pixels inside it. The
        // level x and the view's r.left move together: with main.left 100 and water from 120 on, x
        // stops at 104 and r.left has moved by 4.
        for (int16_t x = main.left;
             x < main.right && mainLEVEL.GetMaskPixel8(int16_t(x + 16), main.bottom, 6, 0) != kWaterMask; x++)
            r.left++;
    } else if (log.facing == 1) {
        // Right edges are exclusive, so x - 17 is 16 pixels inside the last column x - 1. With
        // main.right 200 and water up to 170, x stops at 187 and r.right has moved by 13.
        for (int16_t x = main.right;
             x > main.left && mainLEVEL.GetMaskPixel8(int16_t(x - 17), main.bottom, 6, 0) != kWaterMask; x--)
            r.right--;
    }
    // One rectangle serves as source and destination, so the background lands in place. The log
    // has to be drawn first, or it would cover the tint.
    CopySpriteRGB16(backPMAP, buildPMAP, nullptr, &r, &r, &log.drawClip, 0, 0, nullptr,
                    QuickRGBA16(0, 0, 48, 12), 0, 0, 0, nullptr, nullptr, nullptr);
}

void DrawLift(SpriteVT& lift) {
    const Rect* source = FrameRect(lift.base);
    switch (lift.base.action) {
        case action::chainlift: {
            const Rect clip = LevelToView(lift::Other(lift));
            DrawFrame(otherPMAP, lift.base, source, &clip, nullptr, nullptr, 0);
            break;
        }
        case action::chandcrash:
        case action::bkthroneTop:
            break;  // drawn with the chandelier and the black knight
        case action::logfloat:
        case action::logfall:
            if (shadowMode) break;
            DrawFrame(otherPMAP, lift.base, source, &lift.drawClip, nullptr, nullptr, Low(lift.base.flipH));
            if (lift.base.action == action::logfloat) DrawLogWater(lift);
            break;
        case action::slideplat:
            if (shadowMode || levelEXTRA.levelFlag1 || !source) break;  // levelFlag1: the room is "Invaders"
            TestSpriteFX16(otherPMAP, buildPMAP, nullptr, source, &lift.base.drawRect, View(), 2, -1,
                           shadTABLE, nullptr, 0, 0, 0, nullptr);
            break;
        case action::boat:
            DrawFrame(specPMAP, lift.base, source, &lift.drawClip, nullptr, nullptr, 0);
            break;
        case action::tombstone:
            if (!shadowMode) DrawFrame(otherPMAP, lift.base, source, &lift.drawClip, nullptr, &lift.color, 0);
            break;
        default:
            DrawFrame(otherPMAP, lift.base, source, &lift.drawClip, nullptr, &lift.color, 0);
            break;
    }
}

// Gears and flags belong to the early pass, other actions to the late one. DrawTraps hands every
// active trap over in both passes, so without this sorting each would be drawn twice.
void DrawTrap(SpriteVT& trap, bool late) {
    const Rect* source = FrameRect(trap.base);
    const int16_t actionNum = trap.base.action;
    const bool lateRow = actionNum != action::gears && actionNum != action::flag;
    if (late != lateRow) return;
    switch (actionNum) {
        case action::weight:
            DrawFrame(otherPMAP, trap.base, source, View(), nullptr, nullptr, 0);
            break;
        case action::spikes:
            if (!source) break;
            DrawSpriteAlpha(otherPMAP, buildPMAP, nullptr, source, &trap.base.drawRect, View(), 0, -1,
                            nullptr, &trap.color, 0, 0, 0, nullptr, trap.base.mask);
            break;
        case action::trapdoor: {
            // Drawn once its wait is over, while it fades open.
            if (trap::Kind(trap) != 0 || trap::Timer2(trap) != 0) break;
            // Maps a level of 0 to 24 onto 0 to 32: level 12 gives 16. Multiplying first matters,
            // as 12 / 24 alone would be 0 in integers.
            const auto k = uint16_t(uint8_t(trap.level) * 32 / 24);  // level: light
            CopyFrameRGB(otherPMAP, trap.base, source, View(), 1, nullptr, QuickRGBA16(k, k, k, 32), 0,
                         nullptr);
            break;
        }
        case action::bucket:
            CopyFrame(trap.base.sheet, trap.base, source, View(), 1);
            break;
        case action::gears:
            DrawFrame(specPMAP, trap.base, source, View(), nullptr, nullptr, 0);
            break;
        case action::flag:
            CopyFrame(specPMAP, trap.base, source, View(), 1, Low(trap.base.flipH));
            break;
        case action::pounder: {
            const Rect clip = LevelToView(trap::HomeRect(trap));  // clipped to where it travels
            DrawFrame(trap.base.sheet, trap.base, source, &clip, nullptr, nullptr, 0);
            break;
        }
        default:
            break;
    }
}

// The orb picture glowing at light L: bluish white, brighter with L.
RGBAColor16 OrbLevels(int32_t light) {
    // Light 0 gives 32 for all three colours. Light 64 gives red 32 + 44 = 76, green 32 + 57 = 89
    // and blue 96, with the fractions cut off.
    return QuickRGBA16(uint16_t(32 + int32_t(float(light) * 0.7f)),
                       uint16_t(32 + int32_t(float(light) * 0.9f)), uint16_t(32 + light), 32);
}

// Draws the glow, then orb frame 0 centred on it. One light value is both the glow's alpha and the
// orb's brightness: a held glow uses half its own level, 200 giving 100, and any other follows
// ORB's level.
void DrawSpecGlow(const SpriteVT& glow) {
    // level: light
    const int32_t light = effect::Held(glow) ? uint8_t(glow.level) / 2 : uint8_t(ORB.level);
    PixMapHandle alpha = GetPixMapAlpha(skyStuffPMAP);
    CopyFrameRGB(skyStuffPMAP, glow.base, FrameRect(glow.base), View(), 0, nullptr,
                 QuickRGBA16(32, 32, 32, uint16_t(light)), 0, alpha, kSpellBlue);
    const Rect& orb = orbFRAME[0].rect;
    const Rect& d = glow.base.drawRect;
    const auto width = int16_t(orb.right - orb.left), height = int16_t(orb.bottom - orb.top);
    const auto left = int16_t(d.left + (d.right - d.left) / 2 - width / 2);
    const auto top = int16_t(d.top + (d.bottom - d.top) / 2 - height / 2);
    const Rect at{top, left, int16_t(top + height), int16_t(left + width)};
    const RGBAColor16 orbLevels = OrbLevels(light);
    Rect clip = at;
    clip.bottom = int16_t(clip.bottom - 3);
    CopyScaleSpriteRGB(skyStuffPMAP, buildPMAP, nullptr, &orb, &at, &clip, 0, -1, nullptr, &orbLevels, 0, 0,
                       0, nullptr, alpha, nullptr);
}

void DrawEarlySpec(SpriteVT& spec) {
    switch (spec.base.action) {
        case action::glow:
            DrawSpecGlow(spec);
            break;
        case action::orbshine:
            if (shadowMode || effect::Kind(spec) != 0) break;  // a room's orb shine only
            spec.color.alpha = spec.level;             // level: light
            ScaleFrameRGB(skyStuffPMAP, spec.base, FrameRect(spec.base), View(), 0, nullptr, &spec.color, 0,
                          0, 0, GetPixMapAlpha(skyStuffPMAP));
            break;
        case action::candle: {
            const Rect* source = FrameRect(spec.base);
            if (!source) break;
            DrawScaleSprite(bknightPMAP, buildPMAP, nullptr, source, &spec.base.drawRect, View(), 1, -1,
                            spec.lookup, &spec.color, Low(spec.base.flipH), Low(spec.base.flipV),
                            int8_t(spec.base.turns), nullptr, nullptr);
            break;
        }
        default:
            break;
    }
}

// Heads, orb and effects are drawn in this order, later ones on top. DrawLate makes the opposite
// InFront test, so an active orb is drawn in one pass or the other.
void DrawEarly() {
    if (SLAVES.shown) {
        const Rect* head = FrameRect(slaveheadFRAME, int32_t(std::size(slaveheadFRAME)), SLAVES.step);
        for (const Rect& at : SLAVES.heads) {
            if (!head) break;
            const Rect view = LevelToView(at);
            CopySprite(enemyPMAP, buildPMAP, nullptr, head, &view, View(), 1, -1, nullptr, nullptr, 0, 0, 0,
                       nullptr);
        }
    }
    if (ORB.base.on && !item::InFront(ORB))
        ScaleFrameRGB(skyStuffPMAP, ORB.base, FrameRect(ORB.base), View(), 0, nullptr, nullptr, 0, 0, 0,
                      GetPixMapAlpha(skyStuffPMAP));
    // The index must be signed, as the loop ends at -1, and the cast to int8_t limits the pool to
    // 128 slots. An empty pool starts at -1 and draws nothing.
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& spec = SPEC[uint32_t(specNum)];
        if (spec.base.on) DrawEarlySpec(spec);
    }
}

// The stream from the bottom of its draw rectangle up, in 16-pixel segments:
// its base (frame 3) or nothing, the middle frames 1 and 2 in turn, and the
// top frame 0 where its segment count runs out, which then becomes the top
// of its draw rectangle for the rest of the frame. The segment count is the
// column's linger count, so a column that stopped shortens as it lingers.
// Drawn only when `draw` is set; the state it writes is the same.
void StepPouringWater(SpriteVT& stream, bool draw) {
    Rect& segment = effect::Extra(stream);
    auto& segmentsLeft = effect::SegmentsLeft(stream);
    auto& toggle = effect::Toggle(stream);
    segment = stream.base.drawRect;
    segment.top = int16_t(stream.base.drawRect.bottom - kSegment);
    auto show = [&stream, &segment, draw](int16_t frame) {
        if (!draw) return;
        if (const Frame* f = stream.base.GetFrame(frame))
            CopySpriteRGB16(stream.base.sheet, buildPMAP, nullptr, &f->rect, &segment, View(), 1, -1, nullptr,
                            &stream.color, 0, 0, 0, nullptr, nullptr, nullptr);
    };
    // Without a base the toggle flips, so the first middle segment shows frame 1 and frame 2 on
    // alternate frames and the water seems to run. A flip in the shadow pass too would undo this
    // one, and the picture would stand still. With a base the toggle is left alone.
    if (effect::HasBase(stream))
        show(3);
    else if (!shadowMode)  // the stream steps once a frame, in the normal pass
        toggle = int8_t(toggle ? 0 : 1);
    stream.base.step = toggle;
    segmentsLeft = int8_t(uint8_t(effect::LingerCount(stream)));
    // For a draw rectangle from 100 to 200 the first segment's top is 184. A count of 3 shows
    // middle frames at 168 and 152 and the top frame at 136, which becomes drawRect.top. A count
    // of 10 lasts past the top: after six moves the segment is at 88 and the loop ends with 4 left
    // and drawRect unchanged.
    while (stream.base.drawRect.top < segment.top && segmentsLeft != 0) {
        OffsetRect(&segment, 0, -kSegment);
        segmentsLeft--;
        if (segmentsLeft != 0) {
            show(int16_t(stream.base.step + 1));
        } else {
            show(0);
            // A second pass gets the same result from the shortened rectangle: 136 to 200 again
            // takes three moves and ends at 136.
            stream.base.drawRect.top = segment.top;
        }
        stream.base.step = int8_t(stream.base.step ? 0 : 1);
    }
    // Exactly one left means that the top was reached with a single segment to spare, as with a
    // count of 7 for 100 to 200. The flag is raised here and not lowered in this method.
    if (segmentsLeft == 1) effect::ReachedTop(stream) = 1;
}

// Kind 2 goes through the plain CopySprite, kinds 0, 1 and 3 through the scaling copy; another
// kind, or a splash without a frame, draws nothing.
void DrawSplashSpec(const SpriteVT& splash) {
    const Rect* source = FrameRect(splash.base);
    if (!source) return;
    const Rect* at = &splash.base.drawRect;
    // The blend tables these splashes name act only on 8-bit pictures.
    switch (effect::Kind(splash)) {
        case 2:
            CopySprite(otherPMAP, buildPMAP, nullptr, source, at, View(), 1, -1, fireTABLE, nullptr, 0, 0, 0,
                       nullptr);
            break;
        case 0:
        case 1:
            CopyScaleSprite(otherPMAP, buildPMAP, nullptr, source, at, View(), 1, -1, splash.lookup, nullptr,
                            0, 0, 0, nullptr);
            break;
        case 3:
            CopyScaleSprite(otherPMAP, buildPMAP, nullptr, source, at, View(), 1, -1, nullptr, nullptr, 0, 0,
                            0, nullptr);
            break;
        default:
            break;
    }
}

void DrawLateSpec(SpriteVT& spec) {
    const Rect* source = FrameRect(spec.base);
    const uint8_t flip = Low(spec.base.flipH);
    switch (spec.base.action) {
        case action::brick:
        case action::stone:
        case action::glass:
        case action::wood:
            if (!source) break;
            DrawScaleSprite(specPMAP, buildPMAP, nullptr, source, &spec.base.drawRect, View(), 1, -1,
                            spec.lookup, &spec.color, flip, Low(spec.base.flipV), int8_t(spec.base.turns),
                            nullptr, nullptr);
            break;
        case action::hay:
            DrawSprite_Leaves(&spec);
            break;
        case action::smokepuff:
        case action::smokecloud:
            if (!shadowMode)
                CopyFrameRGB(otherPMAP, spec.base, source, View(), 0, nullptr, &spec.color, flip,
                             spec.base.mask);
            break;
        // puffFRAME is read as one run of 8 frames, four to a kind: step 2 of kind 1 is entry 6.
        // The sprite's own frame in source is not used.
        case action::puff:
            if (!shadowMode)
                CopyFrameRGB(otherPMAP, spec.base,
                             FrameRect(&puffFRAME[0][0], 8, spec.base.step + 4 * effect::Kind(spec)), View(), 1,
                             nullptr, &spec.color, flip, nullptr);
            break;
        case action::bombfire:
            if (!shadowMode)
                CopyFrameRGB(otherPMAP, spec.base, source, View(), 1, nullptr, &spec.color, 0,
                             spec.base.mask);
            break;
        case action::splash:
            DrawSplashSpec(spec);
            break;
        case action::fireface:
            if (!shadowMode)
                CopyFrameRGB(bknightPMAP, spec.base, source, View(), 0, nullptr, &spec.color, flip,
                             GetPixMapAlpha(bknightPMAP));
            break;
        case action::pourwater:
            StepPouringWater(spec, true);
            break;
        // Without these empty cases the default branch would draw the three again, from specPMAP.
        case action::candle:
        case action::glow:
        case action::orbshine:
            break;  // the early pass's
        default:
            CopyFrame(specPMAP, spec.base, source, View(), 1);
            break;
    }
}

// Spell glow, front orb and effects are drawn in this order, later ones on top. The spell glow
// takes its alpha from ORB.level, so the two share one brightness. ORB doubles as an explosion:
// with action bombexpl it comes from otherPMAP with its own lookup and mask.
void DrawLate() {
    if (SPELL.base.on && SPELL.base.action == action::glow)
        CopyFrameRGB(skyStuffPMAP, SPELL.base, FrameRect(SPELL.base), View(), 0, nullptr,
                     QuickRGBA16(32, 32, 32, uint16_t(uint8_t(ORB.level))), 0, GetPixMapAlpha(skyStuffPMAP),
                     kSpellBlue);
    if (ORB.base.on && item::InFront(ORB)) {
        if (ORB.base.action == action::bombexpl)
            CopyFrameRGB(otherPMAP, ORB.base, FrameRect(ORB.base), View(), 0, ORB.lookup, nullptr,
                         Low(ORB.base.flipH), ORB.base.mask);
        else {
            const RGBAColor16 levels = OrbLevels(uint8_t(ORB.level));
            ScaleFrameRGB(skyStuffPMAP, ORB.base, FrameRect(ORB.base), View(), 0, nullptr, &levels, 0, 0, 0,
                          GetPixMapAlpha(skyStuffPMAP));
        }
    }
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& spec = SPEC[uint32_t(specNum)];
        if (spec.base.on) DrawLateSpec(spec);
    }
}

}  // namespace

void DrawLifts() {
    TraceCall("DrawLifts");
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (lift.base.on) DrawLift(lift);
    }
}

// Runs the active streams with drawing off. The toggle still flips outside the shadow pass, so the
// water's phase keeps pace with the drawn frames.
void StepPouringStreams() {
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& spec = SPEC[uint32_t(specNum)];
        if (spec.base.on && spec.base.action == action::pourwater) StepPouringWater(spec, false);
    }
}

// The traps go first in both passes, so the orb and the effects cover them.
void DrawTraps(uint8_t late) {
    TraceCall(late ? "DrawTraps(1)" : "DrawTraps(0)");
    for (trapNum = int8_t(TRAP.Size() - 1); trapNum >= 0; trapNum--) {
        SpriteVT& trap = TRAP[uint32_t(trapNum)];
        if (trap.base.on) DrawTrap(trap, late != 0);
    }
    if (late)
        DrawLate();
    else
        DrawEarly();
}

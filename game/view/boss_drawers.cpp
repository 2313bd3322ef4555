/*
 * Draws bosses, doors, stalactites and the barrier into buildPMAP, choosing sheet, clip and colour
 * effect by each object's action number. The boss drawers all walk the same pool and pick out
 * their own actions, so the order in which the view calls them decides what covers what. Some
 * drawers also compute rectangles that other game code reads: the claw's and the gate masks'.
 * PlaceBossAndDoorRects does that part alone, so those rectangles stay current when nothing is
 * drawn.
 */
#include "game/view/boss_drawers.h"

#include <iterator>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/effect_sprites.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/shadow_table.h"
#include "game/objects/trap_roles.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kBansheeHidden = -1;  // the banshee's state word while she waits unseen

// Each active boss of the pool with an action in [first, last], last slot first.
template <class Draw>
void ForBosses(int16_t first, int16_t last, Draw draw) {
    // The shared bossNum is the loop counter, so it names the current slot while draw runs and is
    // left at -1. It must stay signed for the loop to end. Slot 0 is drawn last and so lies on
    // top.
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& boss = BOSS[uint32_t(bossNum)];
        if (boss.base.on && boss.base.action >= first && boss.base.action <= last) draw(boss);
    }
}

void DrawBoss(Boss& boss) {
    const Rect* source = FrameRect(boss.base);
    const uint8_t flip = Low(boss.base.flipH);
    switch (boss.base.action) {
        case action::dragon:
        case action::dragsleep:
            DrawFrame(boss.base.sheet, boss.base, source, &viewRECT, boss.lookup, nullptr, flip);
            break;
        case action::bigbird:
        case action::bbirddead:
            DrawFrame(enemyPMAP, boss.base, source, &boss.drawClip, boss.lookup, &boss.color, flip);
            break;
        case action::hogrun:
            DrawFrame(enemyPMAP, boss.base, source, &viewRECT, boss.lookup, nullptr, flip);
            break;
        case action::tentacle:
            // This case calls the blitter directly, so a frame without a rectangle is stopped
            // here.
            if (!source) break;
            DrawSpriteAlpha(boss.base.sheet, buildPMAP, nullptr, source, &boss.base.drawRect, &boss.drawClip,
                            1, -1, boss.lookup, &boss.color, flip, 0, 0, nullptr, boss.base.mask);
            break;
        case action::splash:
            DrawSprite_Splash(&boss);
            break;
        default:
            break;  // the gargoyle's, the skull jaw's and the wizard's are drawn by their own drawers
    }
}

void CopyOwnFrame(Boss& boss) { CopyFrame(boss.base.sheet, boss.base, FrameRect(boss.base), &viewRECT, 1); }

void DrawGargoyleBody(Boss& boss) {
    DrawFrame(enemyPMAP, boss.base, FrameRect(boss.base), &viewRECT, boss.lookup, &boss.color,
              Low(boss.base.flipH));
}

// The claw beside the gargoyle's feet (its claw-frame byte picks the
// frame), its inner edge where frame 0 puts it; stored as its extra
// rectangle for the gargoyle code. None when the byte names no frame.
const Rect* PlaceClaw(Boss& boss) {
    const int8_t clawFrame = boss::ClawFrame(boss);
    const Rect* claw = FrameRect(gargclawFRAME, int32_t(std::size(gargclawFRAME)), clawFrame);
    if (!claw) return nullptr;
    // Frame 0 sets the height and the inner edge for every frame, and frame 1 the width of all the
    // others. With the body's right edge at 200 and widths 30 and 40, frame 0 spans 174 to 204 and
    // another frame 174 to 214: only the outer edge moves.
    const Rect& c0 = gargclawFRAME[0].rect;
    const Rect& c1 = gargclawFRAME[1].rect;
    const auto w0 = int16_t(c0.right - c0.left), w1 = int16_t(c1.right - c1.left),
               h0 = int16_t(c0.bottom - c0.top);
    const Rect& d = boss.base.drawRect;
    Rect c{int16_t(d.bottom - h0), 0, d.bottom, 0};
    if (boss.base.flipH == 0) {
        c.right = int16_t(d.right + 4);
        c.left = int16_t(c.right - w0);
        if (clawFrame != 0) c.right = int16_t(c.left + w1);
    } else {
        // The mirror image: with the body's left edge at 100 and the same widths, frame 0 spans 96
        // to 126 and another frame 86 to 126.
        c.left = int16_t(d.left - 4);
        c.right = int16_t(c.left + w0);
        if (clawFrame != 0) c.left = int16_t(c.right - w1);
    }
    // Reached only for a valid frame; otherwise the rectangle stored earlier stays.
    boss::Extra(boss) = c;
    return claw;
}

void DrawGargoyleClaw(Boss& boss) {
    // PlaceClaw has to run first, because the rectangle it stores is the one drawn into.
    if (const Rect* claw = PlaceClaw(boss))
        DrawSprite(enemyPMAP, buildPMAP, nullptr, claw, &boss::Extra(boss), &viewRECT, 1, -1, boss.lookup,
                   &boss.color, Low(boss.base.flipH), 0, 0);
}

void DrawBanshee(Boss& boss) {
    if (boss::TimerA(boss) == kBansheeHidden) return;  // waiting
    const uint8_t flip = Low(boss.base.flipH);
    if (const Rect* body = FrameRect(boss.base))
        DrawSpriteAlpha(enemyPMAP, buildPMAP, nullptr, body, &boss.base.drawRect, &viewRECT, 0, -1,
                        boss.lookup, &boss.color, flip, 0, 0, nullptr, boss.base.mask);
    // The arm takes its flip, lookup and colour from the body, and is drawn even when the body's
    // frame has no rectangle.
    const SpritePart& arm = boss.parts[0];
    DrawFrame(enemyPMAP, arm, FrameRect(arm), &viewRECT, boss.lookup, &boss.color, flip);
}

// The gate's mask picture moved down with the gate as far as it has risen
// from its rest top.
Rect GateMask(const SpriteVT& door) {
    // Works on a copy, so the shared picture rectangle keeps its rest position. With a rest top of
    // 100 and the gate now at 60, the copy is shifted by -40.
    Rect mask = doormaskPICT;
    OffsetRect(&mask, 0, int16_t(door.base.rect.top - trap::Other(door).top));
    return mask;
}

// The gate's mask rectangle is kept in its clipRect, the side gate's in its
// own mask rectangle, for the gate code.
void PlaceGateMask(SpriteVT& door) {
    // A door with any other action is left as it is, so callers need not test for a gate first.
    if (door.base.action == action::gate) door.clipRect = GateMask(door);
    if (door.base.action == action::sidegate) trap::MaskRect(door) = GateMask(door);
}

void DrawGate(SpriteVT& door) {
    PlaceGateMask(door);
    const Rect& mask = door.clipRect;
    if (const Rect* source = FrameRect(door.base))
        CopySprite(otherPMAP, buildPMAP, otherPMAP, source, &door.base.drawRect, &viewRECT, 1, -1, nullptr,
                   nullptr, 0, 0, 0, &mask);
    // The upper piece must not travel with the gate. With a rest top of 100 and the gate at 60,
    // the rectangle is moved back down by 40, and the mask used is the unshifted one.
    Rect upper = door.base.drawRect;
    OffsetRect(&upper, 0, int16_t(trap::Other(door).top - door.base.rect.top));
    CopySpriteRGB16(otherPMAP, buildPMAP, otherPMAP, &doormaskUpPICT, &upper, &viewRECT, 1, -1, nullptr,
                    nullptr, 0, 0, 0, &doormaskPICT, GetPixMapAlpha(otherPMAP), nullptr);
}

void DrawSideGate(SpriteVT& door) {
    // The shadow offsets are shared with other drawers, so they are changed for this one sprite
    // and put back. A return added in between would leave the 4 in force for whatever is drawn
    // next.
    const int8_t savedH = shadOffsH, savedV = shadOffsV;
    shadOffsH = 4;
    PlaceGateMask(door);
    const Rect& mask = trap::MaskRect(door);
    if (const Rect* source = FrameRect(door.base))
        DrawSpriteAlpha(otherPMAP, buildPMAP, otherPMAP, source, &door.base.drawRect, &door.drawClip, 1, -1,
                        nullptr, &door.color, 0, 0, 0, &mask, nullptr);
    shadOffsH = savedH;
    shadOffsV = savedV;
}

void DrawTheDoor() {
    if (!DOOR.base.on) return;
    // The side gate must be tested before shadowMode, since it is the one door that draws in the
    // shadow pass.
    if (DOOR.base.action == action::sidegate) {
        DrawSideGate(DOOR);
        return;
    }
    if (shadowMode) return;
    const Rect* source = FrameRect(DOOR.base);
    switch (DOOR.base.action) {
        case action::gate:
            DrawGate(DOOR);
            break;
        case action::squaredoor:
        case action::moongate:
            CopyFrame(specPMAP, DOOR.base, source, &viewRECT, 1);
            break;
        case action::secretdoor:
            CopyFrame(specPMAP, DOOR.base, source, &DOOR.drawClip, 0);
            break;
        default:
            CopyFrame(otherPMAP, DOOR.base, source, &viewRECT, 1);
            break;
    }
}

}  // namespace

void DrawBosses() {
    // Actions of 0 or below are skipped here, and those that belong to other drawers fall through
    // DrawBoss without drawing.
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& boss = BOSS[uint32_t(bossNum)];
        if (boss.base.on && boss.base.action > 0) DrawBoss(boss);
    }
}

void DrawWizard() {
    TraceCall("DrawWizard");
    // Two passes over the pool put the witch above the wizard whichever slots they hold. Each pass
    // takes a range, so an action number placed between its ends would be drawn as well.
    ForBosses(action::wizchant, action::wizcast, CopyOwnFrame);
    ForBosses(action::witchstir, action::witchspoon, CopyOwnFrame);
}

void DrawSkullJaw() {
    TraceCall("DrawSkullJaw");
    ForBosses(action::skulljaw, action::skulljaw, [](Boss& jaw) {
        if (const Rect* source =
                FrameRect(jaw.base))  // its extra rectangle: the clip its movement code keeps
            TestSpriteFX16(jaw.base.sheet, buildPMAP, nullptr, source, &jaw.base.drawRect, &boss::Extra(jaw),
                           2, -1, shadTABLE, nullptr, Low(jaw.base.flipH), 0, 0, nullptr);
    });
}

void DrawGargoyle() {
    TraceCall("DrawGargoyle");
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& boss = BOSS[uint32_t(bossNum)];
        if (!boss.base.on || boss.base.action <= 0) continue;
        switch (boss.base.action) {
            case action::gargflame:
                DrawGargoyleBody(boss);
                break;
            case action::banshee:
                DrawBanshee(boss);
                break;
            case action::gargflap:
                // The claw goes first, so that the body covers the part where they overlap.
                DrawGargoyleClaw(boss);
                DrawGargoyleBody(boss);
                break;
            default:
                break;
        }
    }
}

void DrawDoor() {
    TraceCall("DrawDoor");
    if (BOLT.base.on && !shadowMode) {
        if (const Rect* source = FrameRect(BOLT.base))
            TestSpriteFX16(otherPMAP, buildPMAP, nullptr, source, &BOLT.base.drawRect, &viewRECT, 2, -1,
                           shadTABLE, nullptr, 0, 0, 0, nullptr);
    }
    DrawTheDoor();
    // Unlike the bolt, the stalactites are drawn in the shadow pass too. One that has turned into
    // a splash goes to the splash drawer, as its frame is no longer a stalactite's.
    for (stalacNum = int8_t(STALAC.Size() - 1); stalacNum >= 0; stalacNum--) {
        SpriteVT& stalactite = STALAC[uint32_t(stalacNum)];
        if (!stalactite.base.on) continue;
        if (stalactite.base.action == action::splash)
            DrawSprite_Splash(&stalactite);
        else
            DrawFrame(otherPMAP, stalactite.base, FrameRect(stalactite.base), &stalactite.drawClip,
                      stalactite.lookup, &stalactite.color, 0);
    }
}

void PlaceBossAndDoorRects() {
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& boss = BOSS[uint32_t(bossNum)];
        // Only the stored rectangle matters here, so the returned frame is ignored. The action is
        // the same one for which DrawGargoyle draws a claw.
        if (boss.base.on && boss.base.action == action::gargflap) PlaceClaw(boss);
    }
    if (DOOR.base.on) PlaceGateMask(DOOR);
}

void DrawBarrier() {
    TraceCall("DrawBarrier");
    if (!BARRIER.base.on) return;
    if (BARRIER.base.action == action::spikewall) {
        CopyFrame(BARRIER.base.sheet, BARRIER.base, FrameRect(BARRIER.base), &BARRIER.drawClip, 1,
                  Low(BARRIER.base.flipH));
        return;
    }
    // Scales steps 0 to 24 to levels 0 to 32: step 12 gives 16. Dividing first would give 0 for
    // every step below 24. The same level goes to red, green and blue, so the picture's hue is
    // kept.
    const auto level = uint16_t(BARRIER.base.step * 32 / 24);
    CopySpriteRGB16(otherPMAP, buildPMAP, nullptr, &barrierPICT, &BARRIER.base.drawRect, &viewRECT, 0, -1,
                    nullptr, QuickRGBA16(level, level, level, 32), 0, 0, 0, nullptr, nullptr, nullptr);
}

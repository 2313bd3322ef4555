/*
 * Draws the treasure, items, switch, clock and back-layer extras, taking from each pool the
 * entries that are on and belong to the wanted layer. Treasure and other items share the ITEM
 * pool: each of the two drawers walks all of it and skips what the other draws, then adds the
 * shines of its own kind on top. The walks run from the last entry to the first and use the
 * globals itemNum, extraNum and specNum as their index, so a call leaves these changed. In shadow
 * mode the shines, the glow extras and the electric-switch case are left out.
 */
#include "game/view/item_drawers.h"

#include <algorithm>
#include <iterator>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/core/errors.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/objects/effect_roles.h"
#include "game/objects/item_roles.h"
#include "game/view/clock_drawing.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kNone = -1;  // no action: drawn by nobody

// A shine's kind: over treasure or over an item.
enum ShineKind : int8_t { kTreasureShine = 1, kItemShine = 2 };

// The item moved by its bob offset while it is drawn.
struct Bob {
    // Shifts the item's own rectangle, and the destructor shifts it back on every way out of the
    // scope. The offset is asked for twice, so nothing drawn in between may change what it depends
    // on, or the item would drift.
    explicit Bob(ItemVT& item) : item(item) { OffsetRect(&item.base.drawRect, 0, item::BobOffset(item)); }
    ~Bob() { OffsetRect(&item.base.drawRect, 0, int16_t(-item::BobOffset(item))); }
    ItemVT& item;
};

// An effect's or item's draw layer is its front byte: 0 behind the hero.
bool OnLayer(const SpriteVT& sprite, int8_t front, uint8_t layer) {
    // The cast makes a front of -1 compare as 255, so such a sprite is on neither layer 0 nor
    // layer 1.
    return sprite.base.on && uint8_t(front) == layer;
}

// The shines of the layer and kind, their alpha their glow level (level).
void DrawShines(uint8_t layer, int8_t kind) {
    // An empty pool starts the index at -1 and the loop does not run. The signed byte reaches 127,
    // so the pool can have at most 128 entries.
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& shine = SPEC[uint32_t(specNum)];
        if (!OnLayer(shine, effect::Front(shine), layer) || shine.base.action != action::orbshine || effect::Kind(shine) != kind) continue;
        // Written into the shine itself, because its colour is passed on by address.
        shine.color.alpha = shine.level;
        ScaleFrameRGB(skyStuffPMAP, shine.base, FrameRect(shine.base), &viewRECT, 0, nullptr, &shine.color, 0,
                      0, 0, GetPixMapAlpha(skyStuffPMAP));
    }
}

void DrawItem(ItemVT& item) {
    switch (item.base.action) {
        case action::splash:
            DrawSprite_Splash(&item);
            return;
        case action::armor: {
            const Rect* source = FrameRect(item.base);
            // Leaves before the bob is made, so an armor without a picture is never moved.
            if (!source) return;
            Bob bob(item);
            DrawScaleSprite(otherPMAP, buildPMAP, nullptr, source, &item.base.drawRect, nullptr, 0, -1,
                            nullptr, &item.color, 0, 0, 0, nullptr, item.base.mask);
            return;
        }
        case action::trophy:
            return;  // the treasure drawer's
        default:
            break;
    }
    // An item's kind is its picture number: kind k shows picture k - 1;
    // treasure, kind -1, has none here.
    const int8_t picture = item::Kind(item);
    // Kind 1 takes itemPICT[0]. Treasure reaches this point too and is turned away by its kind of
    // -1, so DrawTreasure alone shows it.
    if (picture < 1 || picture > int8_t(std::size(itemPICT))) return;
    Bob bob(item);
    DrawFrame(otherPMAP, item.base, &itemPICT[picture - 1], &item.drawClip, nullptr, &item.color, 0);
}

// A fire's glow: the glow picture at its size centred on the fire, brighter
// with the fire's glow strength, in its glow colour (color16).
void DrawFireGlow(const SpriteVT& fire) {
    const Rect& glow = glowFRAME[0].rect;
    const auto width = int16_t(glow.right - glow.left), height = int16_t(glow.bottom - glow.top);
    const Rect& d = fire.base.drawRect;
    // A fire from 100 to 120 with a glow 40 wide gives 100 + 10 - 20 = 90, so the glow reaches
    // from 90 to 130, equally far on both sides.
    const auto left = int16_t(d.left + (d.right - d.left) / 2 - width / 2);
    const auto top = int16_t(d.top + (d.bottom - d.top) / 2 - height / 2);
    const Rect at{top, left, int16_t(top + height), int16_t(left + width)};
    // A strength above 10 would pass full opacity: the level stops at 32.
    const auto alpha = uint16_t(std::min(32, int(7.0f + 2.5f * float(effect::GlowStrength(fire)))));
    // The alpha rises by 2.5 for each step of strength: strength 4 gives 17 and strength 10 gives
    // 32, where it stays.
    CopyScaleSpriteRGB(skyStuffPMAP, buildPMAP, nullptr, &glow, &at, &viewRECT, 0, fire.color16, nullptr,
                       QuickRGBA16(32, 32, 32, alpha), 0, 0, 0, nullptr, GetPixMapAlpha(skyStuffPMAP),
                       nullptr);
}

void DrawBackExtra(const SpriteVT& extra) {
    const SpriteBase& base = extra.base;
    const Rect* source = FrameRect(base);
    const uint8_t flip = Low(base.flipH);
    switch (base.action) {
        case action::cogwheel:
            CopyFrameRGB(specPMAP, base, source, &extra.drawClip, 0, nullptr, nullptr, flip, base.mask);
            break;
        case action::slots:
            CopyFrame(base.sheet, base, source, &extra.drawClip, 1, flip);
            break;
        case action::fire:
            // The flames come first so that the glow is laid over them.
            CopyFrameRGB(otherPMAP, base, source, &extra.drawClip, 0, nullptr, nullptr, flip, base.mask);
            DrawFireGlow(extra);
            break;
        // Always uses frame 0, stretched to the extra's rectangle, where a fire's glow keeps its
        // own size. The alpha is four fifths of the level: 20 gives 16 and 40 gives 32.
        case action::glow: {
            const Frame* first = base.GetFrame(0);
            if (shadowMode || !first) break;
            const auto alpha = uint16_t(uint8_t(int8_t(0.8f * float(extra.level))));  // level: the glow level
            CopyScaleSpriteRGB(skyStuffPMAP, buildPMAP, nullptr, &first->rect, &base.drawRect, &viewRECT, 0,
                               extra.color16, nullptr, QuickRGBA16(32, 32, 32, alpha), 0, 0, 0, nullptr,
                               GetPixMapAlpha(skyStuffPMAP), nullptr);
            break;
        }
        default:
            break;
    }
}

void DrawPulledSwitch() {
    // An action of kNone has to be stopped here, since it would otherwise reach the default case
    // and raise the error dialog.
    if (!SWITCH.base.on || SWITCH.base.action == kNone) return;
    const Rect* source = FrameRect(SWITCH.base);
    switch (SWITCH.base.action) {
        case action::chain: {
            // The shadow offsets are globals shared with other drawing, so the chain's own 4 by 4
            // holds only for this one call and the old values are put back.
            const int8_t savedH = shadOffsH, savedV = shadOffsV;
            shadOffsH = shadOffsV = 4;
            DrawFrame(otherPMAP, SWITCH.base, source, &SWITCH.drawClip, nullptr, nullptr,
                      Low(SWITCH.base.flipH));
            shadOffsH = savedH;
            shadOffsV = savedV;
            break;
        }
        case action::eswitch:
            if (!shadowMode)
                CopyFrame(otherPMAP, SWITCH.base, source, &SWITCH.drawClip, 1, Low(SWITCH.base.flipH));
            break;
        default:
            ErrorDialog("Can't draw this switch type.", "", 0, 1);
            break;
    }
}

}  // namespace

void DrawTreasure(uint8_t layer) {
    TraceCall(layer ? "DrawTreasure(1)" : "DrawTreasure(0)");
    // Leaves out the whole shadow pass for that room, on both layers.
    if (shadowMode && levelEXTRA.levelFlag1) return;  // levelFlag1: the room is "Invaders"
    for (itemNum = int8_t(ITEM.Size() - 1); itemNum >= 0; itemNum--) {
        ItemVT& item = ITEM[uint32_t(itemNum)];
        if (!OnLayer(item, item::InFront(item), layer) ||
            (item.base.action != action::treasure && item.base.action != action::trophy))
            continue;
        const Rect* source = FrameRect(item.base);
        if (!source) continue;
        // Made inside the loop, so each item is back in its place before the next one is drawn.
        Bob bob(item);
        DrawFrame(specPMAP, item.base, source, &item.drawClip, nullptr, nullptr, 0);
    }
    if (!shadowMode) DrawShines(layer, kTreasureShine);
}

void DrawItems(uint8_t layer) {
    TraceCall(layer ? "DrawItems(1)" : "DrawItems(0)");
    for (itemNum = int8_t(ITEM.Size() - 1); itemNum >= 0; itemNum--) {
        ItemVT& item = ITEM[uint32_t(itemNum)];
        if (OnLayer(item, item::InFront(item), layer)) DrawItem(item);
    }
    // Comes after the loop so that the shines lie over every item of the layer. Treasure shines
    // are left to DrawTreasure, which keeps a shine from being drawn twice.
    if (!shadowMode) DrawShines(layer, kItemShine);
}

// The order is the stacking: the extras cover the clock, and the clock covers the pulled switch.
// Only extras with front 0 are drawn here.
void DrawSwitch() {
    TraceCall("DrawSwitch");
    DrawPulledSwitch();
    DrawClock();
    for (extraNum = int8_t(EXTRA.Size() - 1); extraNum >= 0; extraNum--) {
        const SpriteVT& extra = EXTRA[uint32_t(extraNum)];
        if (OnLayer(extra, effect::Front(extra), 0)) DrawBackExtra(extra);
    }
}

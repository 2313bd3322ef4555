/*
 * Composes the hero's picture in buildPMAP out of a body frame, arms, head, overlays, held rocks
 * and a spell's ring. DrawHero decides whether he shows at all, DrawByAction picks the drawing for
 * base.action, and dizzy stars and the propeller follow on top. Layers are painted back to front,
 * so the order of the calls decides what covers what. When shadowMode is set the same path runs
 * with some layers left out. Along the way H.color, rockNum and the spell's draw rectangle are
 * overwritten.
 */
#include "game/hero/hero_drawing.h"

#include <algorithm>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/spells.h"
#include "game/view/free_sprite_drawing.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "game/view/projectile_drawers.h"

// Drawing reads the hero's state and writes none that a game step reads:
// what the pictures show is counted or placed by the steps (the water's
// tint by FadeHeroTint, the ring over him and his eyes by
// PlaceRingOverHero, the dizzy stars and the weapon of his run by
// SettleHeroAfterStep). A door entry and a teleport set his colour levels
// from his step, for the picture alone.

namespace {

Hero& H = HERO;

// Null when the action has no current frame; callers test for it and then draw no body.
const Rect* HeroSource() {
    const Frame* frame = H.base.CurrentFrame();
    return frame ? &frame->rect : nullptr;
}

uint8_t Flip() { return uint8_t(H.base.flipH); }

// The defaults of the hero's draws: mode 1, the hero's frame into drawRect
// through his lookup table, mirrored by flipH.
void Plain(PixMapHandle sheet, const Rect* clip, const void* table, const RGBAColor16* levels) {
    const Rect* source = HeroSource();
    if (!source) return;
    DrawSprite(sheet, buildPMAP, nullptr, source, &H.base.drawRect, clip, 1, -1, table, levels, Flip(), 0, 0);
}

// The overlay of a picture, which keeps its own colours.
void Overlay(PixMapHandle overlay, const Rect* source, const Rect* dest, const Rect* clip) {
    CopySpriteRGB16(overlay, buildPMAP, nullptr, source, dest, clip, 1, -1, nullptr, nullptr, Flip(), 0, 0, nullptr,
                    nullptr, nullptr);
}

// The picture and then its overlay.
void WithOverlay(PixMapHandle sheet, PixMapHandle overlay, const Rect* clip, const RGBAColor16* levels) {
    Plain(sheet, clip, H.lookup, levels);
    // The overlay is cut out with the picture's own source rectangle, so both sheets must share
    // one layout.
    if (const Rect* source = HeroSource()) Overlay(overlay, source, &H.base.drawRect, clip);
}

// An arm with the chopper pack: on the levers, leaning or dropping a bomb it
// comes from the pack's sheet with its overlay, else from the hero's.
void DrawChopperArm(int index) {
    SpritePart& part = H.parts[uint32_t(index)];
    if (!part.on) return;
    const Frame* frame = part.CurrentFrame();
    if (!frame) return;
    const bool packArm = part.action == act::armlever || part.action == act::armlean || part.action == act::armbomb;
    DrawSprite(packArm ? chopperPMAP : heroPMAP, buildPMAP, nullptr, &frame->rect, &part.drawRect, &viewRECT, 1, -1,
               H.lookup, nullptr, Flip(), 0, 0);
    if (packArm) Overlay(chopOverlayPMAP, &frame->rect, &part.drawRect, &viewRECT);
}

// The propeller over the pack: slow or fast by the engine's power, the row
// by whether the pack is aloft, the column its turning step.
void DrawPropeller() {
    const SpritePart& propeller = H.parts[2];
    if (!propeller.on || CHOP.chop1 < 0 || CHOP.chop1 > 1) return;  // fullPower
    const Rect* pictures = CHOP.chop1 ? propfastPICT : propslowPICT;
    // Four pictures to a row: chop2 of 1 and step 2 pick picture 6. The step has to stay within 0
    // to 3 or it would run into another row.
    const Rect& source = pictures[4 * CHOP.chop2 + propeller.step];  // aloft
    DrawSprite(chopperPMAP, buildPMAP, nullptr, &source, &propeller.drawRect, &viewRECT, 1, -1, nullptr, nullptr,
               Flip(), 0, 0);
}

void DrawPart(int index) {
    SpritePart& part = H.parts[uint32_t(index)];
    if (!part.on) return;
    const Frame* frame = part.CurrentFrame();
    if (!frame) return;
    DrawSprite(heroPMAP, buildPMAP, nullptr, &frame->rect, &part.drawRect, &viewRECT, 1, -1, H.lookup, &H.color,
               Flip(), 0, 0);
}

void DrawHeldRocks() {
    // The loop counts in the shared rockNum because DrawRock takes no argument, and it leaves
    // rockNum at -1. Counting down paints rock 0 last, over the others.
    for (rockNum = 7; rockNum >= 0; rockNum--) {
        if (ROCK[rockNum].base.on && hero::Held(ROCK[rockNum])) DrawRock();
    }
}

// The 12 x 12 head at (left, top).
Rect HeadRect(int16_t left, int16_t top) { return Rect{top, left, int16_t(top + 12), int16_t(left + 12)}; }

// Half the width is added to the left edge, so rounding doesn't change as he moves: a width of 11
// gives an offset of 5 at left 10 and also at left -4.
int16_t DrawCentre() { return int16_t(H.base.drawRect.left + (H.base.drawRect.right - H.base.drawRect.left) / 2); }

// At run frames 1 and 5 the hero bobs 2 pixels up.
void DrawRun() {
    const bool bob = H.base.step == 1 || H.base.step == 5;
    if (bob) {
        H.base.drawRect.top -= 2;
        H.base.drawRect.bottom -= 2;
    }
    // The frame comes straight from the run tables by step, not through CurrentFrame, so the step
    // must be a valid index into the table chosen.
    const Frame& frame = H.base.action == act::run ? runFRAME[H.base.step] : weaprunFRAME[H.base.step];
    if (H.base.action == act::run && !gamePLAY)
        DrawSprite2(heroPMAP, buildPMAP, nullptr, &frame.rect, &H.base.drawRect, &viewRECT, 1, -1, H.lookup,
                    &H.color, Flip(), 0, 0);
    else
        DrawSprite(heroPMAP, buildPMAP, nullptr, &frame.rect, &H.base.drawRect, &viewRECT, 1, -1, H.lookup,
                   &H.color, Flip(), 0, 0);
    // Undoes the bob, otherwise the shift would stay in drawRect for whatever is drawn from it
    // afterwards, such as the dizzy stars.
    if (bob) {
        H.base.drawRect.top += 2;
        H.base.drawRect.bottom += 2;
    }
}

// Door entry is never mirrored; its shadow falls only at full brightness.
void DrawDoorEntry() {
    if (shadowMode && H.level != 32) return;
    // The brightness is set again from H.level before each draw; StartDoorWalk begins it at 32,
    // the one level that also lets the shadow through.
    H.color.SetBright(H.level);
    const Rect* source = HeroSource();
    if (!source) return;
    DrawSprite(heroPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &H.drawClip, 1, -1, H.lookup, &H.color, 0,
               0, 0);
}

void DrawTeleport() {
    // Leaving uses steps 0 to 11; from step 12 on he has vanished.
    if (H.base.step >= 12) return;
    const Rect* source = HeroSource();
    if (!source) return;
    if (hero::ActionTimer(H) == 0) {  // leaving
        // Alpha falls with the step: 31 at step 0, 15 at step 6 and 2 at step 11.
        H.color.alpha = int8_t((12 - H.base.step) * 31 / 12);
        DrawSpriteAlpha(otherPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 1, -1,
                        teleportTABLE, &H.color, Flip(), 0, 0, nullptr, H.base.mask);
        return;
    }
    // On arrival a nonzero timer sets the alpha: 4 gives 0, 3 gives 7 and 1 gives 23. The timer
    // must not exceed 4, or the alpha turns negative.
    H.color.alpha = int8_t((4 - hero::ActionTimer(H)) * 31 / 4);
    DrawSprite(otherPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 1, -1, heroFILE.colorTable,
               nullptr, Flip(), 0, 0);
    // The teleport colours go over the normal picture just drawn, using the alpha set above. The
    // shadow needs the shape only once.
    if (!shadowMode)
        CopySpriteRGB16(otherPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 0, -1, teleportTABLE,
                        &H.color, Flip(), 0, 0, nullptr, H.base.mask, nullptr);
}

// Actions have a case where their sheet, clip, colours or layers differ from the default draw,
// which takes the current frame from base.sheet. A new action that needs nothing special can be
// left to the default.
void DrawByAction() {
    switch (H.base.action) {
        case act::gaveUp:
        case act::mstarStance:
        case act::stand: DrawHeroStand(); break;
        case act::run:
        case act::weaprun: DrawRun(); break;
        case act::climb:
        case act::fallforw:
        case act::fallback: Plain(heroPMAP, &H.drawClip, H.lookup, nullptr); break;
        case act::fall:
            Plain(heroPMAP, &H.drawClip, H.lookup, nullptr);
            // In mode 9 the same frame is painted a second time over the first with its own colour
            // levels; the shadow gets the first pass alone.
            if (hero::ActionMode(H) == 9 && !shadowMode) Plain(heroPMAP, &H.drawClip, H.lookup, QuickRGBA16(36, 40, 40, 32));
            break;
        case act::shake:
            // A running colour fade takes precedence over the masked draw, as it does in the
            // default case.
            if (hero::FadeLevel(H))
                DrawHeroLookupFade();
            else if (const Rect* source = HeroSource())
                DrawSpriteAlpha(heroPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 1, -1, H.lookup,
                                &H.color, Flip(), 0, 0, nullptr, H.base.mask);
            break;
        // The roll passes base.turns along with the frame; the other body draws pass 0 there.
        case act::roll:
            if (const Rect* source = HeroSource())
                DrawSprite(heroPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 1, -1, H.lookup,
                           nullptr, Flip(), 0, int8_t(H.base.turns));
            break;
        case act::crawlenter:
        case act::enterdoor: DrawDoorEntry(); break;
        case act::turnforw: DrawHeroTurnForw(); break;
        case act::turnback: DrawHeroTurnBack(); break;
        case act::hangbar:
            // Part 3 is painted before the body, so the body covers it where they overlap.
            if (H.parts[3].on && H.parts[3].CurrentFrame())
                DrawSprite(heroPMAP2, buildPMAP, nullptr, &H.parts[3].CurrentFrame()->rect, &H.parts[3].drawRect,
                           &viewRECT, 1, -1, H.lookup, nullptr, Flip(), 0, 0);
            WithOverlay(heroPMAP2, overlayPMAP, &H.drawClip, &H.color);
            break;
        case act::shieldstand:
        case act::shieldget:
        case act::shieldhold:
        case act::bladehang:
        case act::bumphead:
        case act::hithead:
        case act::shieldturn:
        case act::usekey:
        case act::placebomb: WithOverlay(heroPMAP2, overlayPMAP, &H.drawClip, &H.color); break;
        case act::chopget:
        case act::chopstrap:
        case act::chopturn:
        case act::chopfall: WithOverlay(chopperPMAP, chopOverlayPMAP, &H.drawClip, nullptr); break;
        case act::chopland:
        case act::chopfly:
        case act::choplean: DrawHeroChopFly(); break;
        case act::stance: {
            // Each facing has its own row of frames, so the flip argument stays 0; mirroring as
            // well would turn him the wrong way.
            const Frame& frame = stanceFRAME[H.facing > 0 ? 1 : 0][H.base.step];
            DrawSprite2(heroPMAP2, buildPMAP, nullptr, &frame.rect, &H.base.drawRect, &viewRECT, 1, -1, H.lookup,
                        &H.color, 0, 0, 0);
            break;
        }
        // This picture is clipped to mainRECT instead of the view and is never mirrored.
        case act::runenter:
            if (const Rect* source = HeroSource())
                DrawSprite2(heroPMAP2, buildPMAP, nullptr, source, &H.base.drawRect, &mainRECT, 1, -1, H.lookup,
                            &H.color, 0, 0, 0);
            break;
        case act::shock: Plain(otherPMAP, &viewRECT, H.lookup, &H.color); break;
        case act::burn:
            if (const Rect* source = HeroSource())
                DrawSpriteAlpha(otherPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 0, -1, H.lookup,
                                &H.color, Flip(), 0, 0, nullptr, H.base.mask);
            break;
        case act::bones: Plain(otherPMAP, &H.drawClip, nullptr, nullptr); break;
        case act::shielduse:
            // The mask is the shield sheet's own alpha, not base.mask as in the other masked
            // draws.
            if (const Rect* source = HeroSource())
                CopySpriteRGB16(shieldPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 0, -1, nullptr,
                                nullptr, Flip(), 0, 0, nullptr, GetPixMapAlpha(shieldPMAP), nullptr);
            break;
        case act::bombexpl:
            if (const Rect* source = HeroSource())
                CopySpriteRGB16(otherPMAP, buildPMAP, nullptr, source, &H.base.drawRect, &viewRECT, 0, -1, H.lookup,
                                nullptr, Flip(), 0, 0, nullptr, H.base.mask, nullptr);
            break;
        case act::teleport: DrawTeleport(); break;
        default:
            if (hero::FadeLevel(H))
                DrawHeroLookupFade();
            else
                Plain(H.base.sheet, &H.drawClip, H.lookup, &H.color);
            break;
    }
}

}  // namespace

// The layers depend on the flip: unmirrored, part 1 lies behind the body and part 0 in front;
// mirrored, they change places. Held rocks are drawn straight after part 0 either way, so they
// stay in that hand's layer. flipH must be 0 or 1, as another value draws nothing.
void DrawHeroStand() {
    const bool altHead = (H.pushH != 0 && H.aimDelay == 0) ||  // beltPush, aimHold
                         (BKNIGHT.base.on && BKNIGHT.base.action == act::bklaugh);
    // The 12-pixel head is centred 2 pixels ahead of the body: with the centre at 100 and facing 1
    // it spans 96 to 108, with facing -1 it spans 92 to 104.
    const Rect head = HeadRect(int16_t(DrawCentre() + 2 * H.facing - 6), int16_t(H.base.drawRect.top - 2));
    const Rect& headSource = altHead ? headrollPICT : headPICT[hero::HeadPose(H)];
    // The body is fixed at standFRAME[0], so the three actions that DrawByAction sends here look
    // alike whatever their step.
    auto body = [] {
        DrawSprite(heroPMAP, buildPMAP, nullptr, &standFRAME[0].rect, &H.base.drawRect, &viewRECT, 1, -1, H.lookup,
                   &H.color, Flip(), 0, 0);
    };
    auto drawHead = [&] {
        DrawSprite(heroPMAP, buildPMAP, nullptr, &headSource, &head, &viewRECT, 1, -1, H.lookup, &H.color, Flip(), 0,
                   0);
    };
    if (H.base.flipH == 0) {
        if (!shadowMode) DrawPart(1);
        body();
        drawHead();
        DrawPart(0);
        DrawHeldRocks();
    } else if (H.base.flipH == 1) {
        DrawPart(0);
        DrawHeldRocks();
        body();
        drawHead();
        if (!shadowMode) DrawPart(1);
    }
}

void DrawHeroTurnBack() {
    // The next action picks the pair of head pictures: 0 and 1 normally, 2 and 3 before a sidestep
    // or mstarStance. The step must be 0 or 1, since pictures 4 and 5 belong to the turn forward.
    const bool secondSet = H.base.nextAction == act::sidestep || H.base.nextAction == act::mstarStance;
    int16_t left = int16_t(DrawCentre() - 6);
    if (H.base.step == 1) left = int16_t(left + 2 * H.facing);
    const Rect head = HeadRect(left, int16_t(H.base.drawRect.top + 2));
    Plain(heroPMAP, &H.drawClip, H.lookup, nullptr);
    DrawSprite(heroPMAP, buildPMAP, nullptr, &headturnPICT[H.base.step + (secondSet ? 2 : 0)], &head, &H.drawClip,
               1, -1, H.lookup, nullptr, Flip(), 0, 0);
}

namespace {

// Draws the part of the hero the ring has passed in the spell's colours, the
// ring where the step placed it. Returns the passed part (view coordinates).
Rect PassRing() {
    // Relies on the plain body having been drawn already, because it recolours only a band of it.
    const Rect& spell = SPELL.base.rect;
    // The spell's table tells which way the ring travels: with these two the band below the ring
    // is recoloured, with other tables the band above it.
    const bool fromFeet = SPELL.lookup == shieldTABLE || SPELL.lookup == purpleTABLE;
    const auto middle = int16_t(spell.top + (spell.bottom - spell.top) / 2);
    // Converts the ring's middle from level to view height by the hero's own offset. With the
    // middle at 300, rect.top 280 and drawRect.top 80 it becomes 100; a drawRect from 80 to 130
    // then gives a band of 100 to 130 from the feet, or 80 to 100 from the head.
    const auto middleView = int16_t(middle + H.base.drawRect.top - H.base.rect.top);
    Rect passed = H.base.drawRect;
    if (fromFeet)
        passed.top = std::max(middleView, passed.top);
    else
        passed.bottom = std::min(middleView, passed.bottom);
    // The frame keeps the hero's full rectangle and the band serves as the clip, so the coloured
    // part lines up with the body. An empty band means the ring has passed nothing yet.
    if (passed.bottom > passed.top)
        DrawSprite(heroPMAP, buildPMAP, nullptr, &turnforwFRAME[1].rect, &H.base.drawRect, &passed, 1, -1,
                   SPELL.lookup, nullptr, Flip(), 0, 0);
    // DrawRing reads this draw rectangle, so PassRing has to come before it.
    SPELL.SetDrawRect();
    return passed;
}

// Half transparent over the hero, scaled to its place.
void DrawRing() {
    const Frame* frame = SPELL.base.CurrentFrame();
    if (!frame || shadowMode) return;
    CopyScaleSpriteRGB(SPELL.base.sheet, buildPMAP, nullptr, &frame->rect, &SPELL.base.drawRect, &viewRECT, 1, -1,
                       SPELL.lookup, QuickRGBA16(32, 32, 32, 16), 0, 0, 0, nullptr, nullptr, nullptr);
}

}  // namespace

// Painted in this order: body, its recoloured band, head, the head's recoloured band, ring. The
// ring comes last so that it lies over both body and head.
void DrawHeroTurnForw() {
    Plain(heroPMAP, &viewRECT, H.lookup, nullptr);
    const int16_t mode = hero::ActionMode(H);
    const bool ring = RingPassesOverHero();
    const Rect passed = ring ? PassRing() : Rect{};
    if (H.base.step == 1) {
        const Rect head = HeadRect(int16_t(DrawCentre() - 6), int16_t(H.base.drawRect.top + 2));
        const void* table = H.lookup;
        const Rect* source = &headturnPICT[mode == 5 || mode == 7 || mode == 12 || mode == 212 ? 4 : 5];
        // A HeadPose of -1 means no look is chosen; modes 5 and 12 then keep turning picture 4.
        const bool looking = (mode == 5 || mode == 12) && hero::HeadPose(H) != -1;
        if (mode == 9) {
            source = &headupPICT;
            table = heroFILE.colorTable;
        } else if (looking) {
            source = &headlookPICT[hero::HeadPose(H)];
            table = heroFILE.colorTable;
        }
        DrawSprite(heroPMAP, buildPMAP, nullptr, source, &head, &viewRECT, 1, -1, table, nullptr, Flip(), 0, 0);
        // The head has just covered part of the recoloured band, so a looking head is drawn again
        // in the spell's colours, clipped to the same band.
        if (looking && ring && passed.bottom > passed.top)
            DrawSprite(heroPMAP, buildPMAP, nullptr, source, &head, &passed, 1, -1, SPELL.lookup, nullptr, Flip(), 0,
                       0);
    }
    if (ring) DrawRing();
}

// As in DrawHeroStand, the flip decides which arm goes behind the body and which in front, and
// held rocks follow part 0. Here the pack's picture with its overlay is the body.
void DrawHeroChopFly() {
    const bool mirrored = H.base.flipH == 1;
    DrawChopperArm(mirrored ? 0 : 1);
    if (mirrored) DrawHeldRocks();
    WithOverlay(chopperPMAP, chopOverlayPMAP, &viewRECT, nullptr);
    const int8_t pose = hero::HeadPose(H);
    // Outside poses 0 to 4, or while leaning, no separate head is drawn over the body picture.
    if (H.base.action != act::choplean && pose >= 0 && pose <= 4) {  // a head picture
        // In flight the head sits 1 pixel lower: with drawRect.top at 50 its top is 65, otherwise
        // 64.
        const int16_t top = int16_t(H.base.drawRect.top + 14 + (H.base.action == act::chopfly ? 1 : 0));
        const Rect head = HeadRect(int16_t(DrawCentre() + 2 * H.facing - 6), top);
        DrawSprite(heroPMAP, buildPMAP, nullptr, &headPICT[pose], &head, &viewRECT, 1, -1, H.lookup, nullptr,
                   Flip(), 0, 0);
    }
    DrawChopperArm(mirrored ? 1 : 0);
    if (!mirrored) DrawHeldRocks();
}

// Mixes two colour tables by drawing the frame twice: H.lookup first, then H.lookup2 over it with
// FadeLevel as its strength. A level of 16 mixes as the half transparent ring does.
void DrawHeroLookupFade() {
    Plain(heroPMAP, &H.drawClip, H.lookup, &H.color);
    Plain(heroPMAP, &H.drawClip, H.lookup2, QuickRGBA16(32, 32, 32, uint16_t(hero::FadeLevel(H))));
}

void DrawHero() {
    TraceCall("DrawHero");
    // While he is on fire the whole shadow pass is skipped, the propeller's included.
    if (shadowMode && hero::OnFire(H)) return;
    // Drawn before the test of base.on, so the loose chopper still shows when the hero is off, and
    // lies beneath him when he is on.
    if (!shadowMode && freeCHOP.active) DrawFreeSprite(&freeCHOP, 1);
    if (!H.base.on) return;
    DrawByAction();
    if (hero::DizzyStars(H) && !shadowMode) DrawDizzyStars(H);
    DrawPropeller();
}

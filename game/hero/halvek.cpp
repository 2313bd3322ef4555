/*
 * Runs Halvek as a second Hero object: the hero's own steering, jumping and animating functions
 * are called on HALVEK, with halvekINPUT as his controls. In a game step MoveHalvek turns that
 * input into speed, lets the ending script act, then moves him and applies gravity. He carries the
 * hero's action numbers so that the shared functions understand him; only the drawing translates
 * them into pictures on his own sheet. PlaceHalvek must come first, since moving and animating
 * skip him while he is off.
 */
#include "game/hero/halvek.h"

#include <cstdlib>

#include "engine/app/replay.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/application.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/pixels/main_window.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/action_entry.h"
#include "game/hero/ending_script.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_steering.h"
#include "game/hero/rope_checks.h"
#include "game/screens/story_text.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kFullHealth = 100;
constexpr int16_t kViewMiddle = 319;
constexpr int32_t kFallLimit = 11;
constexpr int16_t kRunLift = 2;  // the run's frames 1 and 5 are drawn this much higher

Hero& H() { return HALVEK; }

void Face(Hero& h, bool left) {
    h.facing = int8_t(left ? -1 : 1);
    h.base.flipH = left ? 1 : 0;
}

// At equal centres he faces right.
void FaceHero(Hero& h) { Face(h, CentreH(HERO.base.rect) < CentreH(h.base.rect)); }

// His picture for an action: the frame array on his sheet (action 73, his
// stance, is one of his own). The landing and the jump have no pictures of
// their own and show the run-jump's.
int16_t PictureArray(int16_t action) {
    switch (action) {
        case act::stand: return action::halvekstand;
        case act::run: return action::halvekrun;
        case act::runjump:
        case act::land:
        case act::jump: return action::halvekrunjump;
        case act::dizzy: return action::halvekdizzy;
        case act::shake: return action::halvekshake;
        case act::ropeclimb: return action::halvekropeclimb;
        case act::turnforw: return action::halvekturnforw;
        case action::halvekstance: return action::halvekstance;
        // An action without a picture makes DrawPrince return early, so he goes undrawn for as
        // long as it lasts.
        default: return -1;
    }
}

// Walks the pool from its last slot with the shared bossPowNum, which ends at -1. Entries with
// other actions are passed over. Bursts and glows are clipped to the view, a ship side to its own
// drawClip.
void DrawBurstsAndShipSides() {
    for (bossPowNum = int8_t(BOSSPOW.Size() - 1); bossPowNum >= 0; bossPowNum--) {
        SpriteVT& s = BOSSPOW[uint32_t(bossPowNum)];
        if (!s.base.on) continue;
        const Rect* source = FrameRect(s.base);
        if (!source) continue;
        if (s.base.action == action::bkexplode || s.base.action == action::bkglow) {
            CopyScaleSpriteRGB(s.base.sheet, buildPMAP, nullptr, source, &s.base.drawRect, &viewRECT, 0, -1, nullptr,
                               &s.color, 0, 0, 0, nullptr, s.base.mask, nullptr);
        } else if (s.base.action == action::shipside) {
            mainLEVEL.CopyTempSpriteRGB({.sprite = {.srcPmap = s.base.sheet, .dstPmap = buildPMAP, .srcRect = source,
                                                    .dstRect = &s.base.drawRect, .clipRect = &s.drawClip},
                                         .levels = &s.color,
                                         .alphaPmap = s.base.mask},
                                        0, nullptr, 0);
        }
    }
}

void DrawPrince() {
    Hero& h = H();
    const int16_t array = PictureArray(h.base.action);
    if (array < 0) return;
    const FrameArrayEntry& pictures = kFrameArrays[array];
    // The stand shows its first picture whatever step the last action left behind.
    const int32_t step = array == action::halvekstand ? 0 : h.base.step;
    const Rect* source = FrameRect(pictures.first, pictures.count, step);
    if (!source) return;
    const bool lifted = array == action::halvekrun && (step == 1 || step == 5);
    Rect& drawn = h.base.drawRect;
    // The shift is made on the sprite's own drawRect, so it has to be undone after drawing;
    // otherwise later users of the rectangle, such as the dizzy stars, would find it 2 pixels too
    // high.
    if (lifted) OffsetRect(&drawn, 0, -kRunLift);
    const Rect* clip = array == action::halvekstance ? &mainRECT : &viewRECT;
    DrawSprite(halvekPMAP, buildPMAP, nullptr, source, &drawn, clip, 1, -1, h.lookup, &h.color, uint8_t(h.base.flipH),
               0, 0);
    if (lifted) OffsetRect(&drawn, 0, kRunLift);
}
}  // namespace

void PlaceHalvek(int16_t h, int16_t v) {
    Hero& prince = H();
    prince.Reset();
    prince.base.rect = mainLEVEL.GetPieceRect(0);
    prince.Activate();
    hero::Visible(prince) = 1;
    prince.health = kFullHealth;
    // An h of 319 or less faces him right, 320 or more left.
    Face(prince, h > kViewMiddle);
    HalvekStand();
    CentreOnFrame(prince, h, v);
    HalvekStand();
    halvekINPUT.Clear(0);
}

// Two steps on purpose: the first fits his rectangle to his own standing picture with the bottom
// kept, the second gives him the hero's stand number, which the shared hero functions and
// PictureArray go by.
void HalvekStand() {
    EnterAction(H(), action::halvekstand, 0, 0, FitV::bottom);
    TakeAction(H(), act::stand, 0);
}

void Halvek_FaceHero() {
    Hero& h = H();
    FaceHero(h);
    // Keeps the pace but points it the new way: a speed of -6 becomes 6 once he faces right.
    h.speedH = std::abs(h.speedH) * h.facing;
}

void HalvekTurnForward() {
    Hero& h = H();
    FaceHero(h);
    EnterAction(h, act::turnforw, 1, 0, FitV::bottom);
    // The >= complements the < in FaceHero, so the two turn towards each other even when their
    // centres coincide: Halvek right, the hero left.
    Face(HERO, CentreH(HERO.base.rect) >= CentreH(h.base.rect));
    EnterAction(HERO, act::turnforw, 1, BackEdge(HERO), FitV::bottom);
    HERO.base.nextAction = act::stand;
    HERO.animDir = -1;
    // A running recording is saved before story mode starts, so the saved replay holds nothing of
    // the story.
    if (mainREPLAY.GetState() == kReplayRecording) APPL.SaveReplay();
    StoryMode(1);
}

void AnimateHalvek() {
    TraceCall("AnimateHalvek");
    Hero& h = H();
    if (!h.base.on) return;
    switch (h.base.action) {
        case act::run: AnimateHero_Run(h); break;
        case act::runjump:
        case act::land:
        case act::jump: AnimateHero_Jump(h); break;
        case act::dizzy: AnimateHero_Dizzy(h); break;
        case act::shake: AnimateHero_Shake(h); break;
        case act::ropeclimb: AnimateHero_RopeClimb(h); break;
        case act::turnforw: AnimateHero_TurnForw(h); break;
        default: break;
    }
    if (h.base.on && hero::DizzyStars(h) && ++hero::StarCount(h) > 2) {
        // The third step with stars resets the count and flips the phase, so each star picture
        // lasts three steps.
        hero::StarCount(h) = 0;
        hero::StarPhase(h) = int8_t(!hero::StarPhase(h));
    }
}

// Left wins when both directions are set. They stay set until someone changes them, while a jump
// is cleared once used, so one request gives one jump.
void MoveHalvek() {
    TraceCall("MoveHalvek");
    Hero& h = H();
    if (!h.base.on) return;
    if (halvekINPUT.left)
        HeroLeft(h);
    else if (halvekINPUT.right)
        HeroRight(h);
    else
        HeroStop(h);
    if (halvekINPUT.jump) {
        HeroJump(h);
        halvekINPUT.jump = 0;
    }
    // Runs after the input was used, so what the script writes into halvekINPUT steers him from
    // the next step on, while a speed it sets counts at once. With Halvek off, the return above
    // keeps the script from running here.
    EndGameProcess();
    OffsetSprite_VT(h, int16_t(h.speedH), int16_t(h.speedV));
    if (h.base.action == act::runjump) HeroCheckRopes(h);
    // Gravity by the action after the rope check: a rope caught takes none.
    const int16_t action = h.base.action;
    const bool falling = action == act::jump || action == act::runjump || action == act::fall ||
                         (action == act::land && h.base.nextAction == act::stand);
    // The limit is tested before adding, so the speed may pass it once: a jump at 11 goes to 16
    // and then stays. The new speed moves him in the next step, as this step's move is already
    // done.
    if (falling && hero::ActionMode(h) != act::catapult && h.speedV <= kFallLimit) {
        if (action == act::jump) h.speedV += 5;
        if (action == act::runjump) h.speedV += 3;
    }
}

void DrawHalvek() {
    TraceCall("DrawHalvek");
    // Comes before the test for Halvek, so bursts and ship sides are drawn without him too, and
    // lie behind him when he is on.
    DrawBurstsAndShipSides();
    Hero& h = H();
    if (!h.base.on) return;
    if (hero::Visible(h)) DrawPrince();
    if (hero::DizzyStars(h) && !shadowMode) DrawDizzyStars(h);
}

void DarkenHero(Hero& h) {
    // Red serves as the measure of brightness: at 5 the call asks for 4, and at 0 nothing more
    // happens, so repeated calls fade him step by step without going negative.
    if (h.color.red > 0) h.color.SetBright(int8_t(h.color.red - 1));
}

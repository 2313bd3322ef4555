/*
 * Turns the worn or half-strapped pack into the free sprite freeCHOP: it settles the hook, builds
 * the plain or mirrored picture around the given centre, sets the flags that start the tumble, and
 * last takes the pack from the hero. The order matters, because the hook and the upward throw both
 * depend on the action he had before StartAction changes it.
 */
#include "game/hero/chopper_tumble.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/hero_roles.h"
#include "game/view/free_rect.h"

namespace {
constexpr uint16_t kEmptyHook = 2961;

// A hero losing the pack while he straps it on leaves its hook empty.
void EmptyTheHook() {
    const int32_t cell = hero::Target(HERO);  // the pack's cell
    // From strap frame 2 on, StrapOn has already rewritten the hook.
    if (HERO.base.action != action::chopstrap || HERO.base.step > 1) return;
    if (cell < 0 || cell >= mainLEVEL.NumPieces()) return;
    mainLEVEL.SetPiece(4, cell, kEmptyHook);
    // The top row has no cell above it.
    if (cell >= mainLEVEL.sizeX) mainLEVEL.SetPiece(4, cell - mainLEVEL.sizeX, 0);
}
}  // namespace

void ChopperTumble(int16_t h, int16_t v, int16_t action) {
    EmptyTheHook();
    const Frame* frame = frameLIST[action];
    FreeSprite& pack = freeCHOP;
    pack.Reset();  // nothing of an earlier tumble or wreck
    const bool mirrored = HERO.base.flipH == 1;
    if (frame) {
        const Rect& r = frame->rect;
        CenterFreeRect(&pack.rect, h, v, frame->Width(), frame->Height());
        if (mirrored)
            SetTextureRect2(&pack.rect, int16_t(r.right - 1), r.top, int16_t(r.left - 1), r.bottom);
        else
            SetTextureRect(&pack.rect, &r);
        pack.rect.texturePixmap(chopperPMAP);
        const Point anchor = frame->AlignPoint(0);
        const Rect bounds = pack.rect.GetBounds();
        // Mirroring measures the anchor from the other edge: with r from 10 to 50 and the anchor
        // at 20, dh is 10 plain and 29 mirrored.
        const int16_t dh = mirrored ? int16_t(r.right - 1 - anchor.h) : int16_t(anchor.h - r.left);
        StartFreeRect(&pack.rect, int16_t(bounds.left + dh), int16_t(bounds.top + anchor.v - r.top));
    }
    const int16_t before = HERO.base.action;
    pack.ResetClip();
    pack.value1 = action;  // action
    pack.StartAngle(0);
    pack.visible = pack.active = 1;
    pack.flag12 = 0;                                                               // landed
    // As an unsigned byte -4 is stored as 252, so it has to be read back as signed.
    pack.flag3 = before == action::chopstrap || before == action::chopland ? uint8_t(-4) : 0;  // vSpeed
    pack.flag2 = 0;                                                                // hSpeed
    pack.flag5 = mirrored ? 1 : uint8_t(-1);                                       // direction
    pack.moveDelta = Point{};
    StopLoopChannel(heroLoopCHAN);
    if (action == action::chopdie) StartAction(HERO, action::chopdie);
    HERO.chopperWorn = 0;
    HERO.speedH = 0;
}

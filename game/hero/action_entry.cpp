/*
 * Switches the hero's action, then resizes his rectangle around a kept edge or centre, leaving the
 * frame's size in the shared rectW and rectH.
 */
#include "game/hero/action_entry.h"

#include "engine/pixels/main_window.h"
#include "game/core/frame_registry.h"
#include "game/core/hero_sprite.h"

void FitToFrame(Hero& hero, int8_t side, FitV v) {
    const Frame* frame = hero.base.CurrentFrame();
    // No frame gives size 0, which collapses the rectangle.
    rectW = frame ? frame->Width() : 0;
    rectH = frame ? frame->Height() : 0;
    Rect& r = hero.base.rect;
    if (side == 0) {
        // A rectangle from 100 to 140 taking a frame 30 wide becomes 105 to 135.
        r.left = int16_t(r.left + (r.right - r.left) / 2 - rectW / 2);
        r.right = int16_t(r.left + rectW);
    } else if (side < 0) {
        r.right = int16_t(r.left + rectW);
    } else {
        r.left = int16_t(r.right - rectW);
    }
    switch (v) {
        case FitV::bottom: r.top = int16_t(r.bottom - rectH); break;
        case FitV::top: r.bottom = int16_t(r.top + rectH); break;
        case FitV::centre:
            r.top = int16_t(r.top + (r.bottom - r.top) / 2 - rectH / 2);
            r.bottom = int16_t(r.top + rectH);
            break;
    }
}

void TakeAction(Hero& hero, int16_t action, int8_t step) {
    hero.base.prevAction = hero.base.action;
    // A number outside the list keeps the old frames but is still recorded below.
    if (action >= 0 && action < kFrameArrayCount) hero.base.SetFrame(frameLIST[action]);
    hero.base.action = action;
    hero.base.step = step;
    hero.base.actionCount = 0;
    hero.DisableParts();
}

void EnterAction(Hero& hero, int16_t action, int8_t step, int8_t side, FitV v) {
    TakeAction(hero, action, step);
    // The fit comes second because it measures the frame just selected.
    FitToFrame(hero, side, v);
}

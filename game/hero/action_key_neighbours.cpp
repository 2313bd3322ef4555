/*
 * Starts a pick-up through EnterAction, while the henchman and eye routines do nothing.
 */
#include "game/hero/action_key_neighbours.h"

#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"

void HeroPickup() {
    Hero& h = HERO;
    if (IsAction(h.base.action, {act::duck, act::crawl})) {
        EnterAction(h, act::duckpickup, 0, 0, FitV::bottom);
    } else {
        EnterAction(h, act::pickup, 0, 0, FitV::bottom);
        OffsetSprite(h, int16_t(2 * h.facing), 0);
    }
    h.animDir = 1;
    h.speedH = h.speedV = 0;
    h.longA = -1;
    // HeroActions_ tries no further case until the action input is released, which clears this.
    heroINPUT.actionHeld = 1;
}

bool CheckHenchmanPosition(Rect*) { return false; }

void DisableEyes() {}
void EnableEyes() {}

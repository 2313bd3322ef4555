/*
 * Answers from the hero's current action alone; no shield state is stored, so the answer changes
 * with the action.
 */
#include "game/objects/shield.h"

#include "game/core/action_numbers.h"
#include "game/core/globals.h"

bool HeroUsingShield() {
    switch (HERO.base.action) {
    case action::shieldturn:
    case action::shieldstand:
    case action::shieldget:
    case action::shieldhold:
    case action::shielduse: return true;
    default: return false;
    }
}

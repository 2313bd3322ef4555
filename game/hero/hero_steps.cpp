#include "game/hero/hero_steps.h"

#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_standing.h"

void HeroSteps_Turn() {
    const int16_t next = HERO.base.nextAction;
    if (next == 0 || next == act::stand) {
        HeroStand();
        return;
    }
    EnterAction(HERO, next, 0, 0, FitV::bottom);
    HERO.animDir = 1;
}

void HeroSteps_Items() {}
void HeroSteps_Shield() {}
void HeroSteps_Weapon() {}
void HeroSteps_Climb() {}
void HeroSteps_Chopper() {}
void AnimateHeroParts() {}

void HalvekTurnForward() {}

uint8_t CheckGreasedRope(uint8_t) { return 0; }
bool CheckEndOfRope(uint8_t) { return false; }
bool HeroAdjustRope() { return false; }

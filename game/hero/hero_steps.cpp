#include "game/hero/hero_steps.h"

#include <algorithm>

#include "game/core/globals.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_control.h"

void HeroSteps_Turn() {}

void HeroSteps_Fall() {
    if (CheckFloors(&HERO, 0, 0, 0)) {
        HeroStand();
        return;
    }
    HERO.speedV = std::min<int32_t>(HERO.speedV + 12, 48);
}

void HeroSteps_Items() {}
void HeroSteps_Walls() { HeroStand(); }
void HeroSteps_Shield() {}
void HeroSteps_Weapon() {}
void HeroSteps_Death() {}
void AnimateHero_() {}
void AnimateHeroParts() {}

void HalvekStand() {}
void HalvekTurnForward() {}

uint8_t CheckGreasedRope(uint8_t) { return 0; }
bool CheckEndOfRope(uint8_t) { return false; }
bool HeroAdjustRope() { return false; }

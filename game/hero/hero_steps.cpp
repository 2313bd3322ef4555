#include "game/hero/hero_steps.h"


void HeroSteps_Items() {}
void HeroSteps_Shield() {}
void HeroSteps_Weapon() {}
void HeroSteps_Chopper() {}
void AnimateHeroParts() {}

void HalvekTurnForward() {}

uint8_t CheckGreasedRope(uint8_t) { return 0; }
bool CheckEndOfRope(uint8_t) { return false; }
bool HeroAdjustRope() { return false; }

#include "game/hero/hero_steps.h"


void HeroSteps_Items() {}
void HeroSteps_Shield() {}
void HeroSteps_Weapon() {}
void HeroSteps_Chopper() {}
void AnimateHeroParts() {}

void HalvekTurnForward() {}

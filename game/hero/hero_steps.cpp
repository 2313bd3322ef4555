#include "game/hero/hero_steps.h"


void HeroSteps_Chopper() {}

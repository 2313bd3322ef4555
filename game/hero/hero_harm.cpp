#include "game/hero/hero_harm.h"

void HeroKill(int8_t) {}

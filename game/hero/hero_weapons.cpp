#include "game/hero/hero_weapons.h"

void HeroAlignWeapon() {}
void HeroDuckDropWeapon() {}

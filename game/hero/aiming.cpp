#include "game/hero/aiming.h"

#include "game/core/globals.h"
#include "game/hero/player_input.h"

void HeroAimMouse() { PlayerInput(shoot); }
void ToggleWeapon() {}

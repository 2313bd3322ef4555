#include "game/hero/action_key.h"

#include "game/core/globals.h"
#include "game/hero/player_input.h"

void HeroActions_() { PlayerInput(action); }

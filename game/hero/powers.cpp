#include "game/hero/powers.h"

void HeroTeleport() {}

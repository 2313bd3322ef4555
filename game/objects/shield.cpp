#include "game/objects/shield.h"

bool HeroUsingShield() { return false; }

// The hero's fatalFall (heroByte30): set when he falls out through the
// bottom of a room that has no room below, a fall nobody survives; nothing
// he falls past can stop him any more, so the chopper pack tumbling after
// him passes the floors too. Only ResetHero clears it.
#pragma once

#include <cstdint>

#include "game/core/hero_sprite.h"

inline int8_t& FatalFall(Hero& hero) { return hero.heroByte30; }

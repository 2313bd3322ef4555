// Harm that comes to the hero. The hero's states come with hero control;
// until then a kill changes nothing.
#pragma once

#include <cstdint>

// Kills the hero, who falls away from the given facing.
void HeroKill(int8_t facing);

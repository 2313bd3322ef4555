// Puffs of dust and falling leaves, made as short-lived extras; the extras
// passes move and end them.
#pragma once

#include <cstdint>

// A puff of dust centred three pixels above the level point (h, v), drifting
// three pixels a step toward `facing`. True when a puff was made.
bool DoDust(int16_t h, int16_t v, int8_t facing);
// A leaf centred on (h, v), swaying down toward `facing`. True when made.
bool DoLeaf(int16_t h, int16_t v, int8_t facing);

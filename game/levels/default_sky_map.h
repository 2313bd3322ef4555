// The built-in sky of a room without a sky map of its own: the four default
// pictures (drawn 64 rows higher for a raised sky) in the level's sky pixel
// maps, the horizon's alpha and the sky's rates. A room holding stamp 5575
// is raised; the sun row is 440, raised 426, or 416 in "Hedge Maze".
// Level entry and the hedge maze use it.
#pragma once

#include <cstdint>

void SetupDefaultSkyMap(uint8_t raised);

// The built-in sky of a room without a sky map of its own, as far as the
// generated rooms need it: the day picture behind the room and the sun row
// (440; raised 426, or 416 in "Hedge Maze"; a room holding stamp 5575
// is raised). The rest of
// the default sky comes with the level entry's own.
#pragma once

#include <cstdint>

void SetupDefaultSkyMap(uint8_t raised);

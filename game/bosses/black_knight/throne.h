// The black knight's throne (stamp 13359): a rotating prop on the
// chandelier's free sprite, placed before the room's other objects.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Nothing while the chandelier's sprite stands; otherwise the throne turns
// at 90 degrees on its cell, clipped 32 pixels below the cell.
void PlaceThrone(const Rect& cell, int32_t index);

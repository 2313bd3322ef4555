// The bucket hanging in layer 7 that the hero's pull on its rope tips.
#pragma once

#include <cstdint>

// The hanging bucket whose left cell is given becomes the tipping bucket
// trap, its pieces the empty hook; drawn from a dragon's sheet when a dragon
// is in the room. With no free trap nothing changes.
void DoBucket(int32_t cell);

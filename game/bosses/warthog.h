// The warthog: charging at the hero from its marker (1033) as its cell
// comes near the view.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Stands on the cell facing the hero, running at 8 pixels a step; the
// marker is erased and kept as its origin.
void ActivateWarthog(const Rect& cell, int32_t index, uint16_t piece);

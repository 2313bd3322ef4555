// The lifts as the hero and other sprites stand on them: a lift carries
// while it is on and solid, on its solid rectangle (realRect).
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

// A lift's solid flag (byteA): it carries what stands on it.
inline bool LiftIsSolid(const SpriteVT& lift) { return lift.byteA != 0; }

// True when (h, v) or (h, v - 8) lies in the solid rectangle of a lift that
// is on and solid, scanning LIFT from the top index down; liftNum is left on
// the lift found, or -1.
bool CheckLifts(int16_t h, int16_t v);

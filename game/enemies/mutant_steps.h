// What the mutants' movement and animation share: the small steps of
// starting an action and fitting a frame.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "game/enemies/enemy_roles.h"

namespace mutant {
constexpr int16_t kHovering = 10;  // waitMode of the hovering mutant
constexpr int32_t kHalfSplash = 0x8000;

// Starts `action` at `frame` and fits the rectangle to it standing on its
// bottom.
void Start(SpriteVT& m, int16_t action, int8_t frame);
// facing x 2 pixels a step, the mirror flag set by the facing.
void WalkOn(SpriteVT& m);
// Raises the mutant a pixel at a time while there is floor one pixel up.
void LiftOutOfFloor(SpriteVT& m);
}  // namespace mutant

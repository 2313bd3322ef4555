// Where a sprite meets the floor: its floor point, and settling it onto the
// floor below.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteClass;
class SpriteBaseVT;

// One pixel below align point `point` of the sprite's current frame when the
// frame has that point (and `point` is not negative), else the bottom centre
// of the sprite's rectangle: the first row below it.
Point GetSpriteFloorPoint(const SpriteClass* sprite, int8_t point);

// Moves the sprite down until CheckFloors finds floor, then up while the
// pixel above its floor point is floor too, so that the floor point ends on
// the floor's top row. When a move would take the sprite's rectangle out of
// the level's rectangle, the sprite goes back to where it was and the answer
// is false. dh shifts the floor tests sideways; `flag` is not read by this
// settling.
bool AdjustSpriteToFloor(SpriteBaseVT* sprite, int16_t dh, uint8_t flag);

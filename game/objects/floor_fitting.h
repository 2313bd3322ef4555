// Fitting sprites and rectangles to the floor under them or the ceiling
// above them, by the wall values of the level in play (140 and above is
// floor). Every walk moves one pixel at a time toward an edge of the level
// and ends there, so a bottomless shaft cannot hold it.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteClass;
class SpriteBaseVT;

// The sprite's floor point: one pixel below align point n of its current
// frame when the sprite has an action, n is not negative and the point is
// set; else the bottom centre of its rectangle (the first row below it).
Point GetSpriteFloorPoint(const SpriteClass* sprite, int8_t n);

// Moves the sprite down until CheckFloors finds floor at dv, then up while
// it finds floor at dv - 1 too. With lifts, a lift under it counts and is
// recorded. False, with the sprite back where it was, when the walk leaves
// the level.
bool AdjustSpriteToFloor(SpriteBaseVT* sprite, int16_t dv, uint8_t lifts);
// Raises the sprite through empty space until its top meets anything, then
// sinks it while the pixel under its top is solid or a stair, so that its
// top rests on the lowest solid row of the ceiling.
void AdjustSpriteToCeiling(SpriteBaseVT* sprite, int16_t dv, int16_t threshold);
// Moves the rectangle down until the pixel under its bottom centre is floor
// (or a lift), then up while its own last row there is floor. False, with
// the rectangle restored, when the walk leaves the level.
bool AdjustRectToFloor(Rect* rect, int16_t dv, int16_t threshold);
// The same for exits and objects that may rest on water: water (6) and
// swamp water (40) stop the fall too, and the walk ends at the level's edge
// instead of failing.
void AdjustRectToFloor_Water(Rect* rect, int16_t dv, int16_t threshold);

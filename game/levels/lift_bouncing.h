// Turning lifts back: after MoveLifts, every solid lift of a kind that
// bounces turns where it runs into a wall or floor (backed out pixel by
// pixel with its riders), the level's edge, another solid lift, or a
// stopper (set against it).
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "platform/types.h"

// One pass over the lifts, 15 down to 0. Once a lift has turned at another
// lift, no later lift of the pass tests the stoppers.
void BounceLifts();

// The point just ahead of the lift: 1 pixel left of or right of its
// collision rectangle, 1 above or 24 below it; its centre on a still axis.
Point CalcLiftCheck(const SpriteVT* lift);
// Reverses LIFT[liftNum]; with a stopper rectangle it is also set against
// it, a large platform's width away, and its riders carried along.
void BounceLift(const Rect* stopRect);

// Move the lift, its collision rectangle and the probe by delta along one
// axis; total adds delta.
void AdjustLiftH(SpriteVT* lift, int8_t delta, int16_t* probeH, int16_t* total);
void AdjustLiftV(SpriteVT* lift, int8_t delta, int16_t* probeV, int16_t* total);

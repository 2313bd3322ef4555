// The item steps' own parts, one file each: the reach and the lift.
#pragma once

#include <cstdint>

void StepReach();
void StepLift();
// The hero's hands and the object move together: the object is centred on
// (h, v) on its frame with its parts, then sized by its scale.
class SpriteVT;
void PlaceCarried(SpriteVT& object, int16_t h, int16_t v);

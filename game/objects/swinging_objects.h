// Placing the room's swinging and turning objects, free sprites of their
// own: the swinging blade, the two ropes, the chandelier and the catapult.
// One blade, chandelier and catapult a room: a second stamp is ignored
// while the first stands.
#pragma once

#include <cstdint>

#include "platform/types.h"

class FreeSprite;

// The quad of the first frame of the action, turning about its align
// point.
void BuildQuad(FreeSprite& sprite, int16_t action, int8_t alignPoint);

void PlaceSwingBlade(const Rect& cell, int32_t index);
// Stamps 3328 to 3331: the rope's swing direction and start angle.
void PlaceSwingRope(const Rect& cell, int32_t index, uint16_t piece);
void PlaceChandelier(const Rect& cell, int32_t index);
// The catapult of layer-6 piece 2445, its bowl on the arm's tip.
void PlaceCatapult(const Rect& cell, int32_t index);

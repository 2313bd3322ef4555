// A sprite letting go of the weapon it holds. Not built yet: nothing is
// dropped.
#pragma once

#include <cstdint>

class SpriteVT;

void DropWeapon(SpriteVT& holder, uint8_t flag, int16_t speedH, int16_t speedV);

// A sprite letting go of the weapon it holds, and a weapon coming to rest
// on the floor. Not built yet: nothing is dropped and nothing settles.
#pragma once

#include <cstdint>

class SpriteVT;
class Weapon;

void DropWeapon(SpriteVT& holder, uint8_t flag, int16_t speedH, int16_t speedV);
// The weapon stops, rests on the floor in its resting frame.
void WeaponOnFloor(Weapon* weapon);

#include "game/objects/weapon_drop.h"

void DropWeapon(SpriteVT&, uint8_t, int16_t, int16_t) {}
void WeaponOnFloor(Weapon*) {}

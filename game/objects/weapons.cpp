/*
 * Letting go of a weapon changes nothing: the body is empty.
 */
#include "game/objects/weapons.h"

void DropWeapon(SpriteVT&, uint8_t, int8_t, int8_t) {}

// The weapons the hero holds, as far as his animation needs them for now.
#pragma once

#include <cstdint>

class SpriteVT;

// The sprite lets go of its weapon; nothing while weapons are not built.
void DropWeapon(SpriteVT& holder, uint8_t sound, int8_t dh, int8_t dv);

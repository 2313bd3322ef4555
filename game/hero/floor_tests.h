// Floor tests under a sprite, for the many kinds of object that stand, land
// or walk on the level's floors.
#pragma once

#include <cstdint>

class SpriteClass;

// Floor under the sprite's floor point moved by (dh, dv): a wall value above
// 139. With setLift the sprite's lift is cleared first.
bool CheckFloors(SpriteClass* sprite, int8_t dh, int8_t dv, uint8_t setLift);

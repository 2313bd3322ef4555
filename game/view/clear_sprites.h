// Switching a room's objects off when it is entered, restarted or left.
#pragma once

#include <cstdint>

// Every game object off: ropes, the blade, the catapult and its bowl, the
// chandelier, the slaves, the generators, every sprite of the chain, the
// sparks, the boss sheets and the chopper pack. The training marker keeps
// its state. With keepWeapon (a room restart), the weapon the hero lost
// without meaning to (the lowest-index one, when several) stays in play.
void ClearSprites(uint8_t keepWeapon);

// Statues: a stoneball turns a creature (or the hero) to stone. The statue
// shakes for ten steps, falls under gravity in slices of 8 pixels, and on
// landing shatters, is reset or bounces by its kind; it drifts sideways to a
// stop and leaves play when it leaves the range rectangle.
#pragma once

#include <cstdint>

class SpriteClass;
class SpriteVT;

// The sprite is drawn through the stone table: it is stoned.
bool IsStoned(const SpriteClass& sprite);

// Turns the sprite to stone (no longer alive, shaking for ten steps), with
// the freeze sound. False, changing nothing, for a statue already.
// hitRect has no effect.
bool HitEnemy_Stone(SpriteVT& sprite, const void* hitRect);
// One step of a statue; splashScale (16.16) sizes its splash in water.
void MoveEnemy_Stoned(SpriteVT& sprite, int32_t splashScale);

// Turning a sprite to stone and the fall of a stone sprite. For now only
// the hero is stoned: he is drawn through the stone table, falls 4 pixels a
// step faster up to 48, and dies where he lands.
#pragma once

#include <cstdint>

class SpriteVT;

// True when it turned the sprite to stone; false when it already was.
bool HitEnemy_Stone(SpriteVT& sprite, SpriteVT* hitter);
void MoveEnemy_Stoned(SpriteVT& sprite, int32_t scale);

// A bomb blowing up: its sound, the blast frames with three chained
// explosion links, what the blast opens in its cell, the hero caught in it
// and every enemy it reaches.
#pragma once

#include <cstdint>

class SpriteVT;

// The bomb becomes a blast whose links carry `count` further links each,
// tinted through `lookup` (none: plain).
void ExplodeBomb(SpriteVT* bomb, uint8_t count, uint16_t* lookup);
// Opens what the blast reaches in the cell under the bomb's centre: a
// secret passage, then a tombstone, a cross or boards there.
void BombPassages(SpriteVT* bomb);

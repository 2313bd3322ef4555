// A bomb blowing up. Only the blast itself is built: the bomb's sound, the
// bomb turned into the blast and its three explosion links; what the blast
// opens, kills and hits comes with the bombs.
#pragma once

#include <cstdint>

class SpriteVT;

// The bomb becomes a blast whose links carry `count` further links each,
// tinted through `lookup` (none: plain).
void ExplodeBomb(SpriteVT* bomb, uint8_t count, uint16_t* lookup);

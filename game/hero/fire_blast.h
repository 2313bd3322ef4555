// A burst of flames thrown out of a sprite (a bomb, a crashing wreck). The
// flames come with the hero's explosions: until then the blast throws none.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteVT;

void FireBlast(SpriteVT* source, int8_t flames, int8_t sparks, uint8_t kind, Rect* area);

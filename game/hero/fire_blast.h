// A burst of flames or smoke clouds thrown out of a sprite, with sparks: a
// guard hit by fire or an explosion, a burning guard and the crashing
// chandelier use it.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteVT;

// Makes `count` specials over the source (kind 0 flames, any other kind
// smoke clouds), then `sparks` sparks from the centre of `area`; no area
// asks for no sparks. Its draws keep their order: replays depend on it.
void FireBlast(SpriteVT* source, int8_t count, int8_t sparks, uint8_t kind, Rect* area);

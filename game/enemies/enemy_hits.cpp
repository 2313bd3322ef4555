#include "game/enemies/enemy_hits.h"

bool HitEnemies(SpriteBaseVT*, Rect*, int8_t, uint8_t) { return false; }

/*
 * Gives a struck guard no reaction: the hit changes nothing.
 */
#include "game/enemies/guard_hits.h"

void HitGuard(SpriteBaseVT*, int8_t, Rect*) {}

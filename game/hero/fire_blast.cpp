#include "game/hero/fire_blast.h"

void FireBlast(SpriteVT*, int8_t, int8_t, uint8_t, Rect*) {}

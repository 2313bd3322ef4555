#include "game/hero/hero_drawing.h"

void DrawHero() {}

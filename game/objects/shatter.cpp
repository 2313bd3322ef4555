#include "game/objects/shatter.h"

void DoShatter(Rect*, int16_t, int8_t) {}

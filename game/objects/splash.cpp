#include "game/objects/splash.h"

bool DoSplash(int16_t, int16_t, int16_t, int8_t, int8_t, uint8_t, int32_t, uint32_t) { return false; }

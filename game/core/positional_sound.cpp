#include "game/core/positional_sound.h"

// The channel pool and the positional player are not in the game yet: no
// channel is handed out, so nothing plays.
uint32_t NextChanRU3() { return 0; }

void PlaySound_RU3(ALSound*, uint32_t, Rect*, int16_t, uint8_t, uint8_t) {}

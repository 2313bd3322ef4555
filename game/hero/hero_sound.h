// A sound of the hero's own, on his channel and placed where he is drawn.
#pragma once

#include "game/core/globals.h"
#include "game/core/sound_objects.h"
#include "game/core/sound_layer.h"

inline void HeroSound(ALSound* sound, int16_t volume = 255) {
    PlaySound_RU3(sound, heroCHAN, &HERO.base.drawRect, volume, 60, 0);
}

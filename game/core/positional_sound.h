// Playing the game's sound effects on OpenAL channels from a place on the
// screen.
#pragma once

#include <cstdint>

#include "engine/sound/al_sound.h"
#include "platform/types.h"

// The next channel of the rotation; 0 while there is no pool of channels.
uint32_t NextChanRU3();
// Plays the sound on the channel from the centre of `rect` (screen
// coordinates) at `volume` (256 full) and `note` (60 its own pitch). A sound
// given channel 0 is not played.
void PlaySound_RU3(ALSound* sound, uint32_t channel, Rect* rect, int16_t volume, uint8_t note, uint8_t loop);

// Playing a loaded sound at the centre of a screen rectangle, and the pitch
// factor of a note number.
//
// The level model plays its level sounds here, below the sound output that
// owns the sources: PlaySound hands the rectangle's centre to the player
// the sound output registers when it starts (InitAudio). Until then nothing
// is heard.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A loaded sound; only passed through here.
struct ALSound;

// Plays the sound's first buffer on the source at a point of the screen
// (null: the centre of the positional rectangle).
using SoundPointPlayer = void (*)(ALSound* sound, uint32_t source, Point* point, float volume, float pitch,
                                  uint8_t loop);
void SetSoundPlayer(SoundPointPlayer player);

// Plays the sound at the centre of the rectangle: h = left + (right - left) / 2,
// v = top + (bottom - top) / 2. Nothing for a null sound. Answers 0.
int PlaySound(ALSound* sound, uint32_t source, Rect* rect, float volume, float pitch, uint8_t loop);

// The pitch factor of a note: note 60 plays at 1.0; notes 60 to 71 take
// equal-tempered semitone ratios rounded to five decimals, and each octave
// above doubles and each below halves.
float GetNotePitch(uint8_t note);

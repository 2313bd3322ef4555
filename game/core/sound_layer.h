// Playing the game's sound effects: a sound is placed on the screen (or in
// the level) and played on a channel with a volume (256 full), a note (60
// the sound's own pitch, one step a semitone) and a loop flag. A sound is
// rebuilt with the room's echo the first time it plays after the echo in
// effect changes. While a replay skips a room nothing is heard.
#pragma once

#include <cstdint>

#include "engine/sound/al_sound.h"
#include "platform/types.h"

// Plays the sound from the centre of rect, in screen coordinates (mirrored
// while a game is shown mirrored), or from the centre of mainRECT when rect
// is null. Nothing for a null sound or channel 0.
void PlaySound_RU3(ALSound* sound, uint32_t channel, Rect* rect, int16_t volume, uint8_t note, uint8_t loop);
void PlaySound_Stereo_RU3(ALSound* sound, uint32_t channel, Rect* rect, int16_t volume, uint8_t note,
                          uint8_t loop);
// Plays the sound, not looping, from a rectangle in level coordinates.
void PlayLevelSound_RU3(ALSound* sound, uint32_t channel, Rect* rect, int16_t volume, uint8_t note);
// Plays the sound from a random place across the screen and half a screen
// beyond either side (wide), or from the view's left edge or up to 639
// pixels left of it. The random draw is made even when nothing is heard, so
// a replay draws the same numbers whether sound is on or not.
void PlayAmbientSound_RU3(ALSound* sound, uint32_t channel, int16_t volume, uint8_t wide);
// Starts the sound looping at full volume from x, a quarter of the way down.
void StartLoopSound(ALSound* sound, uint32_t channel, int16_t x);

// Frees both buffers of the sound (the channels playing them stop first);
// its decoded samples stay for LoadSoundRU3. Nothing for a null sound.
void DisposeSoundRU3(ALSound* sound);
// 1 when either buffer of the sound is loaded.
uint8_t IsSoundLoaded(ALSound* sound);

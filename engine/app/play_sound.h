// Playing an effect sound at a place on the screen, and the pitch factor of
// a note number.
//
// There is no sound output yet: PlaySound checks its request as the player
// will (a sound, a source and sound switched on in the audio preferences)
// and keeps the last request it accepted, without playing anything.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A loaded sound; only passed through here.
struct ALSound;

// What PlaySound was last asked to play.
struct SoundRequest {
    ALSound* sound;
    uint32_t source;
    Rect rect;     // where on the screen, in screen pixels
    float volume;  // 1.0 = full
    float pitch;   // 1.0 = the sound's own pitch
    uint8_t loop;
};

// Plays the sound on the source at the centre of r; nothing for a nil
// sound, source 0, a nil rectangle or sound switched off. Answers 0.
int PlaySound(ALSound* sound, uint32_t source, Rect* r, float volume, float pitch, uint8_t loop);
const SoundRequest& LastSoundRequest();

// 1.0 for note 60 (the sound's own pitch); each semitone up multiplies by
// the twelfth root of 2, each octave doubles, each octave down halves.
float GetNotePitch(uint8_t note);

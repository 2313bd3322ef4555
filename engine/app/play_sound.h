// Playing an effect sound at a place on the screen, and the pitch factor of
// a note number.
//
// PlaySound checks its request (a sound, a source and sound switched on in
// the audio preferences), keeps the last request it accepted and hands it to
// the sound player that the audio output registers once it is open; until
// then nothing is heard. The hook lets the levels play sounds without
// depending on the audio output, which stands above them.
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

// The player PlaySound forwards an accepted request to (null: none).
using SoundPlayer = void (*)(const SoundRequest& request);
void SetSoundPlayer(SoundPlayer player);

// 1.0 for note 60 (the sound's own pitch); each semitone up multiplies by
// the twelfth root of 2, each octave doubles, each octave down halves.
float GetNotePitch(uint8_t note);

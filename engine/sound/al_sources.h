// The audio output: the OpenAL device and context, the pool of 32 sources
// the game's sound channels are taken from, and the positional player that
// places a sound on the screen.
//
// Without an audio device everything here is silent: no source is created,
// every channel is 0 and every play does nothing, so the game runs on.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Opens the default device and a context, once; registers the positional
// player with PlaySound. Nothing happens when the output is already open,
// and nothing but silence follows when there is no device.
void InitAudio();
bool AudioIsOpen();
// Deletes the sources, the context and the device (the sounds' buffers must
// be disposed first).
void CloseAudio();

// Creates a source in the first empty slot of the pool (up to 10 tries, a
// tick apart) and answers its name; 0 when the pool is full or creation
// failed.
uint32_t InitALSource();
uint32_t NumALSources();
// Marks the pool slot of that index as reserved (kept out of the rotation);
// indexes past 31 are ignored.
void ReserveALSource(uint32_t slot, uint8_t reserved);
// The pool slot holding the source, or -1 when the source is not in the pool.
int32_t ALSourceSlot(uint32_t source);
// An idle, unreserved source after the one handed out last, in circular
// order; 0 when every one plays.
uint32_t FreeALSource();
// With preferIdle, FreeALSource when it finds one; otherwise the first
// unreserved source after the one handed out last, whatever it plays.
uint32_t NextALSource(uint8_t preferIdle);
// Stops the source and detaches its buffer, when it is in the pool.
void QuietALSource(uint32_t source);
// The calls below act on sources of the pool only; any other name is ignored.
// Stops the source and leaves its buffer attached.
void StopALSource(uint32_t source);
// Pauses a playing source; resumes one only when it is paused, so a stopped
// source stays stopped.
void PauseALSource(uint32_t source);
void ResumeALSource(uint32_t source);
// Sets the source's gain as it is, unscaled by the preferences' volume.
void SetALSourceGain(uint32_t source, float gain);
void QuietAllALSources();
// Stops every source of the pool that plays the buffer and detaches it.
void DetachALBuffer(uint32_t buffer);
// The buffer the source was last asked to play (0 = none).
uint32_t ALSourceBuffer(uint32_t source);

// The screen rectangle whose centre is the listener of positional sound.
void SetupSound2DRect(const Rect* rect);
// Where PlaySound2D places a point: ((x - cx) / w, (y - cy) / w, 0), with
// cx, cy the positional rectangle's half width and height truncated and w
// its half width.
void Sound2DPosition(Point point, float position[3]);
// Plays the buffer on the source at the point (the rectangle's centre when
// point is null), with gain x the preferences' sound volume / 255, the
// pitch and the loop flag; nothing when sound is off or the source is 0.
void PlaySound2D(uint32_t buffer, uint32_t source, const Point* point, float gain, float pitch, uint8_t loop);

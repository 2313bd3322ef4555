// The sound-effect output on OpenAL: the pool of 32 sources the sounds play
// on, handed out round robin past the reserved ones, and the player that
// places a sound at a point of the screen with the preferences' volume and
// a pitch.
//
// Without an audio device no source exists: every call here answers 0 or
// does nothing at once, and the game runs on silent.
#pragma once

#include <cstdint>

#include "engine/app/play_sound.h"
#include "platform/types.h"

constexpr int32_t kALSourcePoolSize = 32;

// The pool, by slot: the source names (0 empty), the reservation flags
// (reserved sources are never handed out), and the buffer each source was
// last given to play (0 none); the slot last handed out.
extern uint32_t mainALSOURCE[kALSourcePoolSize];
extern uint8_t alSourceRESERVED[kALSourcePoolSize];
extern uint32_t playedBuffer[kALSourcePoolSize];
extern int32_t curALSOURCE;

// Opens the audio device (once) and registers the player of PlaySound and
// the audio settings window of the engine preferences.
void InitAudio();
bool AudioIsOpen();
// Test seam: stops and releases every music channel and pool source,
// empties the pool and closes the device, so the next InitAudio opens it
// again (or, refused, finds none).
void CloseAudio();

// Creates a source in the first empty slot (up to 10 tries a tick apart
// before that slot is given up): its name, or 0 when the pool is full or
// nothing could be created.
uint32_t InitALSource();
int32_t NumALSources();
// The reservation flag of the slot holding the source; a source not in the
// pool changes nothing and reads 0.
void ReserveALSource(uint32_t source, uint8_t flag);
uint8_t ALSourceReserved(uint32_t source);
bool ALSourcePlaying(uint32_t source);
// The first unreserved source after the one handed out last that is not
// playing; 0 (and the rotation left alone) when every one plays.
uint32_t FreeALSource();
// With wantFree, FreeALSource when it finds one; otherwise the first
// unreserved source after the one handed out last, whatever it plays.
uint32_t NextALSource(uint8_t wantFree);
// Stop the source (every pool source) and detach its buffer.
void QuietALSource(uint32_t source);
void QuietAllALSources();
// Deletes the source and empties its slot (its flag and buffer entry stay).
void DisposeALSource(uint32_t source);
void DisposeALSources();
// Quiets every pool source that last played the buffer, so that it can be
// refilled or deleted.
void FreeALBuffer(uint32_t buffer);
// Gain = the sound volume preference x volume / 255; for pool sources only.
void SetALSourceVolume(uint32_t source, float volume);

// The game's channel controls, for pool sources only: stop (the buffer
// stays attached), pause a playing source, resume a paused one (a stopped
// source stays stopped), set the gain unscaled, and the buffer attached now.
void StopALSource(uint32_t source);
void PauseALSource(uint32_t source);
void ResumeALSource(uint32_t source);
void SetALSourceGain(uint32_t source, float gain);
uint32_t ALSourceBuffer(uint32_t source);

// The screen rectangle of positional sound: its centre is in front of the
// listener and its half width is the unit of distance.
void SetupSound2DRect(const Rect* rect);
// Where a screen point plays: ((x - half width) / w, (y - half height) / w,
// 0), w the half width; the half sizes truncated. Down the screen is +y.
void Sound2DPosition(int32_t x, int32_t y, float position[3]);
// Plays the buffer on the source at the point (null: the rectangle's
// centre) or at the rectangle's centre, with the volume, pitch and loop
// flag; nothing when sound effects are off or the source is 0.
void PlaySound2D(uint32_t buffer, uint32_t source, int32_t x, int32_t y, float volume, float pitch, uint8_t loop);
void PlaySound2D(uint32_t buffer, uint32_t source, const Point* point, float volume, float pitch, uint8_t loop);
void PlaySound2D(uint32_t buffer, uint32_t source, const Rect* rect, float volume, float pitch, uint8_t loop);
// Plays the sound's first buffer at the point; nothing for a null sound.
void PlaySound(ALSound* sound, uint32_t source, Point* point, float volume, float pitch, uint8_t loop);

// The game's sound channels: OpenAL sources of the engine's pool, 0 meaning
// none. Four fixed channels (loopCHAN, heroCHAN, heroLoopCHAN) are kept out
// of the rotation that hands out the others.
#pragma once

#include <cstdint>

#include "engine/sound/al_sound.h"

// Creates the four fixed channels and reserves them, then fills the rest of
// the pool. Without any source the player is told that OpenAL is required,
// and the game goes on silent.
void InitSoundChannels();

// The next channel of the rotation, busy or not (the sound there is cut
// off), preferring an idle one; 0 only when the pool is empty.
uint32_t NextChanRU3();
// An idle channel of the rotation, or 0 when every one is playing.
uint32_t FreeChanRU3();

// Stops the channel and detaches its sound.
void StopLoopChannel(uint32_t channel);
// Stops the channel; its sound stays attached.
void QuietChannelRU3(uint32_t channel);
// pause 1 pauses the channel, pause 0 resumes it if it is paused; other
// values do nothing.
void PauseChannelRU3(uint32_t channel, uint8_t pause);
// The channel's gain becomes volume / 255, not scaled by the preferences.
void SetChanVolumeRU3(uint32_t channel, uint8_t volume);
// 1 when the buffer on the channel is one of the sound's two buffers.
uint8_t ChannelIsPlayingSound(uint32_t channel, ALSound* sound);

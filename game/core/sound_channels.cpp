/*
 * Hands the game's calls on to the engine's pool of OpenAL sources. InitSoundChannels has to run
 * first, as it makes the sources the other functions work on or choose from.
 */
#include "game/core/sound_channels.h"

#include "engine/dialogs/alert_dialogs.h"
#include "engine/sound/al_sources.h"
#include "game/core/sound_objects.h"

namespace {
constexpr int32_t kPoolFill = 32;

// Creates a source and keeps it out of the rotation.
uint32_t NewReservedChannel() {
    const uint32_t channel = InitALSource();
    ReserveALSource(channel, 1);
    return channel;
}
}  // namespace

void InitSoundChannels() {
    // The fixed channels are created before the filler, so they come first when the pool holds
    // fewer than the 36 sources asked for in all.
    loopCHAN[0] = NewReservedChannel();
    loopCHAN[1] = NewReservedChannel();
    heroCHAN = NewReservedChannel();
    heroLoopCHAN = NewReservedChannel();
    // Calls past the pool's capacity create nothing.
    for (int32_t i = 0; i < kPoolFill; i++) InitALSource();
    if (NumALSources() == 0) OpenALRequiredAlert();
}

uint32_t NextChanRU3() { return NextALSource(1); }

uint32_t FreeChanRU3() { return FreeALSource(); }

void StopLoopChannel(uint32_t channel) { QuietALSource(channel); }

void QuietChannelRU3(uint32_t channel) { StopALSource(channel); }

void PauseChannelRU3(uint32_t channel, uint8_t pause) {
    if (pause == 1) PauseALSource(channel);
    if (pause == 0) ResumeALSource(channel);
}

void SetChanVolumeRU3(uint32_t channel, uint8_t volume) { SetALSourceGain(channel, float(volume) / 255.0f); }

uint8_t ChannelIsPlayingSound(uint32_t channel, ALSound* sound) {
    const uint32_t buffer = ALSourceBuffer(channel);
    // The zero test matters because an empty slot of the sound is also 0 and would match a channel
    // with nothing attached.
    return buffer != 0 && sound && (buffer == sound->Buffer(0) || buffer == sound->Buffer(1));
}

/*
 * Moves 16-bit samples from a sound command into OpenAL buffers. A file is loaded into a command,
 * SetupALSound checks its header and mixes it to one channel, and Setup or the caller's callback
 * takes the result. Sources are quieted through FreeALBuffer before a buffer is refilled or
 * deleted.
 */
#include "engine/sound/al_sound.h"

#include <AL/al.h>

#include <vector>

#include "engine/sound/al_sources.h"
#include "platform/audio_device.h"

bool ALSound::Setup(int32_t format, const void* data, uint32_t bytes, uint32_t rate, uint32_t slot) {
    if (slot > 1 || !PlatformAudioDeviceOpen()) return false;
    // Clears an error left by earlier calls, so that the checks below speak of this upload only.
    alGetError();
    if (buffers[slot] == 0) {
        alGenBuffers(1, &buffers[slot]);
        if (alGetError() != AL_NO_ERROR) {
            buffers[slot] = 0;
            return false;
        }
    }
    // OpenAL refuses new data for a buffer still attached to a source.
    FreeALBuffer(buffers[slot]);
    alBufferData(buffers[slot], format, data, ALsizei(bytes), ALsizei(rate));
    if (alGetError() == AL_NO_ERROR) return true;
    alBufferData(buffers[slot], format, nullptr, 0, ALsizei(rate));
    return false;
}

void ALSound::Dispose(int32_t slot) {
    if (slot > 1) return;
    for (int32_t i = 0; i < 2; i++) {
        if ((slot >= 0 && slot != i) || buffers[i] == 0) continue;
        FreeALBuffer(buffers[i]);
        alDeleteBuffers(1, &buffers[i]);
        buffers[i] = 0;
    }
}

uint8_t SetupALSound(ALSound* sound, SoundCommand* command, int32_t slot, ALSoundCallback callback) {
    const auto* header = reinterpret_cast<const JXSoundHeader*>(command->param2);
    if (!header || command->param2[SoundHeaderField::kEncode] != kExtendedSoundEncoding ||
        GetSoundHeaderSampleSize(header) != 16)
        return 0;
    const uint32_t channels = GetSoundHeaderNumChannels(header);
    if (channels != 1 && channels != 2) return 0;
    const uint32_t frames = GetSoundHeaderNumFrames(header);
    // The rate is 16.16 fixed point; the shift keeps the whole hertz.
    const uint32_t rate = GetSoundHeaderSampleRate(header) >> 16;
    auto* samples = reinterpret_cast<int16_t*>(command->param2 + kExtendedSoundHeaderLength);
    // Declared outside the branch because samples points into it until the upload or callback
    // returns.
    std::vector<int16_t> mono;
    if (channels == 2) {
        mono.resize(frames);
        // Summed in 32 bits, since 32767 + 32767 would not fit in 16.
        for (uint32_t i = 0; i < frames; i++)
            mono[i] = int16_t((int32_t(samples[2 * i]) + int32_t(samples[2 * i + 1])) >> 1);
        samples = mono.data();
    }
    const uint32_t bytes = frames * 2;
    if (callback) return callback(sound, slot, AL_FORMAT_MONO16, samples, bytes, rate);
    return sound->Setup(AL_FORMAT_MONO16, samples, bytes, rate, uint32_t(slot));
}

int16_t LoadSoundFile(ALSound* sound, const char* path) {
    JXSndCommand command;
    const int16_t result = LoadSoundFile(&command, path);
    if (result == 0) {
        SetupALSound(sound, &command, 0, nullptr);
        // alBufferData has copied the samples by now, so the block can go.
        DisposeSound(&command);
    }
    return result;
}

#include "engine/sound/al_sound.h"

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "engine/sound/al_sources.h"

ALSound::~ALSound() { Dispose(-1); }

uint32_t ALSound::Buffer(uint32_t slot) const { return slot == 1 ? buffers[1] : buffers[0]; }

void ALSound::Dispose(int32_t slot) {
    for (int32_t i = 0; i < 2; i++) {
        if ((slot != -1 && slot != i) || buffers[i] == 0) continue;
        DetachALBuffer(buffers[i]);
        ALuint name = buffers[i];
        alDeleteBuffers(1, &name);
        buffers[i] = 0;
    }
}

uint8_t ALSound::Setup(int32_t format, const void* data, uint32_t bytes, uint32_t rate, uint32_t slot) {
    if (slot > 1 || !AudioIsOpen()) return 0;
    alGetError();
    if (buffers[slot] == 0) {
        ALuint name = 0;
        alGenBuffers(1, &name);
        if (alGetError() != AL_NO_ERROR) return 0;
        buffers[slot] = name;
    }
    DetachALBuffer(buffers[slot]);
    alBufferData(buffers[slot], format, data, ALsizei(bytes), ALsizei(rate));
    if (alGetError() == AL_NO_ERROR) return 1;
    alBufferData(buffers[slot], format, nullptr, 0, ALsizei(rate));
    return 0;
}

int16_t LoadSoundFile(JXSndCommand* sound, const char* path) {
    *sound = JXSndCommand{};
    OggVorbis_File file;
    if (ov_fopen(path, &file) != 0) return -1;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        ov_clear(&file);
        return -1;
    }
    std::vector<int16_t> samples;
    char chunk[8192];
    int section = 0;
    for (;;) {
        const auto got = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == 0) break;
        // A damaged page is skipped (OV_HOLE); any other error refuses the file.
        if (got == OV_HOLE) continue;
        if (got < 0) {
            ov_clear(&file);
            return -1;
        }
        const size_t count = size_t(got) / 2;
        const size_t at = samples.size();
        samples.resize(at + count);
        std::memcpy(samples.data() + at, chunk, count * 2);
        // A stream may change its channel count between links; mixing them
        // would garble the sound, so such a file is refused.
        if (ov_info(&file, section)->channels != info->channels) {
            ov_clear(&file);
            return -1;
        }
    }
    sound->channels = info->channels;
    sound->rate = uint32_t(info->rate);
    ov_clear(&file);
    samples.resize(samples.size() - samples.size() % size_t(sound->channels));
    sound->samples = std::move(samples);
    sound->path = path;
    return 0;
}

uint8_t SetupALSound(ALSound* sound, SoundCommand* command, int32_t slot, ALSoundFilter filter) {
    std::vector<int16_t> mono;
    if (command->channels == 2) {
        mono.resize(command->samples.size() / 2);
        for (size_t i = 0; i < mono.size(); i++)
            mono[i] = int16_t((int32_t(command->samples[2 * i]) + int32_t(command->samples[2 * i + 1])) >> 1);
    } else {
        mono = command->samples;
    }
    const uint32_t bytes = uint32_t(mono.size() * sizeof(int16_t));
    if (filter) return filter(sound, slot, AL_FORMAT_MONO16, mono.data(), bytes, command->rate);
    return sound->Setup(AL_FORMAT_MONO16, mono.data(), bytes, command->rate, uint32_t(slot));
}

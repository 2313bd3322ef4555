// Sounds held in OpenAL: a decoded sound file (JXSndCommand), a sound with
// two buffer slots (ALSound), and the build of a slot from a decoded sound,
// mixed down to mono so that OpenAL can place it in space.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded sound: 16-bit PCM samples, interleaved when there are two
// channels, and the path of the file they came from.
struct JXSndCommand {
    std::vector<int16_t> samples;
    int32_t channels = 0;
    uint32_t rate = 0;
    std::string path;

    // The number of sample frames (one sample per channel each).
    uint32_t FrameCount() const { return channels > 0 ? uint32_t(samples.size() / uint32_t(channels)) : 0; }
};
using SoundCommand = JXSndCommand;

// One sound in OpenAL: two buffer slots, each an OpenAL buffer name or 0.
struct ALSound {
    ALSound() = default;
    ~ALSound();
    ALSound(const ALSound&) = delete;
    ALSound& operator=(const ALSound&) = delete;

    // The buffer of slot 0 or 1 (0 = none); any other slot reads slot 0.
    uint32_t Buffer(uint32_t slot) const;
    // Slot -1 disposes both slots. A slot's buffer is detached from the
    // sources that play it and deleted.
    void Dispose(int32_t slot);
    // Loads the data into the buffer of slot 0 or 1, creating the buffer if
    // the slot has none; 1 on success, 0 on failure (the buffer is then left
    // empty) and for other slots.
    uint8_t Setup(int32_t format, const void* data, uint32_t bytes, uint32_t rate, uint32_t slot);

    uint32_t buffers[2] = {0, 0};
};

// A filter that fills the slot itself from the mono samples it is given
// (which it may change in place); answers 1 when the buffer was filled.
using ALSoundFilter = uint8_t (*)(ALSound* sound, int32_t slot, int32_t format, int16_t* samples, uint32_t bytes,
                                  uint32_t rate);

// Decodes an Ogg Vorbis file into 16-bit PCM with the file's channels and
// rate and records the path: 0, or -1 when the file cannot be opened or
// decoded (the command is then left empty).
int16_t LoadSoundFile(JXSndCommand* sound, const char* path);

// Builds a slot of the sound from the decoded samples: stereo is mixed to
// mono ((left + right) >> 1), then the filter (if any) fills the slot, else
// the slot is filled as it is. Answers 1 when the slot was filled.
uint8_t SetupALSound(ALSound* sound, SoundCommand* command, int32_t slot, ALSoundFilter filter);

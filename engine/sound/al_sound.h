// A loaded sound effect held in OpenAL: two buffer slots, and the upload of
// a sound command's converted samples into a slot, mixed down to mono so
// that OpenAL can place it in space.
#pragma once

#include <cstdint>

#include "engine/sound/sound_command.h"

struct ALSound {
    ALSound() = default;
    ~ALSound() { Dispose(-1); }
    ALSound(const ALSound&) = delete;
    ALSound& operator=(const ALSound&) = delete;

    // Fills slot 0 or 1, creating its buffer when it has none; sources that
    // last played the buffer are quieted first. False for another slot, when
    // no buffer can be made, and when the upload fails (the buffer is then
    // left empty).
    bool Setup(int32_t format, const void* data, uint32_t bytes, uint32_t rate, uint32_t slot);
    // The buffer of slot 0 or 1 (0 none); any other slot reads slot 0.
    uint32_t Buffer(uint32_t slot) const { return slot == 1 ? buffers[1] : buffers[0]; }
    // A negative slot disposes both, 0 or 1 that one, a higher one nothing.
    void Dispose(int32_t slot);

    uint32_t buffers[2] = {0, 0};
};

// A procedure that fills the slot itself from the 16-bit mono samples it is
// given (valid during the call only); nonzero when it did.
using ALSoundCallback = uint8_t (*)(ALSound* sound, int32_t slot, int32_t format, int16_t* samples, uint32_t bytes,
                                    uint32_t rate);

// Fills the slot from the command's block, which must hold 16-bit samples
// under an extended header: stereo is mixed to mono ((left + right) >> 1),
// then the callback (when given) fills the slot, else the slot is filled as
// it is. Nonzero on success; any other block leaves the slot as it was.
uint8_t SetupALSound(ALSound* sound, SoundCommand* command, int32_t slot, ALSoundCallback callback);
// Loads the file through a sound command into slot 0: 0, or the loader's
// error.
int16_t LoadSoundFile(ALSound* sound, const char* path);

// A sound file of the audio package is decoded whole into a sound block,
// converted to the output form and uploaded: whatever the bytes, under each
// output form the loader answers 0 with a block in that form (16-bit or
// 8-bit, within the preferred channels and rate; or none when memory ran
// out), or an error with the command left empty; a 16-bit block is mixed
// down to mono samples, as many as it has frames. Mutations keep the pages'
// checksums right so the decoder looks inside them.
#include <cstdlib>

#include "engine/app/audio_prefs.h"
#include "engine/sound/al_sound.h"
#include "fuzz/memory_file.h"
#include "fuzz/ogg_checksums.h"
#include "fuzz/read_every_byte.h"

namespace {
MemoryFile file("sound_file");

// The output forms the converters serve: the defaults (16-bit stereo at
// 44,100 Hz), 16-bit mono at 22,050 Hz, and 8-bit stereo.
struct OutputForm {
    int8_t sampleSize;
    uint8_t stereo;
    uint32_t rate;
};
constexpr OutputForm kForms[] = {{16, 1, 44100u << 16}, {16, 0, 22050u << 16}, {8, 1, 44100u << 16}};

uint32_t framesUploaded = 0;

// Stands in for the upload: the mono samples are read where they lie.
uint8_t ReadMono(ALSound*, int32_t, int32_t, int16_t* samples, uint32_t bytes, uint32_t) {
    ReadEveryByte(samples, bytes);
    framesUploaded = bytes / 2;
    return 1;
}

void LoadUnder(const OutputForm& form) {
    audioPREFS.sampSize = form.sampleSize;
    audioPREFS.stereo = form.stereo;
    audioPREFS.sampRate = form.rate;
    JXSndCommand sound;
    if (LoadSoundFile(&sound, file.Path()) != 0) {
        if (sound.param2 || !sound.fileName.empty()) std::abort();
        return;
    }
    const auto* header = reinterpret_cast<const JXSoundHeader*>(sound.param2);
    if (!header) return;
    const uint32_t channels = GetSoundHeaderNumChannels(header);
    const uint32_t rate = GetSoundHeaderSampleRate(header);
    if (GetSoundHeaderSampleSize(header) != uint32_t(form.sampleSize) || channels < 1 || channels > 1u + form.stereo ||
        rate >> 16 == 0 || rate > form.rate)
        std::abort();
    ReadEveryByte(GetSoundHeaderSamples(header), GetSoundHeaderSampleLengthInBytes(header));
    if (form.sampleSize != 16) return;
    ALSound slot;
    framesUploaded = 0;
    if (!SetupALSound(&slot, &sound, 0, ReadMono) || framesUploaded != GetSoundHeaderNumFrames(header)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    file.Fill(data, size);
    for (const OutputForm& form : kForms) LoadUnder(form);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    FixOggChecksums(data, size);
    return size;
}

// The Vorbis file library itself keeps 8 bytes when it refuses some damaged
// headers (it does so under a bare open and close too); that is not this
// reader's leak, so the leak check passes over the library's allocations.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile.so\n"; }

// A sound file of the audio package is decoded whole into a sound block and
// converted to the output form: whatever the bytes, the loader answers 0
// with a block of 16-bit samples of one or two channels at a rate above
// zero (or none when memory ran out), or an error with the command left
// empty. Mutations keep the pages' checksums right so the decoder looks
// inside them.
#include <cstdlib>

#include "engine/sound/sound_command.h"
#include "fuzz/memory_file.h"
#include "fuzz/ogg_checksums.h"
#include "fuzz/read_every_byte.h"

namespace {
MemoryFile file("sound_file");
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    file.Fill(data, size);
    JXSndCommand sound;
    if (LoadSoundFile(&sound, file.Path()) == 0) {
        if (const auto* header = reinterpret_cast<const JXSoundHeader*>(sound.param2)) {
            const uint32_t channels = GetSoundHeaderNumChannels(header);
            if (GetSoundHeaderSampleSize(header) != 16 || channels < 1 || channels > 2 ||
                GetSoundHeaderSampleRate(header) >> 16 == 0)
                std::abort();
            ReadEveryByte(GetSoundHeaderSamples(header), GetSoundHeaderSampleLengthInBytes(header));
        }
    } else if (sound.param2 || !sound.fileName.empty()) {
        std::abort();
    }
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

// A sound file of the audio package is decoded whole into 16-bit samples:
// whatever the bytes, the decoder answers 0 with whole sample frames of one
// or two channels at a rate above zero, or -1 with nothing kept. Mutations
// keep the pages' checksums right so the decoder looks inside them.
#include <cstdlib>

#include "engine/sound/al_sound.h"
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
        if (sound.channels < 1 || sound.channels > 2 || sound.rate == 0) std::abort();
        if (sound.samples.size() % size_t(sound.channels) != 0) std::abort();
        if (!sound.samples.empty()) ReadEveryByte(sound.samples.data(), sound.samples.size() * sizeof(int16_t));
    } else if (!sound.samples.empty() || !sound.path.empty()) {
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

// A film of the audio package is loaded and read to its end: whatever the
// bytes, Load answers 0 or an error, and a loaded film gives its sound
// blocks within the block's size (whole stereo sample frames) and its
// frames within the buffer, until both end. Mutations keep the pages'
// checksums right so the decoders look inside them.
#include <cstdlib>

#include "engine/gl/image_buffer.h"
#include "engine/video/video_stream.h"
#include "fuzz/memory_file.h"
#include "fuzz/ogg_checksums.h"
#include "fuzz/read_every_byte.h"

namespace {
MemoryFile file("film");
constexpr uint32_t kBlockBytes = 65536;
int16_t block[kBlockBytes / 2];
// A picture buffer smaller than the films, so that clipping is exercised.
ImageBuffer frame(160, 120);
// Enough reads for every packet of a film a fuzz input can hold.
constexpr int kMostReads = 20000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    file.Fill(data, size);
    VideoStream stream;
    if (stream.Load(file.Path()) != 0) {
        if (stream.Loaded()) std::abort();
        return 0;
    }
    if (stream.Width() < 0 || stream.Height() < 0) std::abort();
    for (int read = 0; read < kMostReads && !stream.Done(); read++) {
        uint32_t bytes = kBlockBytes;
        const int32_t audio = stream.GetAudio(block, &bytes, nullptr, nullptr, 0);
        if (audio >= 0) {
            if (bytes > kBlockBytes || bytes % 4 != 0) std::abort();
            ReadEveryByte(block, bytes);
        }
        double start = 0, end = 0;
        stream.GetVideo(frame, nullptr, &start, &end, read % 2 ? -1.0 : 1e9);
    }
    ReadEveryByte(frame.pixels, size_t(frame.size));
    stream.Reset(1);
    uint32_t bytes = kBlockBytes;
    stream.GetAudio(block, &bytes, nullptr, nullptr, 0);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    FixOggChecksums(data, size);
    return size;
}

/*
 * Pulls 16-bit samples out of one Ogg Vorbis file through the vorbisfile library. Load sets format
 * only once the stream is fully open and Dispose clears it, so the methods that read or seek test
 * it and do nothing without a stream. info points into the decoder's own data and is dropped
 * together with it. Position and Length share one conversion to bytes, which lets Done compare
 * them directly.
 */
#include "engine/sound/compressed_sound.h"
#include "platform/file_forks.h"

#include <bit>

namespace {
constexpr int32_t kReadBytes = 1024;
constexpr int kHostBigEndian = std::endian::native == std::endian::big ? 1 : 0;
}  // namespace

bool CompressedSound::Load(const char* path) {
    Dispose();
    file = PlatformOpenRegularStream(path);
    if (!file) return false;
    // The decoder reads the file but leaves closing it to Dispose.
    if (ov_test_callbacks(file, &decoder, nullptr, 0, OV_CALLBACKS_NOCLOSE) == 0) {
        // The first test reads the headers to recognise the stream; this second step finishes
        // opening it for decoding.
        if (ov_test_open(&decoder) == 0) {
            info = ov_info(&decoder, -1);
            format = kVorbisFormat;
            return true;
        }
        ov_clear(&decoder);
    }
    PlatformReportUnusableFile(path, "it is not an Ogg Vorbis sound, or it is damaged");
    std::fclose(file);
    file = nullptr;
    info = nullptr;
    return false;
}

void CompressedSound::Dispose() {
    if (format == kVorbisFormat) {
        ov_clear(&decoder);
        std::fclose(file);
        file = nullptr;
        info = nullptr;
    }
    format = 0;
}

int32_t CompressedSound::GetNextBuffer(void* data, int32_t capacity) {
    if (format != kVorbisFormat) return 0;
    auto* out = static_cast<char*>(data);
    int32_t total = 0;
    int section = 0;
    for (;;) {
        const int32_t room = capacity - total;
        const auto got = ov_read(&decoder, out + total, room < kReadBytes ? room : kReadBytes, kHostBigEndian, 2, 1,
                                 &section);
        if (got <= 0) break;
        total += int32_t(got);
        // With a capacity of 3,000, full reads stop at 2,048 bytes, past the limit of 3,000 -
        // 1,024 = 1,976; the caller gets the other 952 by calling again.
        if (total > capacity - kReadBytes) break;
    }
    return total;
}

int32_t CompressedSound::Channels() const { return info ? info->channels : 0; }

uint32_t CompressedSound::Rate() const {
    if (!info || info->rate > 0xFFFF) return 0;
    // 44,100 Hz becomes 2,890,137,600, which fits 32 bits only unsigned.
    return uint32_t(info->rate) << 16;
}

int32_t CompressedSound::BytesOfFrames(int64_t frames) const {
    // This is 0 with nothing open, which the test below catches before dividing by it.
    const int64_t bytesPerFrame = int64_t(Channels()) * 2;
    // A damaged stream can claim any frame count: one past 32 bits of bytes
    // is no sound, and answers -1 like the library's own errors.
    if (frames < 0 || bytesPerFrame <= 0 || frames > INT32_MAX / bytesPerFrame) return -1;
    return int32_t(frames * bytesPerFrame);
}

int32_t CompressedSound::Position() {
    if (format != kVorbisFormat) return 0;
    return BytesOfFrames(ov_pcm_tell(&decoder));
}

int32_t CompressedSound::Length() {
    if (format != kVorbisFormat) return 0;
    return BytesOfFrames(ov_pcm_total(&decoder, -1));
}

void CompressedSound::Reset() {
    if (format == kVorbisFormat) ov_raw_seek_lap(&decoder, 0);
}

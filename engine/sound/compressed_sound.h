// An Ogg Vorbis file decoded piece by piece into 16-bit signed samples in
// the host's byte order, interleaved by channel.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>

class CompressedSound {
public:
    CompressedSound() = default;
    ~CompressedSound() { Dispose(); }
    CompressedSound(const CompressedSound&) = delete;
    CompressedSound& operator=(const CompressedSound&) = delete;

    // Closes the open stream and opens the file: true when it is Ogg Vorbis.
    bool Load(const char* path);
    void Dispose();

    // Decodes into data in reads of up to 1,024 bytes until the stream ends,
    // a read fails, or less than 1,024 bytes of room are left; the bytes
    // written.
    int32_t GetNextBuffer(void* data, int32_t capacity);

    int32_t Channels() const;  // 0 when nothing is open
    // The stream's rate in 16.16 fixed point; 0 when nothing is open or the
    // rate is above what 16.16 holds (65,535 Hz).
    uint32_t Rate() const;
    int32_t Position();        // bytes decoded so far
    int32_t Length();          // bytes of the whole stream
    bool Done() { return Position() >= Length(); }
    // Winds back to the start with a lapped seek, so a loop joins without a click.
    void Reset();

    int32_t Format() const { return format; }
    int32_t GetBufferSize() const { return format == kVorbisFormat ? 16384 : 0; }

    static constexpr int32_t kVorbisFormat = 2;

private:
    // Frames as bytes of 16-bit samples; -1 for a count no 32-bit length holds.
    int32_t BytesOfFrames(int64_t frames) const;
    FILE* file = nullptr;
    OggVorbis_File decoder{};
    vorbis_info* info = nullptr;
    int32_t format = 0;
};

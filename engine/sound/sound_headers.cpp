/*
 * Builds sound blocks and reads them back, each block being one run of memory with a list, a
 * header and the samples. BuildSoundHandle allocates the block and has JXSetupSndHeader write the
 * header at the place JXGetSoundHeaderOffset works out from the list's counts. The GetSoundHeader
 * accessors go the other way: they look at the encode byte first, then pick the field or constant
 * that fits that form. The samples have no stored pointer to follow; their address is the header's
 * plus its length.
 */
#include "engine/sound/sound_headers.h"

#include <cstring>

#include "engine/core/memory.h"
#include "platform/result_codes.h"
#include "platform/types.h"

namespace {
// The sound list before its entries: format and modifier count.
constexpr int32_t kListPrefix = 4;
constexpr int32_t kModifierEntry = 6;
constexpr int32_t kCommandEntry = 8;
// Must hold a list without entries and an extended header, 6 + 68 = 74 bytes.
constexpr uint32_t kScratchBytes = 100;

// The encode byte sits at offset 20 in both forms, so it can be read before the form is known. The
// header must not be null.
uint8_t Encoding(const JXSoundHeader* header) {
    return reinterpret_cast<const uint8_t*>(header)[SoundHeaderField::kEncode];
}
}  // namespace

// memcpy because the address may be unaligned: with the header at 6, its sample rate lies at 14.
uint32_t GetSoundField32(const void* block, uint32_t offset) {
    uint32_t value;
    std::memcpy(&value, static_cast<const uint8_t*>(block) + offset, 4);
    return value;
}

void SetSoundField32(void* block, uint32_t offset, uint32_t value) {
    std::memcpy(static_cast<uint8_t*>(block) + offset, &value, 4);
}

uint16_t GetSoundField16(const void* block, uint32_t offset) {
    uint16_t value;
    std::memcpy(&value, static_cast<const uint8_t*>(block) + offset, 2);
    return value;
}

void SetSoundField16(void* block, uint32_t offset, uint16_t value) {
    std::memcpy(static_cast<uint8_t*>(block) + offset, &value, 2);
}

// The header is laid out twice, first in a scratch block just to learn headerLength, then in the
// real one. JXSetupSndHeader finds the header through the list's counts, so both must read as zero
// in each block; the header then ends at 74, and 4000 bytes of samples make a block of 4074. On
// success the block passes to the caller.
int16_t BuildSoundHandle(uint8_t** block, int16_t numChannels, uint32_t sampleRate, int16_t sampleSize,
                         int16_t baseNote, const void* samples, uint32_t bytes) {
    *block = nullptr;
    auto* scratch = static_cast<uint8_t*>(JX_NewPtr(kScratchBytes));
    if (!scratch) return memFullErr;
    int16_t headerLength = 0;
    JXSetupSndHeader(scratch, numChannels, sampleRate, sampleSize, 0, baseNote, 0, &headerLength);
    JX_DisposePtr(scratch);

    auto* list = static_cast<uint8_t*>(JX_NewPtr(size_t(headerLength) + bytes));
    if (!list) return memFullErr;
    JXSetupSndHeader(list, numChannels, sampleRate, sampleSize, FourCC("NONE"), baseNote, bytes, &headerLength);
    // With null samples the space behind the header is still reserved, but not filled.
    if (samples) JXBlockMove(samples, list + headerLength, int32_t(bytes));
    *block = list;
    return 0;
}

// The list's modifier and command counts must be in place before the call, since they decide where
// the header goes.
int16_t JXSetupSndHeader(uint8_t* list, int16_t numChannels, uint32_t sampleRate, int16_t sampleSize,
                         uint32_t, int16_t baseNote, uint32_t bytes, int16_t* headerLength) {
    namespace F = SoundHeaderField;
    int32_t offset = 0;
    JXGetSoundHeaderOffset(reinterpret_cast<JXSndListResource*>(list), &offset);
    uint8_t* header = list + offset;
    const uint32_t channels = uint32_t(int32_t(numChannels));
    // Whole bytes: 4000 bytes of 16-bit stereo give 4000 / 2 / 2 = 1000 frames.
    const uint32_t bytesPerSample = uint32_t(int32_t(sampleSize)) / 8;
    // A header asked for no channels or samples under 8 bits holds no frames.
    const uint32_t frames = channels && bytesPerSample ? bytes / channels / bytesPerSample : 0;
    SetSoundField32(header, F::kSamplePtr, 0);
    SetSoundField32(header, F::kNumChannels, channels);
    SetSoundField32(header, F::kSampleRate, sampleRate);
    SetSoundField32(header, F::kLoopStart, 0);
    SetSoundField32(header, F::kLoopEnd, 0);
    header[F::kEncode] = kExtendedSoundEncoding;
    header[F::kBaseFrequency] = uint8_t(baseNote);
    SetSoundField32(header, F::kNumFrames, frames);
    std::memset(header + 28, 0, 10);  // the AIFF sample rate
    std::memset(header + 40, 0, 12);  // the marker, instrument and recording chunks
    SetSoundField16(header, F::kSampleSize, uint16_t(sampleSize));
    // Ends at byte 67, the last one before the samples.
    std::memset(header + 54, 0, 14);  // reserved
    *headerLength = int16_t(offset + int32_t(kExtendedSoundHeaderLength));
    return 0;
}

int16_t JXGetSoundHeaderOffset(const JXSndListResource* list, int32_t* offset) {
    const auto numModifiers = int16_t(GetSoundField16(list, 2));
    // The command count follows the modifier entries, so its place depends on their number. With
    // one modifier and one command it is read at 10, and the header starts at 4 + 2 + 6 + 8 = 20.
    const auto numCommands = int16_t(GetSoundField16(list, uint32_t(kListPrefix + kModifierEntry * numModifiers)));
    *offset = kListPrefix + 2 + kModifierEntry * numModifiers + kCommandEntry * numCommands;
    return 0;
}

JXSoundHeader* GetSoundHeader(JXSndListResource* list) {
    int32_t offset = 0;
    JXGetSoundHeaderOffset(list, &offset);
    return reinterpret_cast<JXSoundHeader*>(reinterpret_cast<uint8_t*>(list) + offset);
}

uint8_t* GetSoundSamples(JXSndListResource* list) { return GetSoundHeaderSamples(GetSoundHeader(list)); }

uint32_t GetSoundHeaderSampleRate(const JXSoundHeader* header) {
    // Has to come before Encoding, which reads through the pointer. The accessors below make no
    // such test and need a real header.
    if (!header) return 0;
    const uint8_t encoding = Encoding(header);
    if (encoding != kStandardSoundEncoding && encoding != kExtendedSoundEncoding) return 0;
    return GetSoundField32(header, SoundHeaderField::kSampleRate);
}

uint32_t GetSoundHeaderSampleSize(const JXSoundHeader* header) {
    switch (Encoding(header)) {
        case kStandardSoundEncoding: return 8;
        case kExtendedSoundEncoding: return GetSoundField16(header, SoundHeaderField::kSampleSize);
        default: return 0;
    }
}

uint32_t GetSoundHeaderNumChannels(const JXSoundHeader* header) {
    switch (Encoding(header)) {
        case kStandardSoundEncoding: return 1;
        case kExtendedSoundEncoding: return GetSoundField32(header, SoundHeaderField::kNumChannels);
        default: return 0;
    }
}

uint32_t GetSoundHeaderNumFrames(const JXSoundHeader* header) {
    switch (Encoding(header)) {
        // One channel of 8-bit samples, so the sample count is also the frame count.
        case kStandardSoundEncoding: return GetSoundField32(header, SoundHeaderField::kLength);
        case kExtendedSoundEncoding: return GetSoundField32(header, SoundHeaderField::kNumFrames);
        default: return 0;
    }
}

uint32_t GetSoundHeaderLength(const JXSoundHeader* header) {
    switch (Encoding(header)) {
        case kStandardSoundEncoding: return kStandardSoundHeaderLength;
        case kExtendedSoundEncoding: return kExtendedSoundHeaderLength;
        default: return 0;
    }
}

uint8_t* GetSoundHeaderSamples(JXSoundHeader* header) {
    const uint32_t length = GetSoundHeaderLength(header);
    // A length of 0 marks an unsupported encoding, whose samples cannot be located.
    return length ? reinterpret_cast<uint8_t*>(header) + length : nullptr;
}

const uint8_t* GetSoundHeaderSamples(const JXSoundHeader* header) {
    // Casting const away is harmless here, as the other overload only reads the header and
    // computes an address.
    return GetSoundHeaderSamples(const_cast<JXSoundHeader*>(header));
}

uint32_t GetSoundHeaderSampleLengthInBytes(const JXSoundHeader* header) {
    // 1000 frames of 16-bit stereo give 1000 * 2 * 2 = 4000; an unsupported encoding gives 0.
    return GetSoundHeaderNumFrames(header) * GetSoundHeaderNumChannels(header) * (GetSoundHeaderSampleSize(header) / 8);
}

void JXBlockMove(const void* source, void* destination, int32_t bytes) {
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    if (bytes > 0) std::memmove(destination, source, size_t(bytes));
}

// Sound blocks laid out like the classic sound resource: a sound list (its
// modifier and command entries) followed by a sound header and its samples.
// Every multi-byte field is in the host's byte order; fields are read and
// written through their byte offsets, since a header inside a list starts
// at an offset that does not align its 32-bit fields.
//
// The standard header (encode 0) holds 8-bit mono samples behind 22 bytes;
// the extended header (encode 255) holds 8- or 16-bit samples of one or two
// interleaved channels behind 68 bytes. 16-bit samples are signed; 8-bit
// samples are unsigned (128 silence) where the converters read them and
// signed where they write them. Any other encoding is not supported: the
// accessors answer 0 or null for it.
#pragma once

#include <cstdint>

// A sound list's or a sound header's first byte.
struct JXSndListResource {
    uint8_t listFormat[2];
};
struct JXSoundHeader {
    uint8_t samplePtr[4];
};

// Field offsets of a sound header.
namespace SoundHeaderField {
constexpr uint32_t kSamplePtr = 0;
constexpr uint32_t kLength = 4;       // standard: samples
constexpr uint32_t kNumChannels = 4;  // extended
constexpr uint32_t kSampleRate = 8;   // 16.16 fixed point
constexpr uint32_t kLoopStart = 12;
constexpr uint32_t kLoopEnd = 16;
constexpr uint32_t kEncode = 20;
constexpr uint32_t kBaseFrequency = 21;
constexpr uint32_t kNumFrames = 24;   // extended
constexpr uint32_t kSampleSize = 52;  // extended, 16 bits
}  // namespace SoundHeaderField

constexpr uint8_t kStandardSoundEncoding = 0;
constexpr uint8_t kExtendedSoundEncoding = 255;
constexpr uint32_t kStandardSoundHeaderLength = 22;
constexpr uint32_t kExtendedSoundHeaderLength = 68;

// A 32-bit or 16-bit field of a header or list, in host order.
uint32_t GetSoundField32(const void* block, uint32_t offset);
void SetSoundField32(void* block, uint32_t offset, uint32_t value);
uint16_t GetSoundField16(const void* block, uint32_t offset);
void SetSoundField16(void* block, uint32_t offset, uint16_t value);

// Builds a sound list with no modifiers and no commands, an extended header
// for `bytes` of samples and, when samples is not null, a copy of them: 0,
// or memFullErr with the block null.
int16_t BuildSoundHandle(uint8_t** block, int16_t numChannels, uint32_t sampleRate, int16_t sampleSize,
                         int16_t baseNote, const void* samples, uint32_t bytes);
// Writes the extended header at the list's header offset (numFrames = bytes /
// channels / bytes per sample); the compression type is not stored. The
// header ends at headerLength. Always 0.
int16_t JXSetupSndHeader(uint8_t* list, int16_t numChannels, uint32_t sampleRate, int16_t sampleSize,
                         uint32_t compressionType, int16_t baseNote, uint32_t bytes, int16_t* headerLength);
// The header's offset in a sound list: 6 + 6 per modifier + 8 per command.
// Always 0.
int16_t JXGetSoundHeaderOffset(const JXSndListResource* list, int32_t* offset);

JXSoundHeader* GetSoundHeader(JXSndListResource* list);
uint8_t* GetSoundSamples(JXSndListResource* list);

uint32_t GetSoundHeaderSampleRate(const JXSoundHeader* header);  // 0 also for null
uint32_t GetSoundHeaderSampleSize(const JXSoundHeader* header);  // 8 for the standard form
uint32_t GetSoundHeaderNumChannels(const JXSoundHeader* header);  // 1 for the standard form
uint32_t GetSoundHeaderNumFrames(const JXSoundHeader* header);
uint32_t GetSoundHeaderLength(const JXSoundHeader* header);  // 22 or 68
uint8_t* GetSoundHeaderSamples(JXSoundHeader* header);
const uint8_t* GetSoundHeaderSamples(const JXSoundHeader* header);
// frames x channels x sample size / 8.
uint32_t GetSoundHeaderSampleLengthInBytes(const JXSoundHeader* header);

// Copies bytes that may overlap; nothing for 0 or fewer bytes.
void JXBlockMove(const void* source, void* destination, int32_t bytes);

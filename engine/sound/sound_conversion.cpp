/*
 * Builds a new sound block from an existing one, with the sample size, channels and rate reduced
 * as needed. One template holds the whole method, and the functions at the end are its fixed
 * forms. Run sizes and allocates the block, averages input frames into each output frame, then
 * scales the loop points and writes the header. The input is only read, and the caller owns the
 * result, which is null for a null header, a rate below 1 Hz or a failed allocation.
 */
#include "engine/sound/sound_conversion.h"

#include <algorithm>
#include <cstring>

#include "engine/app/audio_prefs.h"
#include "engine/core/memory.h"

namespace {
namespace F = SoundHeaderField;

// One converter's forms: input and output sample sizes and channel counts.
// An 8-bit mono output gets the standard header, every other output the
// extended one.
template <int32_t kInBits, int32_t kInChannels, int32_t kOutBits, int32_t kOutChannels>
struct Conversion {
    // A frame is one sample for each channel: 16-bit stereo into 8-bit mono goes from 4 bytes to
    // 1.
    static constexpr int32_t kInFrameBytes = kInBits / 8 * kInChannels;
    static constexpr int32_t kOutFrameBytes = kOutBits / 8 * kOutChannels;
    static constexpr bool kStandardOut = kOutBits == 8 && kOutChannels == 1;
    static constexpr uint32_t kHeaderLength = kStandardOut ? kStandardSoundHeaderLength : kExtendedSoundHeaderLength;
    // 8-bit input is unsigned around 128; 16-bit input becomes 8-bit by its
    // high byte.
    static constexpr int32_t kBias = kInBits == 8 ? -128 : 0;
    static constexpr int32_t kShift = kInBits == 16 && kOutBits == 8 ? 8 : 0;

    static int32_t Sample(const uint8_t* samples, uint32_t index) {
        if constexpr (kInBits == 8) {
            return samples[index];
        } else {
            // Copied bytewise, since the samples may not be aligned for a 16-bit read.
            int16_t value;
            std::memcpy(&value, samples + 2 * index, 2);
            return value;
        }
    }

    // The values of one input frame that go into the output's channels: a
    // stereo frame into mono is (L + R) >> 1 of the biased samples, taken
    // in one shift of the 32-bit sum.
    static void FrameValues(const uint8_t* samples, uint32_t frame, int32_t values[2]) {
        const uint32_t first = frame * kInChannels;
        if constexpr (kInChannels == 2 && kOutChannels == 1) {
            // 8-bit samples 200 and 100 give (300 - 256) >> 1 = 22; 16-bit samples 1,000 and 3,000
            // into 8 bits give 4,000 >> 9 = 7.
            values[0] = (Sample(samples, first) + Sample(samples, first + 1) + 2 * kBias) >> (kShift + 1);
        } else {
            for (int32_t c = 0; c < kOutChannels; c++) values[c] = (Sample(samples, first + uint32_t(c)) + kBias) >> kShift;
        }
    }

    static void Write(uint8_t* out, uint32_t index, int32_t value) {
        if constexpr (kOutBits == 8) {
            // 8-bit output is signed around 0, so an input byte of 128 is written as 0.
            out[index] = uint8_t(int8_t(value));
        } else {
            const auto sample = int16_t(value);
            std::memcpy(out + 2 * index, &sample, 2);
        }
    }

    static uint8_t* Run(const JXSoundHeader* header) {
        if (!header) return nullptr;
        const uint32_t inRate = GetSoundHeaderSampleRate(header);
        // The rate is only ever lowered: a sound below the preferred rate keeps its own.
        const uint32_t outRate = std::min(inRate, audioPREFS.sampRate);
        const uint32_t inHz = inRate >> 16, outHz = outRate >> 16;
        // A rate under 1 Hz has no samples to step through.
        if (inHz == 0 || outHz == 0) return nullptr;
        const uint32_t inBytes = GetSoundHeaderSampleLengthInBytes(header);
        const uint32_t inFrames = inBytes / kInFrameBytes;
        const uint8_t* in = GetSoundHeaderSamples(header);

        // No converter has output frames larger than its input frames, so this is at least 1.
        constexpr uint32_t kNarrowing = kInFrameBytes / kOutFrameBytes;
        // 400,000 bytes of 16-bit stereo at 44,100 Hz into 8-bit mono at 22,050 Hz give 100,000 *
        // 22,050 / 44,100 = 50,000 bytes. The product is taken in 64 bits because it can pass 32.
        uint32_t outBytes = uint32_t(uint64_t(inBytes / kNarrowing) * outHz / inHz);
        // Cuts a partial frame off the end.
        outBytes -= outBytes % kOutFrameBytes;
        auto* block = static_cast<uint8_t*>(JX_NewPtr(kHeaderLength + outBytes));
        if (!block) return nullptr;
        uint8_t* out = block + kHeaderLength;

        const uint32_t ratio = inHz / outHz;
        // Each input frame is split into this many equal parts, finer when the rates are close, so
        // that an output frame can take a share of an input frame.
        const uint32_t step = ratio == 1 ? 4 : ratio == 2 ? 2 : 1;
        uint32_t phase = 0, sub = 0, inFrame = 0;
        const uint32_t outFrames = outBytes / kOutFrameBytes;
        for (uint32_t frame = 0; frame < outFrames; frame++) {
            // Each outHz taken from phase is one part of an input frame. From 44,100 to 32,000 Hz
            // the step is 4 and phase gains 176,400: the first output frame takes five parts, four
            // of input frame 0 and one of frame 1, and carries 16,400 over. At equal rates it
            // takes the four parts of one frame, which gives that frame back unchanged.
            phase += step * inHz;
            int64_t sum[2] = {0, 0};
            int32_t count = 0;
            while (phase >= outHz) {
                phase -= outHz;
                // Keeps reads inside the input; a part past its end would count as silence.
                if (inFrame < inFrames) {
                    int32_t values[2];
                    FrameValues(in, inFrame, values);
                    for (int32_t c = 0; c < kOutChannels; c++) sum[c] += values[c];
                }
                count++;
                if (++sub >= step) {
                    sub -= step;
                    inFrame++;
                }
            }
            // count is at least 1, because outHz never exceeds inHz and so phase reaches it in
            // every pass.
            for (int32_t c = 0; c < kOutChannels; c++)
                Write(out, frame * kOutChannels + uint32_t(c), int32_t(sum[c] / count));
        }

        // Loop points move with the rate and stop at the last output frame: from 44,100 to 22,050
        // Hz, 10,000 becomes 5,000. The start is then held at or below the end.
        auto scaled = [&](uint32_t offset) {
            return uint32_t(std::min<uint64_t>(uint64_t(GetSoundField32(header, offset)) * outHz / inHz, outFrames));
        };
        const uint32_t loopEnd = scaled(F::kLoopEnd);
        const uint32_t loopStart = std::min(scaled(F::kLoopStart), loopEnd);
        // The samples follow the header in the same block, so no separate address is stored.
        SetSoundField32(block, F::kSamplePtr, 0);
        SetSoundField32(block, F::kSampleRate, outRate);
        SetSoundField32(block, F::kLoopStart, loopStart);
        SetSoundField32(block, F::kLoopEnd, loopEnd);
        // The standard form records neither channels nor sample size, which is why only 8-bit mono
        // uses it.
        if constexpr (kStandardOut) {
            block[F::kEncode] = kStandardSoundEncoding;
            SetSoundField32(block, F::kLength, outFrames);
        } else {
            block[F::kEncode] = kExtendedSoundEncoding;
            SetSoundField32(block, F::kNumChannels, kOutChannels);
            SetSoundField16(block, F::kSampleSize, kOutBits);
            SetSoundField32(block, F::kNumFrames, outFrames);
        }
        return block;
    }
};
}  // namespace

// Plain functions of one signature let a caller keep the chosen conversion as a pointer. Each name
// gives the input form, then the output form, in the order of the template's arguments.
uint8_t* ConvertSound_8m_8m(const JXSoundHeader* header) { return Conversion<8, 1, 8, 1>::Run(header); }
uint8_t* ConvertSound_8s_8m(const JXSoundHeader* header) { return Conversion<8, 2, 8, 1>::Run(header); }
uint8_t* ConvertSound_16m_8m(const JXSoundHeader* header) { return Conversion<16, 1, 8, 1>::Run(header); }
uint8_t* ConvertSound_16s_8m(const JXSoundHeader* header) { return Conversion<16, 2, 8, 1>::Run(header); }
uint8_t* ConvertSound_8s_8s(const JXSoundHeader* header) { return Conversion<8, 2, 8, 2>::Run(header); }
uint8_t* ConvertSound_16s_8s(const JXSoundHeader* header) { return Conversion<16, 2, 8, 2>::Run(header); }
uint8_t* ConvertSound_16m_16m(const JXSoundHeader* header) { return Conversion<16, 1, 16, 1>::Run(header); }
uint8_t* ConvertSound_16s_16m(const JXSoundHeader* header) { return Conversion<16, 2, 16, 1>::Run(header); }
uint8_t* ConvertSound_16s_16s(const JXSoundHeader* header) { return Conversion<16, 2, 16, 2>::Run(header); }

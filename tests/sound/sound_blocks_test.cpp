/*
 * Follows a sound from raw samples or a Vorbis file to the form OpenAL is given. BuildSoundHandle
 * makes a sound list, a short prefix with a header and samples behind it. Loading converts that to
 * suit the channels, sample size and rate in audioPREFS and leaves the result in a command's
 * param2, from which SetupALSound feeds an upload callback. Conversion reads the preferences at
 * load time, so they have to be set before it. param2 points straight at a header, while a list
 * has its header further in.
 */
#include <AL/al.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/core/memory.h"
#include "engine/sound/al_sound.h"
#include "engine/sound/sound_command.h"
#include "engine/sound/sound_conversion.h"
#include "platform/result_codes.h"
#include "support/build_folder.h"

namespace {
namespace F = SoundHeaderField;

const std::string kFixtures = BuildFolder() + "/Fixtures/";

// Output preferences back to their defaults (44,100 Hz, 16 bits, stereo).
class SoundBlocks : public testing::Test {
protected:
    void TearDown() override {
        audioPREFS.Defaults();
        JX_FailAllocationAfter(-1);
    }
    static const JXSoundHeader* Header(const uint8_t* block) { return reinterpret_cast<const JXSoundHeader*>(block); }
    // A sound list of 16-bit samples with the given channels and rate.
    static std::vector<uint8_t> List(int16_t channels, uint32_t hz, const std::vector<int16_t>& samples) {
        uint8_t* block = nullptr;
        // The rate is 16.16 fixed point: 44,100 << 16 is 0xAC440000, which fits 32 bits because it
        // is unsigned.
        EXPECT_EQ(BuildSoundHandle(&block, channels, hz << 16, 16, 60, samples.data(), uint32_t(samples.size() * 2)), 0);
        std::vector<uint8_t> list(block, block + 74 + samples.size() * 2);
        JX_DisposePtr(block);
        return list;
    }
    static std::vector<int16_t> Samples16(const uint8_t* block) {
        const JXSoundHeader* header = Header(block);
        std::vector<int16_t> out(GetSoundHeaderSampleLengthInBytes(header) / 2);
        std::memcpy(out.data(), GetSoundHeaderSamples(header), out.size() * 2);
        return out;
    }
};

TEST_F(SoundBlocks, BuiltBlockHasTheExtendedHeaderAtSixAndTheSamplesAtSeventyFour) {
    uint8_t* block = nullptr;
    const int16_t samples[4] = {1, -2, 3, -4};
    ASSERT_EQ(BuildSoundHandle(&block, 2, 0xAC440000u, 16, 60, samples, sizeof samples), 0);
    std::vector<uint8_t> expected(74, 0);
    // Offsets count from the header, which starts at byte 6; memcpy is used because that leaves
    // the 32-bit fields off their natural alignment.
    const auto put32 = [&](uint32_t at, uint32_t v) { std::memcpy(&expected[6 + at], &v, 4); };
    put32(4, 2);
    put32(8, 0xAC440000u);
    expected[6 + 20] = 255;
    expected[6 + 21] = 60;
    put32(24, 2);  // frames: 8 bytes / 2 channels / 2 bytes
    const uint16_t size = 16;
    std::memcpy(&expected[6 + 52], &size, 2);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 74), expected);
    EXPECT_EQ(std::memcmp(block + 74, samples, sizeof samples), 0);
    JX_DisposePtr(block);

    // The header's offset depends on the counts in front of it: 2 bytes of format, 2 of modifier
    // count, 6 for the modifier, 2 of command count and 8 for the command make 20. The header's
    // own 68 bytes bring the length to 88, and 4,000 bytes of 16-bit stereo are 1,000 frames.
    uint8_t list[100] = {};
    list[2] = 1;                        // one modifier
    SetSoundField16(list, 10, 1);       // one command
    int32_t offset = 0;
    JXGetSoundHeaderOffset(reinterpret_cast<JXSndListResource*>(list), &offset);
    EXPECT_EQ(offset, 20);
    int16_t headerLength = 0;
    JXSetupSndHeader(list, 2, 0, 16, 0, 60, 4000, &headerLength);
    EXPECT_EQ(headerLength, 88);
    EXPECT_EQ(GetSoundHeaderNumFrames(GetSoundHeader(reinterpret_cast<JXSndListResource*>(list))), 1000u);

    // The countdown makes the block's allocation fail; the caller's pointer must then be null, so
    // that nothing is released through it later.
    JX_FailAllocationAfter(1);
    EXPECT_EQ(BuildSoundHandle(&block, 1, 0, 16, 60, nullptr, 10), memFullErr);
    EXPECT_EQ(block, nullptr);
}

TEST_F(SoundBlocks, AccessorsAnswerZeroForUnsupportedEncodings) {
    uint8_t header[68] = {};
    header[F::kEncode] = 254;
    const JXSoundHeader* h = Header(header);
    EXPECT_EQ(GetSoundHeaderSampleRate(h), 0u);
    EXPECT_EQ(GetSoundHeaderSampleSize(h), 0u);
    EXPECT_EQ(GetSoundHeaderLength(h), 0u);
    EXPECT_EQ(GetSoundHeaderSamples(h), nullptr);
    EXPECT_EQ(GetSoundHeaderSampleRate(nullptr), 0u);
    // Encoding 0 is the 22-byte standard header, which has no fields for size or channels: the 8
    // and the 1 follow from the encoding, as the array holds zeros.
    header[F::kEncode] = 0;
    EXPECT_EQ(GetSoundHeaderSampleSize(h), 8u);
    EXPECT_EQ(GetSoundHeaderNumChannels(h), 1u);
    EXPECT_EQ(GetSoundHeaderLength(h), 22u);
}

TEST_F(SoundBlocks, ConverterChoiceFollowsThePreferences) {
    const std::vector<int16_t> stereo{-3, 2, 100, 300, 7, 9, -8, -8};
    // The standard header, encode 0, can describe 8-bit mono alone, so stereo or 16-bit results
    // need the extended one, encode 255.
    struct Case {
        uint8_t stereoPref;
        int8_t size;
        int16_t channels;
        uint32_t outChannels, outSize, encode;
    } cases[] = {
        {1, 16, 2, 2, 16, 255},  // kept: 16s_16s
        {0, 16, 2, 1, 16, 255},  // 16s_16m
        {0, 16, 1, 1, 16, 255},  // conversion branch, 16m_16m
        {1, 8, 2, 2, 8, 255},    // 16s_8s
        {0, 8, 2, 1, 8, 0},      // 16s_8m, standard header
        {1, 8, 1, 1, 8, 0},      // 16m_8m
    };
    for (const Case& c : cases) {
        audioPREFS.stereo = c.stereoPref;
        audioPREFS.sampSize = c.size;
        std::vector<uint8_t> list = List(c.channels, 44100, stereo);
        JXSndCommand command;
        LoadSoundFromSound(&command, reinterpret_cast<JXSndListResource*>(list.data()), 0);
        ASSERT_NE(command.param2, nullptr);
        const JXSoundHeader* h = Header(command.param2);
        EXPECT_EQ(command.param2[F::kEncode], c.encode);
        EXPECT_EQ(GetSoundHeaderNumChannels(h), c.outChannels);
        EXPECT_EQ(GetSoundHeaderSampleSize(h), c.outSize);
        EXPECT_EQ(command.cmd, kBufferSoundCommand);
        EXPECT_TRUE(CheckSound(&command));
    }
    audioPREFS.Defaults();
    audioPREFS.stereo = 0;
    std::vector<uint8_t> list = List(2, 44100, stereo);
    JXSndCommand command;
    LoadSoundFromSound(&command, reinterpret_cast<JXSndListResource*>(list.data()), 1);
    // The shift rounds down: -3 + 2 is -1 and stays -1, where a division by 2 would give 0.
    EXPECT_EQ(Samples16(command.param2), (std::vector<int16_t>{-1, 200, 8, -8})) << "(L + R) >> 1";
    EXPECT_EQ(command.cmd, kSoundSoundCommand);
    audioPREFS.stereo = 1;
    // The block is made while stereo is allowed and checked after it is not: CheckSound compares a
    // block with the preferences of the moment.
    LoadSoundFromSound(&command, reinterpret_cast<JXSndListResource*>(list.data()), 0);
    audioPREFS.stereo = 0;
    EXPECT_FALSE(CheckSound(&command)) << "stereo block, stereo preference off";
}

TEST_F(SoundBlocks, EightBitSoundsBecomeSignedAroundZero) {
    struct Case {
        uint8_t stereoPref;
        int16_t channels;
        std::vector<uint8_t> in;
        uint8_t encode;
        uint32_t outChannels;
        std::vector<int8_t> out;
    } cases[] = {
        {1, 1, {128, 130, 0, 255}, 0, 1, {0, 2, -128, 127}},     // 8m_8m
        {1, 2, {129, 127, 0, 255}, 255, 2, {1, -1, -128, 127}},  // 8s_8s
        {0, 2, {0, 1, 255, 255}, 0, 1, {-128, 127}},             // 8s_8m: (L + R - 256) >> 1
    };
    for (const Case& c : cases) {
        // Unsigned samples rest at 128: 130 becomes 2 and 0 becomes -128. In the mix 0 + 1 - 256
        // is -255, and the shift rounds it down to -128. The size preference stays at 16, yet
        // 8-bit input is not widened.
        audioPREFS.stereo = c.stereoPref;
        uint8_t* list = nullptr;
        ASSERT_EQ(BuildSoundHandle(&list, c.channels, 44100u << 16, 8, 60, c.in.data(), uint32_t(c.in.size())), 0);
        JXSndCommand command;
        EXPECT_TRUE(LoadSoundFromSound(&command, reinterpret_cast<JXSndListResource*>(list), 0));
        JX_DisposePtr(list);
        ASSERT_NE(command.param2, nullptr);
        const JXSoundHeader* h = Header(command.param2);
        EXPECT_EQ(command.param2[F::kEncode], c.encode);
        EXPECT_EQ(GetSoundHeaderNumChannels(h), c.outChannels);
        const auto* samples = reinterpret_cast<const int8_t*>(GetSoundHeaderSamples(h));
        EXPECT_EQ(std::vector<int8_t>(samples, samples + GetSoundHeaderSampleLengthInBytes(h)), c.out);
    }
}

TEST_F(SoundBlocks, RatesAreLoweredNeverRaisedAndLoopPointsFollow) {
    std::vector<int16_t> ramp(100);
    for (int i = 0; i < 100; i++) ramp[size_t(i)] = int16_t(i * 10);
    std::vector<uint8_t> list = List(1, 44100, ramp);
    JXSoundHeader* header = GetSoundHeader(reinterpret_cast<JXSndListResource*>(list.data()));
    SetSoundField32(header, F::kLoopStart, 40);
    SetSoundField32(header, F::kLoopEnd, 90);

    // Halving the rate makes each output frame the mean of two: 980 and 990 give 985 at the end.
    // Loop points are frame numbers and shrink with it, 40 to 20 and 90 to 45.
    audioPREFS.sampRate = 22050u << 16;
    uint8_t* half = ConvertSound_16m_16m(header);
    EXPECT_EQ(GetSoundHeaderSampleRate(Header(half)), 22050u << 16);
    const std::vector<int16_t> halved = Samples16(half);
    ASSERT_EQ(halved.size(), 50u);
    EXPECT_EQ(halved[0], 5) << "the mean of 0 and 10";
    EXPECT_EQ(halved[49], 985);
    EXPECT_EQ(GetSoundField32(half, F::kLoopStart), 20u);
    EXPECT_EQ(GetSoundField32(half, F::kLoopEnd), 45u);
    JX_DisposePtr(half);

    audioPREFS.sampRate = 48000u << 16;
    uint8_t* same = ConvertSound_16m_16m(header);
    EXPECT_EQ(GetSoundHeaderSampleRate(Header(same)), 44100u << 16) << "never raised";
    EXPECT_EQ(Samples16(same), ramp) << "equal rates copy sample for sample";
    JX_DisposePtr(same);

    audioPREFS.sampRate = 0;
    EXPECT_EQ(ConvertSound_16m_16m(header), nullptr) << "a rate of 0 Hz has nothing to step through";
    EXPECT_EQ(ConvertSound_16m_16m(nullptr), nullptr);
}

TEST_F(SoundBlocks, FortyEightKilohertzFileBecomesFortyFourPointOne) {
    JXSndCommand command;
    ASSERT_EQ(LoadSoundFile(&command, (kFixtures + "Stereo 48000.ogg").c_str()), 0);
    const JXSoundHeader* h = Header(command.param2);
    EXPECT_EQ(GetSoundHeaderSampleRate(h), 44100u << 16);
    EXPECT_EQ(GetSoundHeaderNumFrames(h), 44100u);
    EXPECT_EQ(command.fileName, kFixtures + "Stereo 48000.ogg");
}

TEST_F(SoundBlocks, LoadingRefusesWhatItCannotPlayAndKeepsTheCommand) {
    JXSndCommand command;
    ASSERT_EQ(LoadSoundFile(&command, (kFixtures + "Mono 44100.ogg").c_str()), 0);
    const uint8_t* block = command.param2;
    EXPECT_EQ(GetSoundHeaderNumFrames(Header(block)), 4410u);
    for (const char* name : {"Three Channels", "Not Vorbis", "Missing"}) {
        EXPECT_EQ(LoadSoundFile(&command, (kFixtures + name + ".ogg").c_str()), -1) << name;
        EXPECT_EQ(command.param2, block) << name;
    }
    JX_FailAllocationAfter(1);
    EXPECT_EQ(LoadSoundFile(&command, (kFixtures + "Mono 22050.ogg").c_str()), memFullErr);
    EXPECT_EQ(command.param2, block);
    // The file has been read by the time the second allocation fails, so the load reports 0
    // although the command no longer holds a block. A caller has to look at param2 as well as the
    // result.
    JX_FailAllocationAfter(2);
    EXPECT_EQ(LoadSoundFile(&command, (kFixtures + "Mono 22050.ogg").c_str()), 0) << "only the converted block is lost";
    EXPECT_EQ(command.param2, nullptr);
    DisposeSound(&command);
    DisposeSound(nullptr);
}

TEST_F(SoundBlocks, ReloadingACommandReleasesTheBlockItHeld) {
    JXSndCommand command;
    const std::string path = kFixtures + "Mono 44100.ogg";
    ASSERT_EQ(LoadSoundFile(&command, path.c_str()), 0);
    // The first load is made before measuring, so the count already includes one block: 68 bytes
    // of header and 4,410 frames of 2 bytes, 8,888 in total. A hundred kept blocks would come to
    // almost nine times the limit.
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 100; i++) LoadSoundFile(&command, path.c_str());
    // A block kept each time would be 100 x 8,888 bytes more.
    EXPECT_LT(mallinfo2().uordblks, before + 100000);
}

TEST_F(SoundBlocks, SetupMixesStereoToMonoAndRefusesOtherForms) {
    // The callback captures nothing, so it leaves what it was given in these statics. It copies
    // the samples, as the test reads them after SetupALSound has returned.
    static std::vector<int16_t> seen;
    static uint32_t seenRate;
    const ALSoundCallback capture = [](ALSound*, int32_t, int32_t format, int16_t* samples, uint32_t bytes,
                                       uint32_t rate) -> uint8_t {
        EXPECT_EQ(format, AL_FORMAT_MONO16);
        seen.assign(samples, samples + bytes / 2);
        seenRate = rate;
        return 7;
    };
    std::vector<uint8_t> list = List(2, 11025, {3, -4, -3, 4, 32767, 32767});
    JXSndCommand command;
    LoadSoundFromSound(&command, reinterpret_cast<JXSndListResource*>(list.data()), 0);
    ALSound sound;
    EXPECT_EQ(SetupALSound(&sound, &command, 0, capture), 7);
    // 3 - 4 gives -1 rounded down, -3 + 4 gives 0, and 32,767 + 32,767 has to be added in more
    // than 16 bits to come back as 32,767.
    EXPECT_EQ(seen, (std::vector<int16_t>{-1, 0, 32767}));
    EXPECT_EQ(seenRate, 11025u);

    audioPREFS.sampSize = 8;
    LoadSoundFromSound(&command, reinterpret_cast<JXSndListResource*>(list.data()), 0);
    // Emptied so that samples left from the first setup cannot hide whether the callback ran.
    seen.clear();
    EXPECT_EQ(SetupALSound(&sound, &command, 0, capture), 0) << "8-bit samples are not uploaded";
    EXPECT_TRUE(seen.empty());
    DisposeSound(&command);
    EXPECT_EQ(SetupALSound(&sound, &command, 0, capture), 0) << "no block";
}

}  // namespace

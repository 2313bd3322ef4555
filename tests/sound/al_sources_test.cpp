#include "engine/sound/al_sources.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/app/audio_prefs.h"
#include "engine/app/play_sound.h"
#include "engine/sound/al_sound.h"

namespace {

// OpenAL's null device (the tests run with ALSOFT_DRIVERS=null) plays
// nothing but keeps every source's state.
class AudioOutput : public testing::Test {
protected:
    void SetUp() override {
        InitAudio();
        ASSERT_TRUE(AudioIsOpen());
        audioPREFS.soundOn = 1;
        audioPREFS.soundVol = 192;
        const Rect screen{0, 0, 480, 640};
        SetupSound2DRect(&screen);
    }
    void TearDown() override { CloseAudio(); }

    static std::vector<uint32_t> FillPool() {
        std::vector<uint32_t> sources;
        for (int i = 0; i < 40; i++)
            if (uint32_t source = InitALSource()) sources.push_back(source);
        return sources;
    }
    static void Fill(ALSound* sound) {
        const int16_t silence[64] = {};
        ASSERT_EQ(sound->Setup(AL_FORMAT_MONO16, silence, sizeof silence, 22050, 0), 1);
    }
};

TEST_F(AudioOutput, PoolHoldsThirtyTwoSourcesAndSecondOpenDoesNothing) {
    InitAudio();
    EXPECT_EQ(FillPool().size(), 32u);
    EXPECT_EQ(NumALSources(), 32u);
    EXPECT_EQ(InitALSource(), 0u);
}

TEST_F(AudioOutput, RotationSkipsReservedSlotsAndFreeSkipsPlayingOnes) {
    const std::vector<uint32_t> sources = FillPool();
    ReserveALSource(0, 1);
    ReserveALSource(1, 1);
    ReserveALSource(99, 1);  // past the pool: ignored
    EXPECT_EQ(NextALSource(0), sources[2]);
    EXPECT_EQ(NextALSource(0), sources[3]);

    ALSound sound;
    Fill(&sound);
    for (size_t i = 2; i < sources.size(); i++) PlaySound2D(sound.Buffer(0), sources[i], nullptr, 1, 1, 1);
    EXPECT_EQ(FreeALSource(), 0u) << "every unreserved channel plays";
    EXPECT_EQ(NextALSource(1), sources[4]) << "busy: the next unreserved one, whatever it plays";
    QuietALSource(sources[10]);
    EXPECT_EQ(FreeALSource(), sources[10]);
    EXPECT_EQ(ALSourceBuffer(sources[10]), 0u);
    EXPECT_EQ(ALSourceBuffer(sources[11]), sound.Buffer(0));
    sound.Dispose(-1);
    EXPECT_EQ(sound.Buffer(0), 0u);
    EXPECT_EQ(ALSourceBuffer(sources[11]), 0u) << "disposing detaches the buffer first";
}

TEST_F(AudioOutput, PositionsAgainstThePositionalRectangle) {
    struct Case {
        Point point;
        float x, y;
    } cases[] = {{{60, 110}, -0.65625f, -0.5625f}, {{240, 320}, 0, 0}, {{0, 0}, -1, -0.75f}, {{480, 640}, 1, 0.75f}};
    for (const Case& c : cases) {
        float position[3];
        Sound2DPosition(c.point, position);
        EXPECT_FLOAT_EQ(position[0], c.x);
        EXPECT_FLOAT_EQ(position[1], c.y);
        EXPECT_EQ(position[2], 0.0f);
    }
}

TEST_F(AudioOutput, PlaySoundReachesThePlayerWithGainScaledByPreferences) {
    const uint32_t source = InitALSource();
    ALSound sound;
    Fill(&sound);
    Rect r{50, 100, 70, 120};
    PlaySound(&sound, source, &r, 0.5f, 2.0f, 1);
    EXPECT_EQ(ALSourceBuffer(source), sound.Buffer(0));
    float gain = 0, pitch = 0, position[3] = {};
    alGetSourcef(source, AL_GAIN, &gain);
    alGetSourcef(source, AL_PITCH, &pitch);
    alGetSourcefv(source, AL_POSITION, position);
    EXPECT_FLOAT_EQ(gain, 192.0f * 0.5f / 255.0f);
    EXPECT_FLOAT_EQ(pitch, 2.0f);
    EXPECT_FLOAT_EQ(position[0], -0.65625f);
    EXPECT_FLOAT_EQ(position[1], -0.5625f);

    QuietAllALSources();
    audioPREFS.soundOn = 0;
    PlaySound2D(sound.Buffer(0), source, nullptr, 1, 1, 0);
    EXPECT_EQ(ALSourceBuffer(source), 0u) << "sound off plays nothing";
}

TEST(AudioWithoutDevice, EverythingIsSilentAndNothingStalls) {
    ASSERT_FALSE(AudioIsOpen());
    EXPECT_EQ(InitALSource(), 0u);
    EXPECT_EQ(NextALSource(1), 0u);
    ALSound sound;
    const int16_t samples[4] = {};
    EXPECT_EQ(sound.Setup(AL_FORMAT_MONO16, samples, sizeof samples, 22050, 0), 0);
    PlaySound2D(0, 5, nullptr, 1, 1, 0);
}

TEST(SetupALSound, MixesStereoToMonoBeforeTheFilter) {
    static std::vector<int16_t> seen;
    JXSndCommand stereo;
    stereo.channels = 2;
    stereo.rate = 11025;
    stereo.samples = {100, 300, -32768, -32767, 32767, 32767, -1, 0};
    const ALSoundFilter capture = [](ALSound*, int32_t, int32_t format, int16_t* samples, uint32_t bytes,
                                     uint32_t rate) -> uint8_t {
        EXPECT_EQ(format, AL_FORMAT_MONO16);
        EXPECT_EQ(rate, 11025u);
        seen.assign(samples, samples + bytes / 2);
        return 1;
    };
    ALSound sound;
    EXPECT_EQ(SetupALSound(&sound, &stereo, 0, capture), 1);
    EXPECT_EQ(seen, (std::vector<int16_t>{200, -32768, 32767, -1}));
}

TEST(LoadSoundFile, RefusesMissingAndNonVorbisFiles) {
    JXSndCommand sound;
    EXPECT_EQ(LoadSoundFile(&sound, "/nonexistent/none.ogg"), -1);
    const std::string path = testing::TempDir() + "not_vorbis.ogg";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("OggS but not really a stream", file);
    std::fclose(file);
    EXPECT_EQ(LoadSoundFile(&sound, path.c_str()), -1);
    EXPECT_TRUE(sound.samples.empty());
    EXPECT_EQ(sound.channels, 0);
}

}  // namespace

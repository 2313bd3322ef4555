/*
 * Drives the sound-source pool and positional playback against a real OpenAL context, then the
 * same calls with the audio device refused. Samples go through ALSound::Setup into a buffer,
 * PlaySound2D or PlaySound puts that buffer on a source, and the checks read the result back from
 * OpenAL or the pool's globals. The pool, its rotation cursor curALSOURCE and audioPREFS are
 * global, so the fixture reopens audio and resets the preferences before each of its tests.
 */
#include "engine/sound/al_sources.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/sound/al_sound.h"
#include "platform/audio_device.h"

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

    // The four dedicated sources reserved in slots 0 to 3, then the rest.
    static void FillPool() {
        // Reservation comes first so that the dedicated sources land in slots 0 to 3. The next
        // loop asks for 32 more though only 28 fit, so its last four calls get 0.
        for (int i = 0; i < 4; i++) ReserveALSource(InitALSource(), 1);
        for (int i = 0; i < 32; i++) InitALSource();
    }
    // A failed ASSERT here returns from Fill only; the calling test runs on. The size passed is in
    // bytes: 128 for the 64 samples.
    static void Fill(ALSound* sound, uint32_t slot = 0) {
        const int16_t silence[64] = {};
        ASSERT_TRUE(sound->Setup(AL_FORMAT_MONO16, silence, sizeof silence, 22050, slot));
    }
    static std::vector<float> Vector(uint32_t source, ALenum what) {
        // Filled with 9 so that a query that writes nothing can't pass for a position.
        std::vector<float> v(3, 9.0f);
        alGetSourcefv(source, what, v.data());
        return v;
    }
    static float Gain(uint32_t source) {
        float gain = -1;
        alGetSourcef(source, AL_GAIN, &gain);
        return gain;
    }
};

TEST_F(AudioOutput, PoolOfThirtyTwoRotatesOverTheTwentyEightUnreservedSources) {
    FillPool();
    EXPECT_EQ(NumALSources(), 32);
    EXPECT_EQ(InitALSource(), 0u) << "full";
    EXPECT_EQ(ALSourceReserved(mainALSOURCE[2]), 1);
    EXPECT_EQ(ALSourceReserved(12345), 0);
    EXPECT_EQ(NextALSource(1), mainALSOURCE[4]) << "the first handed out after start-up";

    ALSound sound;
    Fill(&sound);
    // The sound is about 3 ms long (64 samples at 22050 Hz), so it is looped to keep the sources
    // playing through the checks below.
    for (int slot = 4; slot < 32; slot++) PlaySound2D(sound.Buffer(0), mainALSOURCE[slot], 0, 0, 1, 1, 1);
    curALSOURCE = 10;
    EXPECT_EQ(FreeALSource(), 0u) << "every unreserved source plays";
    EXPECT_EQ(curALSOURCE, 10);
    // Unlike FreeALSource, NextALSource hands out the following slot even while it plays, and
    // moves the cursor there.
    EXPECT_EQ(NextALSource(1), mainALSOURCE[11]);
    EXPECT_EQ(curALSOURCE, 11);
    curALSOURCE = 31;
    EXPECT_EQ(NextALSource(0), mainALSOURCE[4]) << "wraps past the reserved slots";

    alSourcePause(mainALSOURCE[20]);
    alSourceStop(mainALSOURCE[25]);
    EXPECT_EQ(FreeALSource(), mainALSOURCE[20]) << "paused counts as free";
    // Slot 20 is still paused, so getting 25 shows that the search goes on from the last slot
    // handed out.
    EXPECT_EQ(FreeALSource(), mainALSOURCE[25]) << "stopped counts as free";
    alSourceStop(mainALSOURCE[3]);
    EXPECT_NE(FreeALSource(), mainALSOURCE[3]) << "reserved: never handed out, even idle";
}

TEST_F(AudioOutput, RefillingABufferQuietsEverySourceThatLastPlayedIt) {
    FillPool();
    ALSound sound;
    Fill(&sound);
    const uint32_t played[3] = {mainALSOURCE[5], mainALSOURCE[9], mainALSOURCE[30]};
    for (const uint32_t source : played) PlaySound2D(sound.Buffer(0), source, 320, 240, 1, 1, 1);
    // OpenAL refuses new data for a buffer still attached to a source, so Setup has to detach it
    // from all three first.
    Fill(&sound);
    for (const uint32_t source : played) {
        EXPECT_FALSE(ALSourcePlaying(source));
        EXPECT_EQ(ALSourceBuffer(source), 0u);
    }
    EXPECT_EQ(playedBuffer[9], 0u);

    // A slot out of range reads as slot 0.
    EXPECT_EQ(sound.Buffer(7), sound.Buffer(0));
    Fill(&sound, 1);
    EXPECT_FALSE(sound.Setup(AL_FORMAT_MONO16, nullptr, 0, 22050, 2));
    sound.Dispose(5);
    EXPECT_NE(sound.Buffer(1), 0u) << "a slot above 1 disposes nothing";
    // A negative slot disposes both buffers.
    sound.Dispose(-3);
    EXPECT_EQ(sound.Buffer(0), 0u);
    EXPECT_EQ(sound.Buffer(1), 0u);
}

TEST_F(AudioOutput, PlacesTheSoundOnTheScreenPlaneWithThePreferenceVolume) {
    const uint32_t source = InitALSource();
    ALSound sound;
    Fill(&sound);
    struct Case {
        // Both axes are divided by 320, half the screen's width, so the top edge gives (0 - 240) /
        // 320 = -0.75 rather than -1.
        int x, y;
        float px, py;
    } cases[] = {{320, 240, 0, 0}, {0, 240, -1, 0}, {640, 0, 1, -0.75f}, {320, 480, 0, 0.75f}};
    for (const Case& c : cases) {
        PlaySound2D(sound.Buffer(0), source, c.x, c.y, 1, 1, 0);
        EXPECT_EQ(Vector(source, AL_POSITION), (std::vector<float>{c.px, c.py, 0})) << c.x << "," << c.y;
    }
    PlaySound2D(sound.Buffer(0), source, static_cast<const Point*>(nullptr), 1, 1, 0);
    EXPECT_EQ(Vector(source, AL_POSITION), (std::vector<float>{0, 0, 0})) << "null point: the centre";
    // Top, left, bottom, right: the centre is h (100 + 301) / 2 = 200 in whole pixels and v 150.
    const Rect r{100, 100, 200, 301};
    PlaySound2D(sound.Buffer(0), source, &r, 1, 1, 0);
    EXPECT_FLOAT_EQ(Vector(source, AL_POSITION)[0], (200 - 320) / 320.0f);
    EXPECT_FLOAT_EQ(Vector(source, AL_POSITION)[1], (150 - 240) / 320.0f);

    struct Gains {
        int16_t preference;
        float volume, gain;
    } gains[] = {{255, 1.0f, 1.0f}, {192, 1.0f, 0.75294f}, {192, 0.5f, 0.37647f}};
    // Gain is volume times preference / 255: 0.5 * 192 / 255 = 0.37647.
    for (const Gains& g : gains) {
        audioPREFS.soundVol = g.preference;
        Point centre{240, 320};
        PlaySound(&sound, source, &centre, g.volume, GetNotePitch(59), 1);
        EXPECT_NEAR(Gain(source), g.gain, 1e-5);
    }
    float pitch = 0;
    alGetSourcef(source, AL_PITCH, &pitch);
    // Note 59 lies a semitone below pitch 1, about 2 to the power -1/12.
    EXPECT_FLOAT_EQ(pitch, 0.943875f);
    ALint looping = 0;
    alGetSourcei(source, AL_LOOPING, &looping);
    EXPECT_EQ(looping, AL_TRUE);
    EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), AL_INVERSE_DISTANCE_CLAMPED) << "the library's own";

    // The last PlaySound loops, so it must be quieted before the source can show that nothing new
    // started.
    QuietAllALSources();
    audioPREFS.soundOn = 0;
    PlaySound2D(sound.Buffer(0), source, 0, 0, 1, 1, 0);
    EXPECT_FALSE(ALSourcePlaying(source)) << "sound effects off";
    EXPECT_EQ(ALSourceBuffer(source), 0u);
}

TEST(AudioWithoutDevice, EverySourceCallAnswersNoneAtOnce) {
    PlatformRefuseAudioDevice(true);
    CloseAudio();
    InitAudio();
    EXPECT_FALSE(AudioIsOpen());
    EXPECT_EQ(InitALSource(), 0u);
    EXPECT_EQ(NumALSources(), 0);
    EXPECT_EQ(NextALSource(1), 0u);
    ALSound sound;
    const int16_t samples[4] = {};
    EXPECT_FALSE(sound.Setup(AL_FORMAT_MONO16, samples, sizeof samples, 22050, 0));
    EXPECT_EQ(sound.Buffer(0), 0u);
    PlaySound2D(0, 5, 0, 0, 1, 1, 0);
    // Lifted again so that later tests in the same process can open the device.
    PlatformRefuseAudioDevice(false);
    CloseAudio();
}

}  // namespace

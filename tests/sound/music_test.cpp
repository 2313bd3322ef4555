/*
 * Plays music files on OpenAL's null device and moves a virtual clock by hand, so ticks and fades
 * pass without waiting. LoadMusicFile opens a stream, PlayMusic starts its channel, and
 * ProcessMusic, called once the clock has reached a new tick, refills the channel from the stream.
 * Results are read back from the stream's position, the channel's state and the gain OpenAL itself
 * holds. Preferences, clock mode and audio device are shared by the process, so they are put back
 * after use.
 */
#include "engine/sound/music.h"
#include "support/build_folder.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/app/audio_prefs.h"
#include "engine/sound/al_sources.h"
#include "platform/audio_device.h"
#include "platform/clock.h"

namespace {

const std::string kMusicFolder = BuildFolder() + "/RU3 Audio.ru3data/Music/";
const std::string kFixtures = BuildFolder() + "/Fixtures/";
// 1,000,000,000 / 60 is cut to 16,666,666, just short of a tick; the 1 added makes one advance
// reach the next tick.
constexpr uint64_t kTick = 1000000000u / 60 + 1;  // from a tick's start to the next one's

// Music on OpenAL's null device, on the virtual clock.
class MusicStreams : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseVirtualClock(true);
        InitAudio();
        ASSERT_TRUE(AudioIsOpen());
        audioPREFS.Defaults();
    }
    void TearDown() override {
        CloseAudio();
        audioPREFS.Defaults();
        PlatformUseVirtualClock(false);
    }
    static void Advance(double seconds) { PlatformAdvanceVirtualClock(uint64_t(seconds * 1e9)); }
    // The next tick's refill (one in the same tick does nothing).
    static void NextTickRefill() {
        PlatformAdvanceVirtualClock(kTick);
        ProcessMusic();
    }
    // Asks OpenAL and not the channel. A failed query leaves -1 in place, which matches no
    // expected gain.
    static float Gain(Music& music) {
        float gain = -1;
        alGetSourcef(music.channel.Source(), AL_GAIN, &gain);
        return gain;
    }
};

TEST_F(MusicStreams, GainIsVolumeUnderTheCeiling) {
    // Volume and ceiling are multiplied and cut back to whole steps of 1/256: 255 x 255 / 256 is
    // 254.004, cut to 254, and 254 / 256 is 0.9921875.
    struct Case {
        int16_t volume, ceiling;
        float gain;
    } cases[] = {{256, 0, 0.0f}, {256, 192, 0.75f}, {256, 256, 1.0f}, {128, 192, 0.375f}, {255, 255, 0.9921875f}};
    Music music;
    ASSERT_TRUE(music.channel.Init());
    for (const Case& c : cases) {
        music.channel.SetMaxVolume(c.ceiling);
        music.channel.SetVolume(c.volume, 0);
        EXPECT_FLOAT_EQ(Gain(music), c.gain) << c.volume << " under " << c.ceiling;
    }
    music.channel.SetMaxVolume(300);
    EXPECT_EQ(music.channel.GetMaxVolume(), 256);
    music.channel.SetMaxVolume(-5);
    EXPECT_EQ(music.channel.GetMaxVolume(), 0);
}

TEST_F(MusicStreams, FadesStepOnTheClockAndAnImmediateVolumeEndsThem) {
    Music music;
    music.channel.Init();
    music.MaxVolume();
    music.FadeOut(2);
    Advance(0.25);
    EXPECT_EQ(music.Volume(), 256) << "a fade advances only in FX";
    // Two seconds from 256 to 0 is 128 a second. The first FX comes 0.5 s into the fade, since the
    // 0.25 s without a call still counts, and gives 256 - 64 = 192.
    struct Step {
        double after;
        int16_t volume;
    } steps[] = {{0.25, 192}, {0.5, 128}, {1.0, 0}, {1.0, 0}};
    for (const Step& s : steps) {
        Advance(s.after);
        music.channel.FX();
        EXPECT_EQ(music.Volume(), s.volume);
    }
    music.FadeIn(1);
    Advance(0.5);
    music.SetVolume(100);
    Advance(1);
    music.channel.FX();
    EXPECT_EQ(music.Volume(), 100) << "the fade ended at 100";
}

TEST_F(MusicStreams, LoopingMusicKeepsEveryBufferFedFromItsStart) {
    Music music;
    music.loop = 1;
    ASSERT_EQ(LoadMusicFile(&music, (kFixtures + "Loop 10000.ogg").c_str()), 0);
    EXPECT_EQ(music.name, kFixtures + "Loop 10000.ogg");
    PlayMusic(&music, 1);
    NextTickRefill();
    EXPECT_TRUE(music.Playing());
    EXPECT_TRUE(music.IsActive());
    EXPECT_EQ(music.sound.Position(), 10000) << "each chunk is the whole file again";
    NextTickRefill();
    EXPECT_TRUE(music.Playing());
}

TEST_F(MusicStreams, RefillRunsOnceATick) {
    Music music;
    music.loop = 1;
    ASSERT_EQ(LoadMusicFile(&music, (kMusicFolder + "Title.ogg").c_str()), 0);
    PlayMusic(&music, 1);
    NextTickRefill();
    // Restarting the channel with no data leaves it in want of a refill, as the next tick shows,
    // so an unmoved position here comes from the once-a-tick rule.
    music.channel.Stop();
    music.channel.Play(nullptr, 0, 0);
    const int32_t position = music.sound.Position();
    ProcessMusic();
    EXPECT_EQ(music.sound.Position(), position) << "the same tick: no refill";
    NextTickRefill();
    EXPECT_NE(music.sound.Position(), position);
}

TEST_F(MusicStreams, MusicWithoutLoopStopsAfterItsLastChunk) {
    Music music;
    ASSERT_EQ(LoadMusicFile(&music, (kMusicFolder + "Title.ogg").c_str()), 0);
    PlayMusic(&music, 0);
    NextTickRefill();
    EXPECT_TRUE(music.sound.Done());
    EXPECT_FALSE(music.Playing()) << "the stream gave no more: the channel counts as stopped";
    EXPECT_FALSE(music.IsActive());
    // The stream still stands at its end, so the restarted channel finds nothing to read and has
    // stopped again after the next refill.
    PlayMusic(&music, 1);
    NextTickRefill();
    EXPECT_FALSE(music.Playing()) << "playing never rewinds";
}

TEST_F(MusicStreams, FilesOfAnotherFormAreRefusedAndCloseTheOldStream) {
    Music music;
    const std::string title = kMusicFolder + "Title.ogg";
    for (const char* name : {"Mono 44100", "Stereo 48000", "Three Channels", "Not Vorbis", "Missing"}) {
        // Loading the title again gives each refused file an open stream to close. Afterwards the
        // format is 0 but the name is still the title's, since a refused load leaves the name
        // alone.
        ASSERT_EQ(LoadMusicFile(&music, title.c_str()), 0);
        EXPECT_EQ(LoadMusicFile(&music, (kFixtures + name + ".ogg").c_str()), -1) << name;
        EXPECT_EQ(music.sound.Format(), 0) << name;
        EXPECT_EQ(music.name, title) << name;
    }
    DisposeMusic(&music);
    EXPECT_EQ(music.name, "");
}

TEST(CompressedSounds, ARefillSmallerThanOneReadMakesOneRead) {
    CompressedSound sound;
    ASSERT_TRUE(sound.Load((kMusicFolder + "Title.ogg").c_str()));
    char data[1000];
    const int32_t got = sound.GetNextBuffer(data, 1000);
    EXPECT_GT(got, 0);
    EXPECT_LE(got, 1000);
    EXPECT_EQ(sound.Position(), got);
}

TEST_F(MusicStreams, MusicSwitchedOffOnlyRemembersALoopAskedFor) {
    Music music;
    music.loop = 1;
    ASSERT_EQ(LoadMusicFile(&music, (kMusicFolder + "Main.ogg").c_str()), 0);
    audioPREFS.musicOn = 0;
    PlayMusic(&music, 1);
    EXPECT_TRUE(music.IsActive());
    EXPECT_FALSE(music.Playing());
    // Resuming does nothing while the preference is off; the loop asked for earlier starts at the
    // first resume after it is on.
    UnPauseMusic(&music);
    EXPECT_FALSE(music.Playing());
    audioPREFS.musicOn = 1;
    UnPauseMusic(&music);
    EXPECT_TRUE(music.Playing());
    EXPECT_EQ(music.channel.GetMaxVolume(), 192);
    PauseMusic(&music);
    EXPECT_TRUE(music.channel.Paused());
    UnPauseMusic(&music);
    EXPECT_TRUE(music.Playing());
    audioPREFS.musicVol = 64;
    UpdateMusicVolume();
    EXPECT_EQ(music.channel.GetMaxVolume(), 64);
}

TEST(MusicWithoutDevice, LoadsAndFadesWithoutWaitingOrSound) {
    PlatformUseVirtualClock(true);
    PlatformRefuseAudioDevice(true);
    CloseAudio();
    const uint64_t start = PlatformNowNanoseconds();
    {
        // The music lives in an inner block so that it is destroyed while the device is still
        // refused and the clock still virtual.
        Music music;
        music.loop = 1;
        for (const char* name : {"Main", "Title", "Handbook", "Credits", "Ante Room", "Corvin"})
            EXPECT_EQ(LoadMusicFile(&music, (kMusicFolder + name + ".ogg").c_str()), 0) << name;
        PlayMusic(&music, 1);
        EXPECT_TRUE(music.Playing());
        EXPECT_EQ(PlatformNowNanoseconds(), start) << "no tick wait";
        music.FadeOut(0.5f);
        PlatformAdvanceVirtualClock(600000000u);
        ProcessMusic();
        EXPECT_EQ(music.Volume(), 0) << "fades run on without a device";
    }
    PlatformRefuseAudioDevice(false);
    CloseAudio();
    PlatformUseVirtualClock(false);
}

}  // namespace

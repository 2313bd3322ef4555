// The film player on the virtual clock: its statuses before playing, its
// pacing of frames by film time, and a film with sound played without a
// sound device, silently, paced by the clock to its end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gl/image_buffer.h"
#include "engine/sound/sound_channel.h"
#include "engine/video/video_player.h"
#include "film_files.h"
#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/result_codes.h"

namespace {
class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override { PlatformUseVirtualClock(true); }
    void TearDown() override {
        player.Stop();
        player.Dispose();
        channel.Dispose();
        PlatformUseVirtualClock(false);
        PlatformRefuseAudioDevice(false);
        PlatformCloseAudioDevice();
    }
    // Moves the clock on to `seconds` of film time after Play.
    void At(double seconds) {
        const auto target = uint64_t(playedAt + seconds * 1e9);
        if (target > PlatformNowNanoseconds()) PlatformAdvanceVirtualClock(target - PlatformNowNanoseconds());
    }
    // Film time 0 is when Play returns (the channel may wait while it sets
    // itself up).
    void Play() {
        player.Play();
        playedAt = double(PlatformNowNanoseconds());
    }

    Video player;
    BufferedSoundChannel channel;
    ImageBuffer frames{640, 480};
    double playedAt = 0;
};
}  // namespace

TEST_F(VideoPlayerTest, TellsNotLoadedFromNotPlaying) {
    EXPECT_EQ(player.Idle(), kFilmNotLoaded);
    ASSERT_EQ(player.Load(FixtureFilm("Silent 30 fps.ogv").c_str()), noErr);
    EXPECT_EQ(player.Idle(), kFilmNotPlaying);
    EXPECT_EQ(uint32_t(kFilmNotPlaying), 0x80000006u);
    EXPECT_EQ(uint32_t(kFilmNotLoaded), 0x80000001u);
}

TEST_F(VideoPlayerTest, ReportsEachFrameOnceTheFrameBeforeHasEnded) {
    ASSERT_EQ(player.Load(FixtureFilm("Silent 30 fps.ogv").c_str()), noErr);
    player.SetAudioChannel(&channel);
    player.SetVideoBuffer(&frames);
    Play();
    EXPECT_EQ(player.Idle(), kVideoNeedsData);  // film time 0: nothing has ended yet
    const struct {
        double at;
        int32_t result;
    } steps[] = {{0.001, 0}, {0.02, kVideoNeedsData}, {0.034, 1}, {0.067, 2},
                 // Frames 3 to 6 have ended by 0.25 s: they are skipped.
                 {0.25, 7},  {0.26, kVideoNeedsData}};
    for (const auto& step : steps) {
        At(step.at);
        EXPECT_EQ(player.Idle(), step.result) << "at " << step.at << " s";
    }
    // Play again while playing keeps the film's start.
    player.Play();
    At(0.27);
    EXPECT_EQ(player.Idle(), 8);
}

TEST_F(VideoPlayerTest, PlaysAFilmWithSoundSilentlyWithoutADevice) {
    PlatformRefuseAudioDevice(true);
    PlatformCloseAudioDevice();
    ASSERT_EQ(player.Load(SampleFilm("LKSP_logo.ogv").c_str()), noErr);
    player.SetReadAhead(kReadWholeFilm);
    player.SetAudioChannel(&channel);
    player.SetVideoBuffer(&frames);
    Play();
    std::vector<int32_t> shown;
    int ticks = 0;
    for (; !player.Done() && ticks < 600; ticks++) {
        At(ticks / 60.0);
        const int32_t result = player.Idle();
        if (result >= 0) shown.push_back(result);
    }
    // Every frame in order, at the film's pace: done once its 3 s are over.
    ASSERT_EQ(shown.size(), 45u);
    for (int n = 0; n < 45; n++) EXPECT_EQ(shown[size_t(n)], n);
    EXPECT_NEAR(ticks / 60.0, 3.0, 0.1);
}

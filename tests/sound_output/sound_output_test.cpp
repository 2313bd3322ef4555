// What the program sounds like, recorded by OpenAL's wave writer (each test
// chooses it) into a file of its own for each test process.
#include <AL/al.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/sound/al_sound.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "platform/clock.h"
#include "support/build_folder.h"
#include "support/hang_bound.h"
#include "support/scratch_folder.h"

namespace {

constexpr int32_t kRate = 44100;
const std::string kData = BuildFolder();

struct Recording {
    std::vector<int16_t> left, right;
    // Root mean square of a channel over [from, to) seconds.
    static double Level(const std::vector<int16_t>& channel, double from, double to) {
        const auto a = size_t(from * kRate), b = std::min(channel.size(), size_t(to * kRate));
        double sum = 0;
        for (size_t i = a; i < b; i++) sum += double(channel[i]) * channel[i];
        return b > a ? std::sqrt(sum / double(b - a)) : 0;
    }
    // The loudest level of a channel over any `width`-second window that
    // starts at or after `from` seconds, in steps of a tenth of the width.
    static double LoudestAfter(const std::vector<int16_t>& channel, double from, double width) {
        const double end = double(channel.size()) / kRate;
        double loudest = 0;
        for (double at = from; at + width <= end; at += width / 10)
            loudest = std::max(loudest, Level(channel, at, at + width));
        return loudest;
    }
};

class SoundOutput : public testing::Test {
protected:
    void SetUp() override {
        wavePath = ScratchPath("sound-output.wav");
        const std::string config = wavePath + ".conf";
        std::ofstream(config) << "[general]\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
                              << "[wave]\nfile = " << wavePath << "\n";
        setenv("ALSOFT_CONF", config.c_str(), 1);
        // The wave writer, whatever driver the environment names: these
        // tests hear only what it records.
        setenv("ALSOFT_DRIVERS", "wave", 1);
        InitAudio();
        ASSERT_TRUE(AudioIsOpen());
        audioPREFS.Defaults();
        const Rect screen{0, 0, 480, 640};
        SetupSound2DRect(&screen);
    }
    void TearDown() override { PlatformUseVirtualClock(false); }

    // Closes the device, which finishes the file, and reads it back.
    Recording Record() {
        CloseAudio();
        std::ifstream in(wavePath, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Recording recording;
        for (size_t at = 12; at + 8 <= bytes.size();) {
            uint32_t size = 0;
            std::memcpy(&size, &bytes[at + 4], 4);
            if (std::memcmp(&bytes[at], "data", 4) == 0) {
                const size_t frames = std::min<size_t>(size, bytes.size() - at - 8) / 4;
                for (size_t i = 0; i < frames; i++) {
                    int16_t pair[2];
                    std::memcpy(pair, &bytes[at + 8 + 4 * i], 4);
                    recording.left.push_back(pair[0]);
                    recording.right.push_back(pair[1]);
                }
                break;
            }
            at += 8 + size;
        }
        return recording;
    }
    // The bytes the wave writer has written so far; it writes as it mixes.
    off_t RecordedBytes() const {
        struct stat file {};
        return stat(wavePath.c_str(), &file) == 0 ? file.st_size : 0;
    }
    // Plays on until the recording holds `seconds` more of sound, refilling
    // the music as the virtual clock runs when asked. The writer mixes in
    // real time, and a loaded machine starves it: the wait is for the sound,
    // not for the clock (at most kHangBound).
    void Listen(double seconds, bool refill = false) {
        const off_t until = RecordedBytes() + off_t(seconds * kRate) * 4;  // 16-bit stereo
        const auto deadline = std::chrono::steady_clock::now() + kHangBound;
        while (RecordedBytes() < until && std::chrono::steady_clock::now() < deadline) {
            if (refill) {
                PlatformAdvanceVirtualClock(20000000);
                ProcessMusic();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::string wavePath;
};

TEST_F(SoundOutput, ToneAtTheLeftEdgeIsLouderOnTheLeft) {
    ALSound tone;
    ASSERT_EQ(LoadSoundFile(&tone, (kData + "/Fixtures/Mono 44100.ogg").c_str()), 0);
    const uint32_t source = InitALSource();
    Point left{240, 0};
    PlaySound(&tone, source, &left, 1, 1, 1);
    Listen(0.4);
    tone.Dispose(-1);
    const Recording r = Record();
    // The whole recording: under load the mixer may start late, so no fixed window.
    const double whole = double(r.left.size()) / kRate;
    const double l = Recording::Level(r.left, 0, whole), right = Recording::Level(r.right, 0, whole);
    EXPECT_GT(l, 30.0);
    EXPECT_GT(l, 1.5 * right) << l << " against " << right;
}

TEST_F(SoundOutput, LoopingMusicGoesOnPastItsEndAndAFadeOutEndsSilent) {
    PlatformUseVirtualClock(true);
    Music music;
    music.loop = 1;
    ASSERT_EQ(LoadMusicFile(&music, (kData + "/Fixtures/Loop 10000.ogg").c_str()), 0);
    PlayMusic(&music, 1);
    Listen(0.6, true);  // the file lasts 57 ms
    EXPECT_TRUE(music.Playing());
    music.FadeOut(2);
    PlatformAdvanceVirtualClock(2000000000);
    Listen(0.4, true);
    EXPECT_EQ(music.Volume(), 0);
    const Recording r = Record();
    ASSERT_GT(r.left.size(), size_t(0.9 * kRate));
    // Under load the mixer may start late or run ahead of the refills, so
    // the music is looked for anywhere past twice the file's length.
    EXPECT_GT(Recording::LoudestAfter(r.left, 0.12, 0.1), 100.0) << "still playing past its end";
    const double end = double(r.left.size()) / kRate;
    EXPECT_LT(Recording::Level(r.left, end - 0.15, end), 2.0) << "silent after the fade";
}

}  // namespace

// Start-up's loading of the sample sounds and music, with and without a
// sound device, and the echo laid into the samples as they load. The tests
// open and close the audio and load every table sound themselves, as a
// start-up does: they run in start-up's executable, where no program brought
// up by another test holds them.
#include "game/core/sound_loading.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../support/temporary_home.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/toolkit/window_screen.h"
#include "game/core/sound_objects.h"
#include "game/core/sound_table.h"
#include "support/headless_dialogs.h"
#include "support/kept_value.h"

namespace {

// Puts the preset's two delays and powers, plus the ambient flag, into the globals EchoedSamples
// reads. They keep their values from one call and one test to the next, so each test sets them
// before echoing.
void UseEcho(EchoMode mode, uint8_t ambient) {
    const EchoPreset preset = EchoPresetOf(mode);
    echoCallbackDelay1 = preset.delay1;
    echoCallbackPower1 = preset.power1;
    echoCallbackDelay2 = preset.delay2;
    echoCallbackPower2 = preset.power2;
    echoCallbackAmbient = ambient;
}

// A sawtooth from -1000 to 999 that repeats every 2000 samples: sample 1999 is 999 and sample 2000
// is -1000 again. It is quiet enough that adding a quarter and 0.15 of it cannot reach the 16-bit
// limits.
std::vector<int16_t> Ramp(uint32_t n) {
    std::vector<int16_t> samples(n);
    for (uint32_t i = 0; i < n; i++) samples[i] = int16_t(i % 2000 - 1000);
    return samples;
}

TEST(EchoedSamples, PlainSoundsGrowByThreeFirstDelaysAmbientOnesKeepTheirLength) {
    const std::vector<int16_t> sound = Ramp(20000);
    struct Case {
        EchoMode mode;
        uint8_t ambient;
        // The added length is three times the first delay: 3 x 8500 = 25500 for the long echo and
        // 3 x 5500 = 16500 for the short one.
        size_t length;
    } cases[] = {{kEchoNone, 0, 20000},         {kEchoLong, 0, 20000 + 25500}, {kEchoShort, 0, 20000 + 16500},
                 {kEchoNone, 1, 20000},         {kEchoLong, 1, 20000},         {kEchoShort, 1, 20000}};
    for (const Case& c : cases) {
        UseEcho(c.mode, c.ambient);
        // The flag is cast because a uint8_t would be streamed as a character.
        EXPECT_EQ(EchoedSamples(sound.data(), 20000).size(), c.length) << c.mode << " ambient " << int(c.ambient);
    }
    // The last case left the short ambient echo set, so the plain mode is chosen again before
    // comparing contents.
    UseEcho(kEchoNone, 0);
    EXPECT_EQ(EchoedSamples(sound.data(), 20000), sound) << "mode 1 leaves the samples alone";
}

TEST(EchoedSamples, AmbientEchoWrapsFromTheEndAndFeedsLaterSamples) {
    const std::vector<int16_t> sound = Ramp(20000);
    UseEcho(kEchoLong, 1);
    const std::vector<int16_t> echoed = EchoedSamples(sound.data(), 20000);
    // Sample 0 reaches back around the end to samples 11500 and 14500, which are not echoed yet:
    // -1000 + 125 - 75 = -950. Each product is truncated on its own before the sum, so adding the
    // floats first could give a different result.
    EXPECT_EQ(echoed[0], int16_t(sound[0] + int32_t(0.25f * sound[20000 - 8500]) + int32_t(0.15f * sound[20000 - 5500])));
    // Sample 8,500 hears sample 0 as already echoed.
    EXPECT_EQ(echoed[8500], int16_t(sound[8500] + int32_t(0.25f * echoed[0]) + int32_t(0.15f * echoed[3000])));

    // Shorter than the delay: the delay wraps around more than once.
    const int16_t shortLoop[3] = {1000, 2000, 3000};
    // Only the delays and powers are replaced here; the ambient flag set above still holds, which
    // is what makes the delay wrap.
    echoCallbackDelay1 = 7;  // 7 back from 0 is 2 (mod 3)
    echoCallbackDelay2 = 0;
    echoCallbackPower1 = 0.5f;
    echoCallbackPower2 = 0.0f;
    const std::vector<int16_t> wrapped = EchoedSamples(shortLoop, 3);
    // The echo comes from sample 2, still plain at this point: half of 3000.
    EXPECT_EQ(wrapped[0], 1000 + 1500);
    // Sample 0 is already 2500 by now, so half of it adds 1250; the plain 1000 would have added
    // only 500.
    EXPECT_EQ(wrapped[1], 2000 + 1250) << "7 back from 1 is 0, already echoed";
}

TEST(EchoedSamples, FullScaleSquareSaturatesWithoutWrapping) {
    std::vector<int16_t> square(30000);
    for (size_t i = 0; i < square.size(); i++) square[i] = i < 15000 ? 32767 : -32768;
    UseEcho(kEchoLong, 0);
    const std::vector<int16_t> echoed = EchoedSamples(square.data(), 30000);
    // The sum is 32767 + 8191 + 4915 = 45873, which would come out as -19663 if it wrapped in 16
    // bits.
    EXPECT_EQ(echoed[9000], 32767);   // 32767 + 0.25 x 32767 + 0.15 x 32767
    EXPECT_EQ(echoed[29000], -32768);  // -32768 and its echoes of -32768
    // Both delays reach back into the high half, to samples 6500 and 9500, so the sum is -19662
    // and needs no clamping.
    EXPECT_EQ(echoed[15000], -32768 + int32_t(0.25f * 32767) + int32_t(0.15f * 32767)) << "echoes of the high half";
}

// The table's sounds read from the sample audio package.
class SampleSounds : public testing::Test {
protected:
    void SetUp() override {
        InitAudio();
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(AudioIsOpen());
        audioFILE.ref.path = BuildFolder() + "/RU3 Audio.ru3data";
    }
    void TearDown() override {
        // The sounds are globals that outlive the fixture, so they are disposed of while the audio
        // is still open.
        for (const SoundTableRow& row : kSoundTable) row.target->Dispose(-1);
        CloseAudio();
    }
};

TEST_F(SampleSounds, LoadSoundsFillsEveryTableSoundWithTheirEchoRules) {
    LoadSounds();
    std::set<uint32_t> buffers;
    for (const SoundTableRow& row : kSoundTable) {
        ASSERT_NE(row.target->Buffer(0), 0u) << row.file;
        // A set drops duplicates, so its size matches the table's only if no two rows share a
        // buffer.
        buffers.insert(row.target->Buffer(0));
        const SoundInfo& info = GetSoundMap().at(row.target);
        EXPECT_EQ(info.echoMode, 1) << row.file;
        EXPECT_EQ(info.soundData.fileName, BuildFolder() + "/RU3 Audio.ru3data/Sounds/" + row.file + ".ogg");
        if (row.target != &shieldSND && row.target != &pauseSND) {
            EXPECT_EQ(info.ambient, 0) << row.file;
            EXPECT_EQ(info.allowedEchoModes, -1) << row.file;
        }
    }
    EXPECT_EQ(buffers.size(), size_t(kSoundTableSize)) << "one buffer each, also for a file loaded twice";
    EXPECT_EQ(GetSoundMap().at(&shieldSND).ambient, 1);
    EXPECT_EQ(GetSoundMap().at(&pauseSND).allowedEchoModes, kEchoNone);
    EXPECT_EQ(GetSoundMap().at(&pauseSND).ambient, 0);
    EXPECT_EQ(kSoundTable[0].target, &stepSND[0]);
    EXPECT_EQ(kSoundTable[kSoundTableSize - 1].target, &arcadeSND);
    EXPECT_EQ(dragonSND[1].Buffer(0), 0u) << "never loaded";
}

TEST_F(SampleSounds, MissingFileKeepsTheBufferAndReloadResetsTheEcho) {
    ASSERT_EQ(LoadSoundRU3(&engineSND, "Floors/Crawl", 0, -1), 0);
    const uint32_t buffer = engineSND.Buffer(0);
    // A mode other than the one a load sets, so that both the failed load leaving it alone and the
    // later reload resetting it can be seen.
    GetSoundMap()[&engineSND].echoMode = kEchoLong;
    // Asks for ambient 1, so the 0 checked below shows that a failed load writes none of its
    // settings.
    EXPECT_EQ(LoadSoundRU3(&engineSND, "No Such Sound", 1, 4), -1);
    EXPECT_EQ(engineSND.Buffer(0), buffer);
    EXPECT_EQ(GetSoundMap()[&engineSND].echoMode, kEchoLong);
    EXPECT_EQ(GetSoundMap()[&engineSND].ambient, 0);

    engineSND.Dispose(-1);
    ASSERT_EQ(LoadSoundRU3(&engineSND, "Floors/Crawl", 0, -1), 0);
    EXPECT_EQ(GetSoundMap()[&engineSND].echoMode, kEchoNone);
    EXPECT_NE(engineSND.Buffer(0), 0u);
    engineSND.Dispose(-1);
}

TEST(SoundsWithoutDevice, LoadingEverySampleSoundAndMusicNeverWaits) {
    PlatformUseVirtualClock(true);
    PlatformRefuseAudioDevice(true);
    const HeadlessDialogs headlessDialogs;
    // Audio left open by an earlier test is closed first, so that InitAudio has to ask for the
    // device and is refused.
    CloseAudio();
    InitAudio();
    audioFILE.ref.path = BuildFolder() + "/RU3 Audio.ru3data";
    const uint64_t start = PlatformNowNanoseconds();
    // Only InitSoundChannels is captured, so the alert has to come from there.
    testing::internal::CaptureStderr();
    InitSoundChannels();
    const std::string alerts = testing::internal::GetCapturedStderr();
    LoadSounds();
    int musicLoaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(audioFILE.ref.path + "/Music")) {
        // The intro films share the folder.
        if (entry.path().extension() != ".ogg") continue;
        const std::string name = entry.path().stem().string();
        EXPECT_EQ(LoadMusicRU3(&mainMUSIC, name.c_str()), 0) << name;
        mainMUSIC.loop = 1;
        PlayMusic(&mainMUSIC, 1);
        musicLoaded++;
    }
    // Without a minimum, a folder with no music would pass the loop unchecked.
    EXPECT_GE(musicLoaded, 20) << "the menus' music and every room's";
    EXPECT_EQ(PlatformNowNanoseconds(), start) << "a tick wait moved the clock";
    const std::string message = "OpenAL is required for sound playback.";
    // This has to stop the test: were the text absent, the next search would start at npos + 1,
    // which is 0, find nothing and pass.
    ASSERT_NE(alerts.find(message), std::string::npos);
    EXPECT_EQ(alerts.find(message, alerts.find(message) + 1), std::string::npos) << "answered once";
    EXPECT_EQ(heroCHAN, 0u);
    EXPECT_NE(GetSoundMap().at(&crawlSND).soundData.param2, nullptr) << "decoded all the same";
    DisposeMusic(&mainMUSIC);
    PlatformRefuseAudioDevice(false);
    CloseAudio();
    PlatformUseVirtualClock(false);
}

// Loading music makes its channel, which opens the audio device: the test
// closes a device it opened, with the music's channel, and forgets the
// music. Left open, the device let the start-ups of a later test fill the
// pool of channels, and a sound test after them found no channel to make.
class MusicFolder : public TemporaryHome {
protected:
    void TearDown() override {
        // The music goes before the device its channel belongs to.
        DisposeMusic(&altMUSIC);
        if (!audioWasOpen) CloseAudio();
        TemporaryHome::TearDown();
    }

private:
    // Read when the fixture is constructed, before the test body can open the device.
    const bool audioWasOpen = AudioIsOpen();
    const Kept<std::string> foundAudioPackage{audioFILE.ref.path};
};

TEST_F(MusicFolder, MusicIsNamedByItsPlainNameWhetherOrNotItOpens) {
    MakeFolder(root + "/Music");
    // The content is another track's, so the name checked below can only come from the name asked
    // for.
    WriteFile(root + "/Music/Castle.ogg", ReadFile(BuildFolder() + "/RU3 Audio.ru3data/Music/Title.ogg"));
    audioFILE.ref.path = root;
    EXPECT_EQ(LoadMusicRU3(&altMUSIC, "Castle"), 0);
    EXPECT_EQ(altMUSIC.sound.Format(), CompressedSound::kVorbisFormat);
    EXPECT_EQ(altMUSIC.name, "Castle");
    // Unlike a failed sound load, a failed music load does not keep what was there: Castle's
    // format is cleared and the new name is taken.
    EXPECT_EQ(LoadMusicRU3(&altMUSIC, "Dungeon"), -1);
    EXPECT_EQ(altMUSIC.sound.Format(), 0);
    EXPECT_EQ(altMUSIC.name, "Dungeon");
}

}  // namespace

/*
 * Checks the game's sound calls by asking OpenAL what they left on its sources: position, gain,
 * pitch, looping and whether they play. Most tests play one loaded sound, riverSND, and steer the
 * calls through shared globals such as gamePLAY, soundECHO, audioPREFS and replaySKIP. The base
 * fixture opens the device before the sound is loaded and puts several of these flags back
 * afterwards. Expected places follow from a 640 x 480 view whose centre (320, 240) is the origin,
 * with both axes divided by 320.
 */
#include "game/core/sound_layer.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../support/random_draw_log.h"
#include "engine/app/audio_prefs.h"
#include "engine/core/application.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game_sound_fixture.h"

namespace {

class SoundLayer : public GameSoundTest {
protected:
    void SetUp() override {
        GameSoundTest::SetUp();
        // The last argument of -1 lets the sound follow whatever echo is in effect; the echo test
        // loads it again with kEchoNone to pin it.
        ASSERT_EQ(LoadSoundRU3(&riverSND, "Floors/Crawl", 0, -1), 0);
    }
    void TearDown() override {
        // Disposed of before the device closes, as the sound's buffer lives on that device.
        riverSND.Dispose(-1);
        GameSoundTest::TearDown();
    }

    static void ExpectPlayingAt(uint32_t channel, float x, float y, const char* what) {
        // No test expects a sound at 9, so a query that wrote nothing could not pass.
        ALfloat position[3] = {9, 9, 9};
        alGetSourcefv(channel, AL_POSITION, position);
        EXPECT_FLOAT_EQ(position[0], x) << what;
        EXPECT_FLOAT_EQ(position[1], y) << what;
        EXPECT_FLOAT_EQ(position[2], 0.0f) << what;
        EXPECT_EQ(State(channel), AL_PLAYING) << what;
    }
    static ALint State(uint32_t channel) {
        ALint state = 0;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        return state;
    }
    static ALint Samples(ALSound* sound) {
        // AL_SIZE counts bytes, and a sample is taken as two of them.
        ALint bytes = 0;
        alGetBufferi(ALint(sound->Buffer(0)), AL_SIZE, &bytes);
        return bytes / 2;
    }
};

TEST_F(SoundLayer, PlacesTheSoundAtTheCentreOfItsRectangleMirroredInAMirroredGame) {
    Rect rect{50, 100, 70, 120};
    Rect narrow{0, 0, 10, 5};
    // Mirroring takes both flags, a game in play and videoFlipH. The centre x = 110 gives (110 -
    // 320) / 320 = -0.65625; mirrored, 640 - 110 = 530 gives +0.65625. The narrow rectangle shows
    // the whole-number halving: 5 / 2 = 2.
    struct Case {
        Rect* rect;
        uint8_t playing, flip;
        float x, y;
        const char* what;
    } cases[] = {
        {&rect, 0, 1, -0.65625f, -0.5625f, "(110, 60), no game: not mirrored"},
        {&rect, 1, 0, -0.65625f, -0.5625f, "(110, 60)"},
        {&rect, 1, 1, 0.65625f, -0.5625f, "mirrored to (530, 60)"},
        {nullptr, 1, 1, 0.0f, 0.0f, "no rectangle: the screen's centre, never mirrored"},
        {&narrow, 0, 0, (2.0f - 320.0f) / 320.0f, (5.0f - 240.0f) / 320.0f, "5 wide from 0: x = 2"},
    };
    for (const Case& c : cases) {
        gamePLAY = c.playing;
        heroFILE.videoFlipH = c.flip;
        const uint32_t channel = NextChanRU3();
        PlaySound_RU3(&riverSND, channel, c.rect, 128, 72, 0);
        ExpectPlayingAt(channel, c.x, c.y, c.what);
        ALfloat gain = 0, pitch = 0;
        alGetSourcef(channel, AL_GAIN, &gain);
        alGetSourcef(channel, AL_PITCH, &pitch);
        EXPECT_FLOAT_EQ(gain, 0.5f) << "volume 128 of 256";
        // Note 60 plays the sound at its own pitch, and 12 notes more double it.
        EXPECT_FLOAT_EQ(pitch, 2.0f) << "note 72, an octave up";
    }
}

TEST_F(SoundLayer, LoopsLevelSoundsAndNothingWhileSkippingOrSilent) {
    StartLoopSound(&riverSND, loopCHAN[0], 320);
    ExpectPlayingAt(loopCHAN[0], 0.0f, (120.0f - 240.0f) / 320.0f, "loop at (320, 120)");
    ALint looping = 0;
    alGetSourcei(loopCHAN[0], AL_LOOPING, &looping);
    EXPECT_EQ(looping, AL_TRUE);
    ALfloat gain = 0;
    alGetSourcef(loopCHAN[0], AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 255.0f / 256.0f);

    // A level rectangle is moved by the view: level pixel (100, 0) is drawn
    // at 100 - 60 + 20 = 60.
    Level level;
    level.viewH = 60;
    level.destRect = Rect{0, 20, 480, 660};
    // The level is a local variable, so the global pointer has to be put back before the test
    // returns.
    Level* const previous = APPL.level;
    APPL.level = &level;
    Rect inLevel{230, 96, 250, 104};
    PlayLevelSound_RU3(&riverSND, heroCHAN, &inLevel, 256, 60);
    ExpectPlayingAt(heroCHAN, (60.0f - 320.0f) / 320.0f, 0.0f, "level sound");
    EXPECT_EQ(inLevel.left, 96) << "the caller's rectangle is left alone";

    // Stops the sound just checked; otherwise the states read below would still show it playing.
    StopLoopChannel(heroCHAN);
    replaySKIP.skipping = 1;
    PlayLevelSound_RU3(&riverSND, heroCHAN, &inLevel, 256, 60);
    PlaySound_RU3(&riverSND, heroCHAN, nullptr, 256, 60, 0);
    EXPECT_NE(State(heroCHAN), AL_PLAYING) << "a skipped room is silent";
    replaySKIP.skipping = 0;
    audioPREFS.soundOn = 0;
    PlaySound_RU3(&riverSND, heroCHAN, nullptr, 256, 60, 0);
    EXPECT_NE(State(heroCHAN), AL_PLAYING) << "sound off";
    APPL.level = previous;

    // No expectation follows: given a null sound or channel 0, these calls have only to return.
    PlaySound_RU3(nullptr, heroCHAN, nullptr, 256, 60, 0);
    PlaySound_RU3(&riverSND, 0, nullptr, 256, 60, 0);
    StartLoopSound(nullptr, heroCHAN, 0);
}

TEST_F(SoundLayer, AmbientSoundsComeFromTheirSpanAndDrawEvenWhenNotHeard) {
    // Each span holds as many whole places as its draw has values: 640 from -639 to 0, and 1280
    // from -320 to 959.
    struct Case {
        uint8_t wide;
        float lowest, highest;
        const char* text;
    } cases[] = {{0, -639, 0, "RandomOf( 640 )"}, {1, -320, 959, "RandomOf( 1280 )"}};
    for (const Case& c : cases) {
        // Each case has a log of its own, so the count of 200 and the first entry belong to that
        // case alone.
        RandomDrawLog log;
        for (int i = 0; i < 200; i++) {
            const uint32_t channel = NextChanRU3();
            PlayAmbientSound_RU3(&riverSND, channel, 256, c.wide);
            ALfloat position[3];
            alGetSourcefv(channel, AL_POSITION, position);
            // Turns OpenAL's x back into view pixels: -1 becomes 0, and 0 becomes 320.
            const float x = position[0] * 320.0f + 320.0f;
            EXPECT_GE(x, c.lowest) << c.text;
            EXPECT_LE(x, c.highest) << c.text;
            EXPECT_FLOAT_EQ(position[1], 0.0f);
        }
        ASSERT_EQ(log.size(), 200u);
        EXPECT_EQ(log.draws()[0].text, c.text);
        EXPECT_EQ(log.draws()[0].function, "PlayAmbientSound_RU3");
    }

    // Replays rely on the draws whatever is heard.
    RandomDrawLog log;
    // Three silent calls have to make three draws: with sound off, with the room skipped as well,
    // and with no sound given. A draw left out would shift every later random number of a replay.
    audioPREFS.soundOn = 0;
    PlayAmbientSound_RU3(&riverSND, heroCHAN, 256, 1);
    replaySKIP.skipping = 1;
    PlayAmbientSound_RU3(&riverSND, heroCHAN, 256, 0);
    PlayAmbientSound_RU3(nullptr, heroCHAN, 256, 0);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_NE(State(heroCHAN), AL_PLAYING);
}

TEST_F(SoundLayer, RebuildsASoundOnceForEachChangeOfTheEchoInEffect) {
    const ALint plain = Samples(&riverSND);
    // Held by reference, so the checks below see the mode that each call records.
    SoundInfo& info = GetSoundMap().at(&riverSND);
    soundEchoMODE = kEchoLong;
    soundECHO = 1;
    audioPREFS.soundOn = 0;  // the rebuild happens even with sound off
    PlaySound_RU3(&riverSND, heroCHAN, nullptr, 256, 60, 0);
    EXPECT_EQ(Samples(&riverSND), plain + 25500);
    EXPECT_EQ(info.echoMode, kEchoLong);

    // Were it filtered again, the shorter samples would show.
    const uint32_t frames = GetSoundField32(info.soundData.param2, SoundHeaderField::kNumFrames);
    SetSoundField32(info.soundData.param2, SoundHeaderField::kNumFrames, frames - 1000);
    PlaySound_RU3(&riverSND, heroCHAN, nullptr, 256, 60, 0);
    EXPECT_EQ(Samples(&riverSND), plain + 25500) << "same room: not filtered again";
    // The true count goes back into the header, because the next rebuild starts from these samples
    // again.
    SetSoundField32(info.soundData.param2, SoundHeaderField::kNumFrames, frames);

    // soundEchoMODE still asks for the long echo, but with soundECHO at 0 the echo in effect is
    // none. That counts as a change, so the plain samples come back.
    soundECHO = 0;  // paused
    PlaySound_RU3(&riverSND, heroCHAN, nullptr, 256, 60, 0);
    EXPECT_EQ(Samples(&riverSND), plain);
    EXPECT_EQ(info.echoMode, kEchoNone);
    soundECHO = 1;
    soundEchoMODE = kEchoShort;
    PlaySound_RU3(&riverSND, heroCHAN, nullptr, 256, 60, 0);
    EXPECT_EQ(Samples(&riverSND), plain + 16500);

    // A sound kept to mode 1 never echoes.
    ASSERT_EQ(LoadSoundRU3(&riverSND, "Floors/Crawl", 0, kEchoNone), 0);
    // The short echo is still in effect at this point, yet the sound keeps its plain length.
    PlaySound_RU3(&riverSND, heroCHAN, nullptr, 256, 60, 0);
    EXPECT_EQ(Samples(&riverSND), plain);
    EXPECT_EQ(info.echoMode, kEchoNone);
}

TEST_F(SoundLayer, FixedChannelsStayOutOfTheRotation) {
    EXPECT_EQ(NumALSources(), 32);
    const std::set<uint32_t> fixed{loopCHAN[0], loopCHAN[1], heroCHAN, heroLoopCHAN};
    ASSERT_EQ(fixed.size(), 4u);
    ASSERT_EQ(fixed.count(0), 0u);
    std::set<uint32_t> handedOut;
    // 64 requests go twice round 28 channels with 8 left over, so each one is met; 28 is the pool
    // of 32 less the four fixed channels.
    for (int i = 0; i < 64; i++) handedOut.insert(NextChanRU3());
    EXPECT_EQ(handedOut.size(), 28u);
    for (uint32_t channel : fixed) EXPECT_EQ(handedOut.count(channel), 0u) << channel;

    // Every rotation channel busy: no free one, and the next is the one
    // after the last handed out, whatever it plays.
    for (uint32_t channel : handedOut) PlaySound_RU3(&riverSND, channel, nullptr, 256, 60, 1);
    const uint32_t last = NextChanRU3();
    const uint32_t following = NextChanRU3();
    EXPECT_EQ(FreeChanRU3(), 0u);
    const auto slotOf = [](uint32_t source) { return std::find(mainALSOURCE, mainALSOURCE + 32, source) - mainALSOURCE; };
    // The rotation uses slots 4 to 31 of mainALSOURCE: after slot 10 comes 11, and after 31 it
    // starts again at 4.
    EXPECT_EQ(slotOf(following), slotOf(last) == 31 ? 4 : slotOf(last) + 1);
    // With all the others busy, the channel stopped here is the one answer FreeChanRU3 can give.
    StopLoopChannel(following);
    EXPECT_EQ(FreeChanRU3(), following);
}

TEST_F(SoundLayer, ChannelCalls) {
    const uint32_t channel = NextChanRU3();
    EXPECT_EQ(ChannelIsPlayingSound(channel, &riverSND), 0) << "nothing attached";
    PlaySound_RU3(&riverSND, channel, nullptr, 256, 60, 1);
    EXPECT_EQ(ChannelIsPlayingSound(channel, &riverSND), 1);
    EXPECT_EQ(ChannelIsPlayingSound(channel, &engineSND), 0);
    EXPECT_EQ(ChannelIsPlayingSound(0, &riverSND), 0);

    SetChanVolumeRU3(channel, 51);
    ALfloat gain = 0;
    alGetSourcef(channel, AL_GAIN, &gain);
    // 51 / 255 = 0.2, so the volume is divided by 255 here, while PlaySound_RU3 turns 128 into 0.5
    // by dividing by 256.
    EXPECT_FLOAT_EQ(gain, 0.2f) << "not scaled by the preferences";

    // Of the values tried, 1 pauses and 0 resumes, while 2 leaves a playing channel as it is.
    PauseChannelRU3(channel, 2);
    EXPECT_EQ(State(channel), AL_PLAYING);
    PauseChannelRU3(channel, 1);
    EXPECT_EQ(State(channel), AL_PAUSED);
    PauseChannelRU3(channel, 0);
    EXPECT_EQ(State(channel), AL_PLAYING);

    // Quieting stops the source but leaves the sound on it; StopLoopChannel, further down, also
    // takes the sound off.
    QuietChannelRU3(channel);
    EXPECT_EQ(State(channel), AL_STOPPED);
    EXPECT_EQ(ChannelIsPlayingSound(channel, &riverSND), 1) << "quieted: the sound stays attached";
    PauseChannelRU3(channel, 0);
    EXPECT_EQ(State(channel), AL_STOPPED) << "a stopped channel is not resumed";
    StopLoopChannel(channel);
    EXPECT_EQ(ChannelIsPlayingSound(channel, &riverSND), 0);

    // Played again so that the disposal meets a channel in use. OpenAL refuses to delete a buffer
    // that is attached to a source, so the channel has to let go of it first.
    PlaySound_RU3(&riverSND, channel, nullptr, 256, 60, 1);
    EXPECT_EQ(IsSoundLoaded(&riverSND), 1);
    DisposeSoundRU3(&riverSND);
    DisposeSoundRU3(nullptr);
    EXPECT_EQ(IsSoundLoaded(&riverSND), 0);
    EXPECT_NE(State(channel), AL_PLAYING);
    EXPECT_NE(GetSoundMap().at(&riverSND).soundData.param2, nullptr) << "the samples stay for a reload";
    EXPECT_EQ(IsSoundLoaded(&dragonSND[1]), 0) << "never loaded";
    PlaySound_RU3(&dragonSND[1], channel, nullptr, 256, 60, 0);
    EXPECT_NE(State(channel), AL_PLAYING) << "a sound never loaded stays silent";
}

}  // namespace

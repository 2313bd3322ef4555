/*
 * Plays chunks of sound through one OpenAL source whose buffers are filled, queued and taken back
 * in turn. A caller alternates IsReady, which frees the buffers already played, with Play, which
 * fills one of them; queued records which buffers the source still holds. The state is the
 * channel's own, so a source that runs dry does not stop the channel. Fades have no timer: they
 * advance when IsReady or FX is called.
 */
#include "engine/sound/sound_channel.h"

#include <AL/al.h>

#include "engine/math/ticks.h"
#include "engine/sound/al_sources.h"
#include "platform/audio_device.h"
#include "platform/clock.h"

namespace {
constexpr int32_t kSourceTries = 11;
constexpr int32_t kTicksBetweenTries = 2;
constexpr ALsizei kStreamHz = 44100;

// What a buffer holds before its first chunk.
const uint8_t kSilence[BufferedSoundChannel::kBufferBytes] = {};

ALint SourceState(uint32_t source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}
}  // namespace

bool BufferedSoundChannel::Init() {
    // Tested before source, because alGenSources may have filled that in while the wait below is
    // still running and the buffers are not yet made.
    if (settingUp) return false;
    if (source != 0) return true;
    InitAudio();
    if (!PlatformAudioDeviceOpen()) return false;
    // Waits below run the event loop's timers, whose music refill may come
    // back here: until the set-up is done the channel is not there.
    settingUp = true;
    bool made = false;
    for (int32_t attempt = 0; attempt < kSourceTries && !made; attempt++) {
        // Clears any older error, so that the next reading belongs to alGenSources alone.
        alGetError();
        alGenSources(1, &source);
        made = alGetError() == AL_NO_ERROR;
        Delay(kTicksBetweenTries);
    }
    settingUp = false;
    if (!made) {
        source = 0;
        return false;
    }
    const ALfloat origin[3] = {0.0f, 0.0f, 0.0f};
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcefv(source, AL_POSITION, origin);
    alSourcefv(source, AL_VELOCITY, origin);
    alSourcei(source, AL_LOOPING, AL_FALSE);

    alGetError();
    alGenBuffers(kQueueLength, queueBuffers);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        // A source of 0 is the only mark of a channel not set up, so each failure restores it and
        // the next operation tries again.
        source = 0;
        return false;
    }
    sampleRate = uint32_t(kStreamHz) << 16;
    volume = kFullVolume;
    for (int32_t i = 0; i < kQueueLength; i++) {
        alBufferData(queueBuffers[i], AL_FORMAT_STEREO16, kSilence, ALsizei(kBufferBytes), kStreamHz);
        queued[i] = 0;
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(kQueueLength, queueBuffers);
            alDeleteSources(1, &source);
            source = 0;
            return false;
        }
    }
    return true;
}

bool BufferedSoundChannel::Play(const void* data, uint32_t bytes, uint8_t restart) {
    const bool ready = Init();
    // This comes before the state is set, since Stop leaves it at kStopped.
    if (restart && state == kPlaying) Stop();
    state = kPlaying;
    if (!data) {
        // alSourcePlay resumes a paused source but sends a playing one back to the head of its
        // queue, hence the test.
        if (ready && SourceState(source) != AL_PLAYING) alSourcePlay(source);
        return ready;
    }
    if (bytes == 0) {
        state = kStopped;
        return false;
    }
    if (!ready) return false;
    // Besides measuring the room, this unqueues what has been played, so a source that ran dry
    // restarts on the new chunk and not on old ones.
    const uint32_t room = IsReady();
    if (bytes > room) bytes = room;
    for (int32_t i = 0; i < kQueueLength; i++) {
        if (queued[i]) continue;
        alBufferData(queueBuffers[i], AL_FORMAT_STEREO16, data, ALsizei(bytes), kStreamHz);
        alSourceQueueBuffers(source, 1, &queueBuffers[i]);
        queued[i] = 1;
        if (SourceState(source) != AL_PLAYING) alSourcePlay(source);
        return true;
    }
    return false;
}

uint32_t BufferedSoundChannel::IsReady() {
    // Stepped before Init is tried, so a fade goes on without a device.
    FX();
    if (!Init()) return 0;
    // The state is read before the count: a source already stopped has processed its whole queue,
    // so the count covers every buffer. In the other order it could stop in between, and a buffer
    // still queued would be flagged free.
    const ALint sourceState = SourceState(source);
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint k = 0; k < processed; k++) {
        ALuint buffer = 0;
        alGetError();
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (alGetError() != AL_NO_ERROR) continue;
        const int32_t index = FindBuffer(buffer);
        if (index >= 0) queued[index] = 0;
    }
    // Stop empties the source's queue but leaves these flags set; they are cleared here.
    if (sourceState == AL_STOPPED)
        for (uint8_t& flag : queued) flag = 0;
    for (const uint8_t flag : queued)
        if (!flag) return kBufferBytes;
    return 0;
}

void BufferedSoundChannel::Stop() {
    if (Init()) {
        alSourceStop(source);
        // Buffer 0 detaches the whole queue, which OpenAL allows only once the source is not
        // playing or paused.
        alSourcei(source, AL_BUFFER, 0);
    }
    state = kStopped;
}

void BufferedSoundChannel::Pause() {
    if (state != kPlaying) return;
    if (Init()) alSourcePause(source);
    state = kPaused;
}

void BufferedSoundChannel::UnPause() {
    if (state == kPaused) Play(nullptr, 0, 0);
}

void BufferedSoundChannel::SetVolume(int16_t newVolume, float seconds) {
    if (seconds > 0) {
        // A fade begun during another starts from the level reached so far.
        fadeFromVolume = volume;
        fadeToVolume = newVolume;
        fadeStartTime = GetTime();
        fadeEndTime = fadeStartTime + seconds;
        FX();
        return;
    }
    volume = newVolume;
    // Volume 128 under a ceiling of 192 gives 128 * 192 / 256 = 96, a gain of 0.375.
    if (Init()) alSourcef(source, AL_GAIN, float(int16_t(int32_t(volume) * maxVolume / 256)) / 256.0f);
    fadeFromVolume = fadeToVolume = 0;
    fadeStartTime = fadeEndTime = 0;
}

void BufferedSoundChannel::FX() {
    if (!FadeRunning()) return;
    // A fade from 256 to 0 over 2 seconds has t = 0.25 after half a second, so its level is 192.
    // FadeRunning has already ruled out a span of 0.
    const auto t = float((GetTime() - fadeStartTime) / (fadeEndTime - fadeStartTime));
    float level;
    if (t >= 1.0f) {
        level = fadeToVolume;
        // The zeros are copied and put back below, which is how the last step ends the fade.
        fadeStartTime = fadeEndTime = 0;
    } else {
        level = float(fadeFromVolume) + float(fadeToVolume - fadeFromVolume) * t;
    }
    // Applying the level ends a fade; this step keeps it going.
    const int16_t from = fadeFromVolume, to = fadeToVolume;
    const double start = fadeStartTime, end = fadeEndTime;
    SetVolume(int16_t(level), 0);
    fadeFromVolume = from;
    fadeToVolume = to;
    fadeStartTime = start;
    fadeEndTime = end;
}

void BufferedSoundChannel::SetMaxVolume(int16_t ceiling) {
    maxVolume = ceiling < 0 ? 0 : ceiling > kFullVolume ? kFullVolume : ceiling;
    // SetVolume would end a running fade, whose next step applies the new ceiling anyway.
    if (!FadeRunning()) SetVolume(volume, 0);
}

double BufferedSoundChannel::GetTime() { return double(PlatformMicroseconds()) / 1000000.0; }

void BufferedSoundChannel::Dispose() {
    // Without this test Stop would go through Init and set up a channel just to release it.
    if (source == 0) return;
    Stop();
    for (const uint8_t flag : queued)
        if (flag) IsReady();
    // The source goes first, as OpenAL refuses to delete a buffer still attached to one.
    alDeleteSources(1, &source);
    alDeleteBuffers(kQueueLength, queueBuffers);
    source = 0;
}

int32_t BufferedSoundChannel::FindBuffer(uint32_t name) const {
    for (int32_t i = 0; i < kQueueLength; i++)
        if (queueBuffers[i] == name) return i;
    return -1;
}

float BufferedSoundChannel::GetDuration() const {
    if (numChannels == 0) return 0.0f;
    // The dividend is four buffers of 65,536 bytes as 131,072 samples, times 1,000; two channels
    // give about 1,486 ms.
    return float(int64_t(131072000) / int64_t(numChannels)) / 44100.0f;
}

#include "engine/video/video_player.h"

#include "engine/sound/sound_channel.h"

Video mainVIDEO;

namespace {
// The block every player fills with sound and hands to its channel.
int16_t audioBuffer[Video::kAudioBlockBytes / 2];
}  // namespace

Video::Video() { Stop(); }

OSErr Video::Load(const char* path) {
    Stop();
    return VideoStream::Load(path);
}

double Video::FilmTime() const { return BufferedSoundChannel::GetTime() - startTime; }

void Video::Play() {
    if (playing) return;
    playing = 1;
    silent = !audioChannel || !audioChannel->Init();
    startTime = HasAudio() && !silent ? 0 : BufferedSoundChannel::GetTime();
}

void Video::Stop() {
    Reset(1);
    if (audioChannel) audioChannel->Stop();
    playing = audioStarted = 0;
    audioResult = kAudioNeedsData;
    videoResult = kVideoNeedsData;
    audioStart = audioEnd = frameStart = frameEnd = 0;
    audioBytes = 0;
}

void Video::FeedSound() {
    audioBytes = audioChannel->IsReady();
    if (audioResult < 0 && audioBytes != 0)
        audioResult = GetAudio(audioBuffer, &audioBytes, &audioStart, &audioEnd, FilmTime());
    if (audioResult >= 0) {
        // Film time 0 is the moment the first block is queued.
        if (startTime == 0) startTime = BufferedSoundChannel::GetTime();
        audioStarted = 1;
        audioChannel->Play(audioBuffer, audioBytes, 0);
        audioResult = kAudioNeedsData;
    } else if (audioResult == kAudioEnded && audioChannel->Playing()) {
        // What is queued plays out.
        audioChannel->Play(audioBuffer, 0, 0);
    }
}

void Video::DropSound() {
    if (audioResult < 0 && FilmTime() >= audioEnd) {
        audioBytes = kAudioBlockBytes;
        audioResult = GetAudio(audioBuffer, &audioBytes, &audioStart, &audioEnd, FilmTime());
    }
    if (audioResult >= 0) {
        audioStarted = 1;
        audioResult = kAudioNeedsData;
    }
}

int32_t Video::Idle() {
    if (!playing) return Loaded() ? kFilmNotPlaying : kFilmNotLoaded;
    if (loop && Done()) {
        Stop();
        Play();
    }
    if (silent)
        DropSound();
    else
        FeedSound();
    if (videoBuffer) {
        const double t = FilmTime();
        // A film with sound shows nothing before its first block is queued.
        if (videoResult < 0 && (audioStarted || !HasAudio())) {
            while (t - frameEnd > 0) {
                videoResult = GetVideo(*videoBuffer, &videoRect, &frameStart, &frameEnd, t);
                if (videoResult != kVideoNeedsData && videoResult != kLateFrameSkipped) break;
            }
        }
        if (videoResult >= 0) {
            const int32_t frame = videoResult;
            // A frame converted ahead of its start is given again next time.
            if (FilmTime() >= frameStart) videoResult = kVideoNeedsData;
            return frame;
        }
    }
    return videoResult;
}

// The film player: plays a film loaded into its stream at the film's own
// pace. Each Idle feeds the sound block by block to a streaming channel and
// converts a picture into the image buffer when its time comes; the clock
// is the channel's, and film time 0 is the moment the first sound block is
// queued (a film without sound starts at Play).
//
// Without a working channel (no sound device) the film plays silently, paced
// by the clock like a film without sound: its sound is decoded and dropped
// as the film time passes, so the film still ends.
#pragma once

#include <cstdint>

#include "engine/video/video_stream.h"

class BufferedSoundChannel;

class Video : public VideoStream {
public:
    static constexpr uint32_t kAudioBlockBytes = 65536;

    Video();

    void SetAudioChannel(BufferedSoundChannel* channel) { audioChannel = channel; }
    void SetVideoBuffer(ImageBuffer* buffer) { videoBuffer = buffer; }
    void SetVideoRect(const Rect* rect) { videoRect = *rect; }

    // Stops, then loads the film (VideoStream::Load's result).
    OSErr Load(const char* path);
    // Starts playing; nothing while playing already.
    void Play();
    // Back to the film's start, the channel stopped.
    void Stop();
    // One pass of playback: the number of a frame newly in the buffer, or a
    // status: kFilmNotPlaying or kFilmNotLoaded before Play, else
    // kVideoNeedsData (no new frame), kLateFrameSkipped or kVideoEnded.
    int32_t Idle();

    uint8_t loop = 0;  // start over when the film is done

private:
    double FilmTime() const;
    void FeedSound();
    void DropSound();

    BufferedSoundChannel* audioChannel = nullptr;
    ImageBuffer* videoBuffer = nullptr;
    Rect videoRect{0, 0, 32767, 32767};
    uint8_t playing = 0;
    uint8_t silent = 0;  // playing without a working channel
    double startTime = 0;
    uint8_t audioStarted = 0;
    int32_t audioResult = kAudioNeedsData;
    int32_t videoResult = kVideoNeedsData;
    double audioStart = 0, audioEnd = 0;
    double frameStart = 0, frameEnd = 0;
    uint32_t audioBytes = 0;
};

// The program's one player.
extern Video mainVIDEO;

// A streaming channel: one OpenAL source fed through a queue of four 64 KB
// buffers of 16-bit stereo 44,100 Hz samples, with a volume under a ceiling
// and timed linear fades.
//
// The channel sets itself up on its first operation. While it cannot (no
// device, no source) nothing is heard and queueing answers false or 0, but
// its state, volume and fades are kept all the same, so that the game runs
// the same with and without a device.
#pragma once

#include <cstdint>

class BufferedSoundChannel {
public:
    static constexpr int32_t kQueueLength = 4;
    static constexpr uint32_t kBufferBytes = 65536;
    static constexpr int16_t kFullVolume = 256;

    BufferedSoundChannel() = default;
    ~BufferedSoundChannel() { Dispose(); }
    BufferedSoundChannel(const BufferedSoundChannel&) = delete;
    BufferedSoundChannel& operator=(const BufferedSoundChannel&) = delete;

    // Sets the channel up when it is not yet: true when it is.
    bool Init();
    // Null data resumes; data of 0 bytes marks the channel stopped (what is
    // queued plays out); other data is queued in the first free buffer (at
    // most 65,536 bytes), starting the source when it is not playing. With
    // restart a playing channel drops its queue first.
    bool Play(const void* data, uint32_t bytes, uint8_t restart);
    // Steps the fade (also without a device) and takes back the buffers
    // played: 65,536 when a buffer is free, else 0.
    uint32_t IsReady();
    void Stop();
    void Pause();
    void UnPause();
    // With seconds above 0, fades from the present volume to this one over
    // that time; otherwise sets it at once and ends any fade.
    void SetVolume(int16_t volume, float seconds);
    // One fade step: the level the clock has reached.
    void FX();
    // The ceiling, limited to 0 to 256; the gain is volume x ceiling / 65,536.
    void SetMaxVolume(int16_t ceiling);
    // Seconds on the platform clock.
    static double GetTime();
    void Dispose();

    uint32_t Source() const { return source; }  // 0 until set up
    int16_t GetVolume() const { return volume; }
    int16_t GetMaxVolume() const { return maxVolume; }
    int32_t State() const { return state; }
    bool Playing() const { return state == kPlaying; }
    bool Paused() const { return state == kPaused; }
    bool Stopped() const { return state == kStopped; }
    uint32_t GetNumChannels() const { return numChannels; }
    void SetNumChannels(uint32_t channels) { numChannels = channels; }
    uint32_t GetSampleRate() const { return sampleRate; }
    void SetSampleRate(uint32_t rate) { sampleRate = rate; }
    // The queue index of a buffer name, -1 for none of them.
    int32_t FindBuffer(uint32_t name) const;
    // Milliseconds of sound the four full buffers hold at the channel count.
    float GetDuration() const;

    static constexpr int32_t kStopped = 0, kPlaying = 1, kPaused = 2;

private:
    bool FadeRunning() const { return fadeEndTime - fadeStartTime > 0; }

    uint32_t source = 0;
    bool settingUp = false;
    uint32_t queueBuffers[kQueueLength] = {};
    uint8_t queued[kQueueLength] = {};
    uint32_t numChannels = 0;
    uint32_t sampleRate = 0;  // 16.16 fixed point
    int32_t state = kStopped;
    int16_t volume = kFullVolume;
    int16_t maxVolume = 0;
    int16_t fadeFromVolume = kFullVolume;
    int16_t fadeToVolume = kFullVolume;
    double fadeStartTime = 0;
    double fadeEndTime = 0;
};

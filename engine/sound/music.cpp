/*
 * Keeps the channel of every playing music supplied with decoded sound. Calls that play, pause or
 * stop a music change its channel's state and then run ProcessMusic, where FillChannel moves
 * chunks from the stream into the channel's free buffers. The musics share musicLIST, one decoding
 * buffer, and the tick and running flag that limit the refills.
 */
#include "engine/sound/music.h"

#include "engine/app/audio_prefs.h"
#include "platform/file_forks.h"
#include "platform/clock.h"

LinkedItemListTemplate<Music*>* musicLIST = nullptr;

namespace {
constexpr uint32_t kMusicRate = uint32_t(44100) << 16;
constexpr int32_t kMusicChannels = 2;

template <class Proc>
void ForEachMusic(Proc proc) {
    if (!musicLIST) return;
    for (auto* link = musicLIST->First(); link; link = musicLIST->Next(link)) proc(link->item);
}

// Queues chunks until the channel has no free buffer, is not playing, or the
// stream gives nothing more (which marks the channel stopped).
void FillChannel(Music* music) {
    // One buffer serves every music, as alBufferData copies each chunk before Play returns and
    // ProcessMusic does not nest.
    static uint8_t decoded[BufferedSoundChannel::kBufferBytes];
    for (;;) {
        uint32_t room = music->channel.IsReady();
        if (room == 0 || !music->channel.Playing()) return;
        // The end is tested before reading, so a loop rewinds on the pass after its last chunk.
        // Without loop the read gives 0 bytes, and Play must still get them, since that is what
        // marks the channel stopped.
        if (music->sound.Done() && music->loop) music->sound.Reset();
        room = uint32_t(music->sound.GetNextBuffer(decoded, int32_t(room)));
        music->channel.Play(decoded, room, 0);
        if (room == 0) return;
    }
}
}  // namespace

Music::Music() { AddToMusicList(this); }

Music::~Music() { RemoveFromMusicList(this); }

bool AddToMusicList(Music* music) {
    if (!musicLIST) musicLIST = new LinkedItemListTemplate<Music*>;
    return musicLIST->AddItem(music);
}

void RemoveFromMusicList(Music* music) {
    if (musicLIST) musicLIST->RemoveItem(music);
}

int16_t LoadMusicFile(Music* music, const char* path) {
    music->channel.Init();
    // The channel stops before Load closes the old stream, so the refill inside StopMusic passes
    // this music over.
    StopMusic(music);
    if (!music->sound.Load(path)) return -1;
    // The channel plays every chunk as stereo at 44,100 Hz.
    if (music->sound.Channels() != kMusicChannels || music->sound.Rate() != kMusicRate) {
        PlatformReportUnusableFile(path, "its sound is not the stereo at 44,100 Hz the music plays");
        music->sound.Dispose();
        return -1;
    }
    music->name = path;
    music->active = 0;
    music->MaxVolume();
    return 0;
}

void PlayMusic(Music* music, uint8_t restart) {
    // Marked even with music switched off, so that UnPauseMusic can start it once music is on.
    if (music->loop) music->active = 1;
    if (!audioPREFS.musicOn) return;
    // A channel's ceiling begins at 0, which would leave the music silent.
    music->channel.SetMaxVolume(audioPREFS.musicVol);
    // Null data only sets the channel playing; its chunks come from ProcessMusic, or from a later
    // call when this tick's refill is already spent.
    music->channel.Play(nullptr, 0, restart);
    ProcessMusic();
}

void PauseMusic(Music* music) {
    music->channel.Pause();
    ProcessMusic();
}

void UnPauseMusic(Music* music) {
    if (!audioPREFS.musicOn) return;
    if (music->channel.Paused())
        music->channel.UnPause();
    else if (music->active)
        PlayMusic(music, 1);
    ProcessMusic();
}

void StopMusic(Music* music) {
    music->channel.Stop();
    ProcessMusic();
}

void SetMusicVolume(Music* music, int16_t volume) {
    music->channel.SetVolume(volume, 0);
    ProcessMusic();
}

void DisposeMusic(Music* music) {
    music->channel.Stop();
    music->active = 0;
    music->sound.Dispose();
    music->name.clear();
}

void UpdateMusicVolume() {
    ForEachMusic([](Music* music) { music->channel.SetMaxVolume(audioPREFS.musicVol); });
    ProcessMusic();
}

void ProcessMusic() {
    static uint32_t lastTick = 0;
    // A wait inside a refill (a channel's set-up) runs the timers, whose
    // refill must not start over inside this one.
    static bool running = false;
    const uint32_t tick = PlatformTickCount();
    if (tick == lastTick || running) return;
    lastTick = tick;
    running = true;
    ForEachMusic(FillChannel);
    running = false;
}

void DisposeMusicChannels() {
    ForEachMusic([](Music* music) { music->channel.Dispose(); });
}

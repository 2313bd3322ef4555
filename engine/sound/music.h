// Music: an Ogg Vorbis file streamed through its own channel, with a loop
// flag. Every Music is listed in musicLIST from construction to destruction,
// and ProcessMusic keeps every playing one fed; the game's main timer calls
// it every 30 ms, and every music call below calls it again.
//
// Music streams are 16-bit stereo at 44,100 Hz; a file of another form is
// refused when it is loaded.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/linked_list.h"
#include "engine/sound/compressed_sound.h"
#include "engine/sound/sound_channel.h"

class Music {
public:
    Music();
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    void MinVolume() { channel.SetVolume(0, 0); }
    void MaxVolume() { channel.SetVolume(BufferedSoundChannel::kFullVolume, 0); }
    void FadeIn(float seconds) { channel.SetVolume(BufferedSoundChannel::kFullVolume, seconds); }
    void FadeOut(float seconds) { channel.SetVolume(0, seconds); }
    int16_t Volume() const { return channel.GetVolume(); }
    void SetVolume(int16_t volume) { channel.SetVolume(volume, 0); }
    bool Playing() const { return channel.Playing(); }
    bool IsActive() const { return active != 0; }

    CompressedSound sound;
    BufferedSoundChannel channel;
    uint8_t loop = 0;    // the stream winds back to its start whenever it ends
    std::string name;    // the path of the loaded file
    uint8_t active = 0;  // a looping music asked to play, to be restarted by UnPauseMusic
};

// Every constructed Music, in construction order; made by the first Music.
extern LinkedItemListTemplate<Music*>* musicLIST;
bool AddToMusicList(Music* music);
void RemoveFromMusicList(Music* music);

// Stops the music and opens the file as its stream: 0, with the path as its
// name, not active and at full volume; -1 when the file is missing, is not
// Ogg Vorbis or is not stereo at 44,100 Hz (the previous stream is closed
// all the same and the name stays).
int16_t LoadMusicFile(Music* music, const char* path);
// Marks a looping music active; with music switched on, sets the ceiling to
// the music volume and plays (with restart a playing music drops what is
// queued and goes on from where its decoder is).
void PlayMusic(Music* music, uint8_t restart);
void PauseMusic(Music* music);
// With music switched on: resumes a paused music, or restarts an active one.
void UnPauseMusic(Music* music);
void StopMusic(Music* music);
void SetMusicVolume(Music* music, int16_t volume);
// Stops the music and closes its stream; its name is emptied.
void DisposeMusic(Music* music);
// Every music's ceiling to the music volume preference.
void UpdateMusicVolume();
// Fills every free buffer of every playing music, at most once a tick.
void ProcessMusic();
// Releases every music's channel (the audio output closing under it).
void DisposeMusicChannels();

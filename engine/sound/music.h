// The music streams: a Music opens an Ogg Vorbis file as a stream and keeps
// its name, volume and pause state. Music is not heard yet: no stream is
// decoded or played, so the calls below only keep the state the game sets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct OggVorbis_File;

class Music {
public:
    Music() = default;
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Fades the stream out over the given time; a silent stream has nothing
    // to fade, so it ends stopped at volume 0 at once.
    void FadeOut(float seconds);

    bool IsOpen() const { return stream != nullptr; }

    std::string name;    // the file's path, or the name the game gave it
    int16_t volume = 0;  // 0 to 255
    uint8_t paused = 0;
    uint8_t ended = 0;  // the stream has played to its end

private:
    friend int16_t LoadMusicFile(Music* music, const char* path);
    friend void StopMusic(Music* music);
    friend void DisposeMusic(Music* music);

    struct StreamCloser {
        void operator()(OggVorbis_File* stream) const;
    };
    std::unique_ptr<OggVorbis_File, StreamCloser> stream;
};

// Stops the music and opens the Ogg Vorbis file as its stream; on success
// the path becomes its name, its ended flag is cleared and its volume set
// to 255. 0, or -1 when the file cannot be opened as Ogg Vorbis (the music
// then has no stream).
int16_t LoadMusicFile(Music* music, const char* path);
// The volume, limited to 0 to 255.
void SetMusicVolume(Music* music, int16_t volume);
void PauseMusic(Music* music);
void UnPauseMusic(Music* music);
// Stops the stream and winds it back to its start.
void StopMusic(Music* music);
// Stops the stream and closes its file; the name stays.
void DisposeMusic(Music* music);
// Keeps every playing stream fed; nothing to do while music is silent.
void ProcessMusic();

#include "engine/sound/music.h"

#include <vorbis/vorbisfile.h>

void Music::StreamCloser::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

void Music::FadeOut(float) {
    StopMusic(this);
    volume = 0;
}

int16_t LoadMusicFile(Music* music, const char* path) {
    StopMusic(music);
    music->stream.reset();
    auto* file = new OggVorbis_File;
    if (ov_fopen(path, file) != 0) {
        delete file;
        return -1;
    }
    music->stream.reset(file);
    music->name = path;
    music->ended = 0;
    music->volume = 255;
    return 0;
}

void SetMusicVolume(Music* music, int16_t volume) {
    music->volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
}

void PauseMusic(Music* music) { music->paused = 1; }

void UnPauseMusic(Music* music) { music->paused = 0; }

void StopMusic(Music* music) {
    music->paused = 0;
    if (music->stream) ov_raw_seek(music->stream.get(), 0);
}

void DisposeMusic(Music* music) {
    StopMusic(music);
    music->stream.reset();
}

void ProcessMusic() {}

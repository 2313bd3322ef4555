#include "engine/sound/music.h"

#include <gtest/gtest.h>

namespace {

// Any Ogg Vorbis file opens as a music stream; the sample sounds are some.
const char* const kVorbisFile = DTV_SAMPLE_DATA_DIR "/RU3 Audio.ru3data/Sounds/Floors/Crawl.ogg";

TEST(Music, OpensItsStreamAndKeepsItsStateSilently) {
    Music music;
    music.ended = 1;
    SetMusicVolume(&music, 300);
    EXPECT_EQ(music.volume, 255);
    SetMusicVolume(&music, -5);
    EXPECT_EQ(music.volume, 0);

    ASSERT_EQ(LoadMusicFile(&music, kVorbisFile), 0);
    EXPECT_TRUE(music.IsOpen());
    EXPECT_EQ(music.name, kVorbisFile);
    EXPECT_EQ(music.ended, 0);
    EXPECT_EQ(music.volume, 255);

    PauseMusic(&music);
    EXPECT_EQ(music.paused, 1);
    UnPauseMusic(&music);
    EXPECT_EQ(music.paused, 0);
    PauseMusic(&music);
    StopMusic(&music);
    EXPECT_EQ(music.paused, 0) << "a stopped stream is not paused";
    EXPECT_TRUE(music.IsOpen());
    ProcessMusic();

    music.FadeOut(0.5f);
    EXPECT_EQ(music.volume, 0);
    DisposeMusic(&music);
    EXPECT_FALSE(music.IsOpen());
    EXPECT_EQ(music.name, kVorbisFile) << "the name stays";
    DisposeMusic(&music);
}

TEST(Music, FileThatIsNotVorbisLeavesNoStream) {
    Music music;
    ASSERT_EQ(LoadMusicFile(&music, kVorbisFile), 0);
    music.volume = 10;
    for (const char* path : {"/nonexistent/Theme.ogg", DTV_SAMPLE_DATA_DIR "/RU3 Audio.ru3data"}) {
        EXPECT_EQ(LoadMusicFile(&music, path), -1) << path;
        EXPECT_FALSE(music.IsOpen()) << path;
        EXPECT_EQ(music.name, kVorbisFile) << path;
        EXPECT_EQ(music.volume, 10) << path;
    }
}

}  // namespace

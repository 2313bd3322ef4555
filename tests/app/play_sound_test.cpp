#include "engine/app/play_sound.h"

#include <gtest/gtest.h>

#include "engine/app/audio_prefs.h"

namespace {

TEST(GetNotePitch, SemitonesAndOctavesAroundNoteSixty) {
    struct Case {
        uint8_t note;
        float pitch;
    } cases[] = {{60, 1.0f},      {72, 2.0f},      {48, 0.5f},      {84, 4.0f},
                 {67, 1.498307f}, {55, 0.749154f}, {59, 0.943874f}, {0, 0.03125f}};
    for (const Case& c : cases) EXPECT_NEAR(GetNotePitch(c.note), c.pitch, 1e-5) << int(c.note);
    EXPECT_FLOAT_EQ(GetNotePitch(255), 1.189207f * 65536.0f) << "16 octaves and 3 semitones up";
}

TEST(PlaySound, RefusesNoSoundNoSourceAndSoundOff) {
    int dummy = 0;
    auto* sound = reinterpret_cast<ALSound*>(&dummy);
    Rect r{1, 2, 3, 4};
    audioPREFS.soundOn = 1;
    EXPECT_EQ(PlaySound(sound, 5, &r, 0.25f, 1.5f, 1), 0);
    EXPECT_EQ(LastSoundRequest().source, 5u);
    EXPECT_EQ(LastSoundRequest().rect, r);

    PlaySound(nullptr, 6, &r, 1, 1, 0);
    PlaySound(sound, 0, &r, 1, 1, 0);
    audioPREFS.soundOn = 0;
    PlaySound(sound, 7, &r, 1, 1, 0);
    EXPECT_EQ(LastSoundRequest().source, 5u);
    EXPECT_FLOAT_EQ(LastSoundRequest().volume, 0.25f);
    audioPREFS.soundOn = 1;
}

}  // namespace

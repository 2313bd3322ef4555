/*
 * Checks how a note number becomes a pitch factor and what the installed player callback receives
 * from PlaySound.
 */
#include "engine/app/play_sound.h"

#include <gtest/gtest.h>

namespace {

TEST(GetNotePitch, TakesTheTunedSemitonesAndHalvesOrDoublesEachOctave) {
    struct Case {
        uint8_t note;
        // Note 60 has pitch 1. Note 255 is 195 semitones higher, 16 octaves and 3 semitones, so
        // 65536 * 1.18921; note 0 is five octaves lower, so 1/32.
        float pitch;
    } cases[] = {{60, 1.0f},        {72, 2.0f},          {48, 0.5f},      {67, 1.49831f},
                 {59, 0.943875f},   {71, 1.88775f},      {0, 0.03125f},   {255, 1.18921f * 65536.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GetNotePitch(c.note), c.pitch) << int(c.note);
}

TEST(PlaySound, HandsTheRectangleCentreToThePlayerAndIgnoresANullSound) {
    // Static, so that the captureless lambda below can write to it.
    static Point played;
    static int calls;
    calls = 0;
    SetSoundPlayer([](ALSound*, uint32_t, Point* point, float, float, uint8_t) {
        played = *point;
        calls++;
    });
    int dummy = 0;
    auto* sound = reinterpret_cast<ALSound*>(&dummy);
    Rect r{100, 100, 200, 301};
    EXPECT_EQ(PlaySound(sound, 5, &r, 1, 1, 0), 0);
    EXPECT_EQ(played, (Point{150, 200}));
    // The extent is halved, not the sum of the edges: 7 / 2 gives 3 and -7 + 3 = -4, while -7 / 2
    // would give -3.
    Rect negative{-7, -7, 0, 0};
    PlaySound(sound, 5, &negative, 1, 1, 0);
    EXPECT_EQ(played, (Point{-4, -4})) << "halves truncate toward zero";
    PlaySound(nullptr, 5, &r, 1, 1, 0);
    EXPECT_EQ(calls, 2);
    SetSoundPlayer(nullptr);
    PlaySound(sound, 5, &r, 1, 1, 0);
    EXPECT_EQ(calls, 2) << "no player: silent";
}

}  // namespace

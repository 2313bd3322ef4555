// The title sequence, the last part of the intro: a night scene with the
// vulture on its branch, stars and crickets, the eight story captions over
// the "Title" music, and the game's title stamped in under a white flash
// about 48 seconds in. It owns the frame loop (a loop every 2 ticks) until
// it ends by itself 650 loops after the title appears, or fades out at the
// first click or key. Its timing is read from the music channel's clock, so
// it runs the same with music off (the music then plays at volume 0) and
// without a sound device.
#pragma once

#include <cstdint>

// The random seed the scene runs on, left set afterwards: the vulture and
// the crickets repeat from run to run.
constexpr uint32_t kTitleSeed = 2989525065u;
// Loops from the title's appearance to the start of the fade out.
constexpr int16_t kTitleEndLoops = 650;

// Where the sequence is: the loop under way (counted from 0), its time in
// quarter seconds of the music, the title shown, the loop's end asked, and
// the loops left before the fade out (counting down from 650 once the title
// is shown; it stops at 1).
struct TitleSequence {
    uint32_t loop = 0;
    int16_t quarterSeconds = 0;
    uint8_t titleOn = 0;
    uint8_t titleDone = 0;
    int16_t endCountdown = 0;
};
extern TitleSequence titleSEQUENCE;

void TitleScreen();

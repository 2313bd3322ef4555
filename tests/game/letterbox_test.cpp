// The letterbox drawn over a frame of the sample castle: the bands at full
// opacity, the view between them untouched, and the white flash's length.
#include "game/screens/letterbox.h"

#include "engine/pixels/main_window.h"
#include "game/bosses/boss_effects.h"
#include "game/screens/story_text.h"
#include "platform/toolkit/pixel_access.h"
#include "support/game_screen_fixture.h"

namespace {

TEST_F(GameScreenTest, LetterboxBandsBlackenTopAndBottomAndTheFlashLastsThirtyTwoFrames) {
    OpenGame("Ante Room ll");
    Frames(1);
    const auto pixel = [](int h, int v) { return ReadPixel(*buildPMAP, h, v); };
    const uint32_t middle = pixel(320, 240);
    letterboxOn = 1;
    letterboxAlpha = 32;
    DrawLetterbox();
    for (int v : {0, 47, 432, 479}) EXPECT_EQ(pixel(320, v), 0u) << "row " << v;
    EXPECT_EQ(pixel(320, 240), middle);
    letterboxOn = 0;

    whiteFade = 32;
    int frames = 0;
    while (whiteFade > 0 && frames < 100) DrawLetterbox(), frames++;
    EXPECT_EQ(frames, 32);
    CloseGame();
}

}  // namespace

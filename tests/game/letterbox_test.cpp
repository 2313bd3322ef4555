// The letterbox drawn over a frame of the sample castle: the bands at full
// opacity, the view between them untouched, and the white flash, which
// fades a game step at a time and not a drawn frame.
#include "game/screens/letterbox.h"

#include <cstring>

#include "engine/pixels/main_window.h"
#include "engine/text/strings.h"
#include "game/bosses/boss_effects.h"
#include "game/screens/story_text.h"
#include "platform/toolkit/pixel_access.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"
#include "support/game_harness.h"
#include "support/game_screen_fixture.h"
#include "support/kept_play_state.h"

namespace {

TEST_F(GameScreenTest, LetterboxBandsBlackenTopAndBottomAndTheFlashLastsThirtyTwoSteps) {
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
    for (int frame = 0; frame < 3; frame++) DrawLetterbox();
    EXPECT_EQ(whiteFade, 32) << "drawing leaves it";
    EXPECT_NE(pixel(320, 240), middle) << "the view whitened";
    int steps = 0;
    while (whiteFade > 0 && steps < 100) FadeDefeatFlash(), steps++;
    EXPECT_EQ(steps, 32);
    CloseGame();
}

// A story scene on the sample room, pinned by the harness: the bands fade
// in over 100 steps while the clock runs (its field redrawn under them), a
// counter of the bar changes halfway, then the bands fade out. The pictures
// of every step, hashed together, are those recorded when the bar was
// composed anew under the bands at every step. The harness's program stays
// up; the suites after this one get back what the harness set.
class Letterbox : public testing::Test {
protected:
    static void TearDownTestSuite() { GameHarness::Leave(); }
};

TEST_F(Letterbox, AStorySceneShowsTheRecordedPictures) {
    if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    // The harness pins a fresh hero, and the bar shows him: the suites after
    // this one go on with the hero and bar found.
    KeptPlayState keptPlay;
    GameHarness game;
    ScenarioSettings beforeNoon;
    beforeNoon.time = {11, 58, 0};
    game.OpenLevel("Ante Room ll", beforeNoon);
    // A story of its own, no bands or lines left by an earlier one, and no
    // knight beaten (the bar is drawn): one line, typed into the bottom band
    // over the bar as the steps go.
    bknightDEFEAT = 0;
    letterboxOn = 0;
    whiteFade = 0;
    storyTEXT.Init(2);
    const char* line = "The bar shows what it showed.";
    CToPStr(line, storyTEXT[0].text);
    storyTextSIZE = int16_t(std::strlen(line));
    storyTEXT[0].text[0] = 0;
    storyTextNUM = 0;
    storyTextDELAY = 0;
    textLineNum = 1;
    StoryMode(1);
    uint64_t scene = 0;
    for (int step = 0; step < 130; step++) {
        if (step == 50) {
            heroFILE.heroInfo.rocks = int8_t(heroFILE.heroInfo.rocks + 3);
            DisplayRocks();
        }
        if (step == 100) StoryMode(0);
        game.Step(0);
        scene = scene * 1099511628211ull ^ GameHarness::PixelHash();
    }
    EXPECT_EQ(letterboxOn, 0);
    storyTEXT.Init(0);
    textLineNum = 0;
    EXPECT_EQ(scene, 0x528620022f6be88dull) << std::hex << scene;
}

}  // namespace

// The title sequence on the virtual clock, watched at every frame it shows
// (the platform's presented-frame hook): the captions leave at their times
// in the music, the title appears at q 192 and the fade out starts 650
// loops later; with music switched off it runs the same, silently, and the
// setting is off again afterwards. A second run, clicked at loop 20 while it
// still fades in, fades out from the brightness it reached, and its vulture
// and stars move exactly as in the first. The revealed title is left beside
// the tests as a picture ("title_revealed.png"). The window follows the
// focus as the title plays: into its window while the player is away, back
// to full screen when the player comes back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/random.h"
#include "engine/gl/gl_fader.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/screens/title_screen.h"
#include "game/screens/title_story.h"
#include "game/screens/title_vulture.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "support/build_folder.h"
#include "support/game_harness.h"
#include "support/game_screen_fixture.h"
#include "support/headless_game.h"

namespace {

// What one frame of the title showed.
struct TitleFrame {
    uint32_t loop;
    int16_t q;
    int8_t caption;
    uint8_t fadeDir;
    uint8_t titleOn;
    int16_t brightness;
    // The creatures, which the generator moves.
    Rect head;
    int8_t headFrame, branchFrame, starFrames[5];
    int8_t shuffle;

    bool SameCreatures(const TitleFrame& o) const {
        for (int i = 0; i < 5; i++)
            if (starFrames[i] != o.starFrames[i]) return false;
        return head == o.head && headFrame == o.headFrame && branchFrame == o.branchFrame && shuffle == o.shuffle;
    }
};

TitleFrame Snapshot() {
    const TitleSprites& s = titleSPRITES;
    TitleFrame f{titleSEQUENCE.loop,  titleSEQUENCE.quarterSeconds,
                 titleCAPTION.curText, titleCAPTION.fadeDir,
                 titleSEQUENCE.titleOn, Brightness_GL(),
                 s.head.rect,          s.head.frame,
                 s.feet.frame,         {},
                 s.shuffle};
    for (int i = 0; i < 5; i++) f.starFrames[i] = s.star[i].frame;
    return f;
}

// The frames of the title's loops (the black frames before and after them
// left out); `onLoop` runs at each.
std::vector<TitleFrame> RunTitle(const std::function<void(const TitleFrame&)>& onLoop) {
    std::vector<TitleFrame> frames;
    WatchShownFrames([&](uint32_t) {
        const TitleFrame f = Snapshot();
        frames.push_back(f);
        if (onLoop) onLoop(f);
    });
    TitleScreen();
    WatchShownFrames({});
    EXPECT_GE(frames.size(), 3u);
    if (frames.size() < 3) return {};
    return std::vector<TitleFrame>(frames.begin() + 1, frames.end() - 1);
}

// The title draws its pictures into the hero's sheet: the main screen, which
// follows it in the program, loads the sheet again for the tests after.
class TitleScreenTest : public GameScreenTest {
protected:
    void TearDown() override {
        LoadMainScreenSheets();
        GameScreenTest::TearDown();
    }
};

TEST_F(TitleScreenTest, CaptionsTitleAndEndKeepTheMusicsTimesAndAClickFadesOutFromWhereItWas) {
    const uint8_t musicWas = audioPREFS.musicOn;
    audioPREFS.musicOn = 0;
    // The revealed title, once its flash has cleared, left beside the tests
    // as "title_revealed.png".
    bool exported = false;
    const std::vector<TitleFrame> run = RunTitle([&](const TitleFrame&) {
        if (titleSEQUENCE.endCountdown == kTitleEndLoops - 100)
            exported = GameHarness::ExportPNG(BuildFolder() + "/title_revealed.png");
    });
    EXPECT_TRUE(exported);
    ASSERT_FALSE(run.empty());
    for (size_t i = 0; i < run.size(); i++) ASSERT_EQ(run[i].loop, i) << "one frame a loop";
    EXPECT_EQ(audioPREFS.musicOn, 0) << "music off again afterwards";

    for (size_t i = 1; i < run.size(); i++)
        ASSERT_GE(run[i].q, run[i - 1].q) << "the sample music ends long before: its clock still runs on, loop " << i;
    // Each caption starts to leave on the first loop past its hold.
    const int16_t holds[8] = {22, 50, 76, 103, 131, 160, 188, 218};
    for (int8_t caption = 0; caption < 8; caption++) {
        size_t i = 1;
        while (i < run.size() && !(run[i].caption == caption && run[i].fadeDir == 255)) i++;
        ASSERT_LT(i, run.size()) << "caption " << int(caption) << " never left";
        EXPECT_EQ(run[i].q, holds[caption] + 1) << "caption " << int(caption);
        EXPECT_EQ(run[i - 1].q, holds[caption]) << "caption " << int(caption);
    }
    EXPECT_EQ(run.back().caption, 8) << "all eight told";

    size_t reveal = 0;
    while (reveal < run.size() && !run[reveal].titleOn) reveal++;
    ASSERT_LT(reveal, run.size());
    EXPECT_EQ(run[reveal].q, 192);
    EXPECT_LT(run[reveal].brightness, 16) << "under the white flash";
    size_t fadeOut = reveal + 1;
    while (fadeOut < run.size() && run[fadeOut].brightness >= run[fadeOut - 1].brightness) fadeOut++;
    ASSERT_LT(fadeOut, run.size());
    EXPECT_EQ(fadeOut - reveal, size_t(kTitleEndLoops)) << "the end 650 loops after the title";
    EXPECT_EQ(run.size() - fadeOut, 85u) << "down by 3 a loop from 255";
    EXPECT_EQ(run.back().brightness, 0);

    // Again, clicked at loop 20 while fading in.
    const std::vector<TitleFrame> clicked = RunTitle([](const TitleFrame& f) {
        if (f.loop == 20) {
            PlatformInjectMouseButton(true);
            PlatformInjectMouseButton(false);
        }
    });
    ASSERT_GT(clicked.size(), 22u);
    EXPECT_EQ(clicked[20].brightness, 168) << "8 a loop";
    for (size_t i = 21; i < clicked.size(); i++)
        EXPECT_EQ(clicked[i].brightness, 168 - 3 * int(i - 20)) << "loop " << i;
    EXPECT_EQ(clicked.back().brightness, 0);
    EXPECT_EQ(clicked.size(), 21u + 56u);
    for (size_t i = 0; i < clicked.size(); i++)
        EXPECT_TRUE(clicked[i].SameCreatures(run[i])) << "the vulture and stars repeat, loop " << i;
    audioPREFS.musicOn = musicWas;
}

TEST_F(TitleScreenTest, TheWindowFollowsTheFocusAsTheTitlePlays) {
    FullScreenMode(kFullScreenMode);
    std::map<uint32_t, uint8_t> fullScreen;  // each loop's frame shown full screen
    RunTitle([&](const TitleFrame& f) {
        fullScreen[f.loop] = IsFullScreen();
        if (f.loop == 5) PlatformInjectFocus(false);
        if (f.loop == 10) PlatformInjectFocus(true);
        if (f.loop == 15) {
            PlatformInjectMouseButton(true);
            PlatformInjectMouseButton(false);
        }
    });
    FullScreenMode(kWindowedMode);
    EXPECT_EQ(fullScreen[5], 1);
    EXPECT_EQ(fullScreen[6], 0) << "the title stays full screen behind the window that took the focus";
    EXPECT_EQ(fullScreen[11], 1) << "the title stays in its window with the focus back";
}

}  // namespace

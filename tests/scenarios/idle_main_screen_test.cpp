// The program left alone on its main screen plays the attract replay,
// "Default Replay", comes back, and does so again for as long as no one
// touches it. Here it goes round twice, the idle countdown shortened to a
// second: every frame runs through the program's own frame loop and is
// shown in the window through OpenGL as the program shows it, the main
// screen's interface from its kept layers. It ends on the main screen with
// the roster "Heroes of Merit" and its heroes in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/mouse_input.h"
#include "engine/app/replay.h"
#include "engine/display/gl_presentation.h"
#include "engine/math/rect_f.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_screen.h"
#include "platform/gl_context.h"
#include "scenarios/main_screen_scenario.h"
#include "support/main_screen_run.h"
#include "support/screen_driver.h"
#include "support/window_picture.h"
#include "support/words_shown.h"

namespace {

// The roster's lettering: its title and its heroes' names, black on the
// parchment.
constexpr ShownColour kLettering{0, 0, 0};

// The window's pixels within the rectangle of the game's picture, row by
// row (the window shows the picture pixel for pixel).
std::vector<uint8_t> ShownWithin(const ShownFrame& frame, const Rect& r) {
    std::vector<uint8_t> pixels;
    for (int v = r.top; v < r.bottom; v++) {
        const auto row = frame.rgb.begin() + (long(v) * frame.width + r.left) * 3;
        pixels.insert(pixels.end(), row, row + long(r.right - r.left) * 3);
    }
    return pixels;
}

// The roster's parchment where it is opaque, in whole pixels: what shows
// there is the roster alone, whatever moves in the scene around it.
Rect RosterParchment() {
    const RectF cover = scrollIMAGE.image.OpaqueCover(ToRectF(heroLIST.rect));
    return Rect{int16_t(std::ceil(cover.top)), int16_t(std::ceil(cover.left)), int16_t(std::floor(cover.bottom)),
                int16_t(std::floor(cover.right))};
}

// The roster's title, above its first line.
Rect RosterTitle() { return Rect{heroLIST.rect.top, heroLIST.rect.left, heroLIST.lines[0].top, heroLIST.rect.right}; }

// The idle countdown shortened to a second; the pointer rests over the
// castle, away from the roster.
class IdleMainScreen : public MainScreenScenario {
protected:
    void SetUp() override {
        MainScreenScenario::SetUp();
        if (!SetUpDone()) return;
        setReplayTime = kIdleSeconds;
        SetGameMouse(Point{200, 100});
    }
    void TearDown() override {
        setReplayTime = keptIdleSeconds;
        MainScreenScenario::TearDown();
    }

    static constexpr int32_t kIdleSeconds = 1;
    const int32_t keptIdleSeconds = setReplayTime;
};

// Each round the countdown runs out, the replay's game opens in "Ante Room
// ll", plays the recorded walk to its end and hands the main screen back;
// the roster, hidden while the game plays, shows again as it showed before
// the first round, and the frame the loop showed from the main screen's kept
// layers is the frame they draw anew.
TEST_F(IdleMainScreen, PlaysTheAttractReplayTwiceAndEndsWithTheRosterShown) {
    constexpr size_t kRounds = 2;
    // Main screen frames after the second return before the window is read.
    constexpr int kFramesBack = 5;
    // Game frames that end a replay that does not end by itself (it plays
    // some 300), and main screen frames that end a run whose countdown
    // never opens it (the rounds take some 40).
    constexpr int kGameFrameLimit = 2000, kMainFrameLimit = 300;
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;

    struct Round {
        int gameFrames = 0;
        bool replayPlaying = false, inAnteRoom = false, rosterHidden = false;
        int16_t heroLeft = 32767, heroRight = -32768;
        int idleFrames = 0;  // main screen frames from the round's start to its game
    };
    std::vector<Round> rounds;
    std::vector<uint8_t> rosterBefore;
    int mainFrame = 0, roundStart = 0, backFrames = -1;
    bool inGame = false, rosterWordsAtEnd = false, endAsDrawnAnew = false;
    std::vector<uint8_t> rosterAtEnd;

    RunMainScreen(
        [&](int frame) {
            mainFrame = frame;
            if (frame == 2) rosterBefore = ShownWithin(PlatformLastShownFrame(), RosterParchment());
            if (inGame) {
                inGame = false;
                roundStart = frame;
                if (rounds.size() == kRounds) backFrames = 0;
            }
            if (backFrames < 0) return true;
            if (backFrames++ < kFramesBack) return true;
            // The frame the program's loop showed last, from its kept layers.
            const ShownFrame kept = PlatformLastShownFrame();
            rosterAtEnd = ShownWithin(kept, RosterParchment());
            rosterWordsAtEnd = MostRunsInARow(kept, RosterTitle(), kLettering) >= 8 &&
                               MostRunsInARow(kept, heroLIST.lines[0], kLettering) >= 3;
            ForgetKeptMainInterface();
            FlushToScreen_Displays(mainWIND);
            endAsDrawnAnew = PlatformLastShownFrame().rgb == kept.rgb;
            return false;
        },
        [&](int) {
            if (!inGame) {
                inGame = true;
                rounds.emplace_back();
                rounds.back().idleFrames = mainFrame - roundStart;
            }
            Round& round = rounds.back();
            if (round.gameFrames++ == 1) {
                round.replayPlaying = mainREPLAY.GetState() == kReplayPlaying;
                round.inAnteRoom = IsLevel("Ante Room ll");
            }
            if (round.gameFrames == 100)
                round.rosterHidden = ShownWithin(PlatformLastShownFrame(), RosterParchment()) != rosterBefore;
            round.heroLeft = std::min(round.heroLeft, HERO.base.rect.left);
            round.heroRight = std::max(round.heroRight, HERO.base.rect.left);
            return round.gameFrames < kGameFrameLimit;
        },
        kMainFrameLimit);

    ASSERT_EQ(rounds.size(), kRounds) << "the attract replay played each round";
    for (size_t n = 0; n < rounds.size(); n++) {
        const Round& round = rounds[n];
        EXPECT_GE(round.idleFrames, GameSecs(kIdleSeconds)) << "round " << n << ": the countdown ran whole";
        EXPECT_TRUE(round.replayPlaying) << "round " << n;
        EXPECT_TRUE(round.inAnteRoom) << "round " << n;
        EXPECT_GT(round.heroRight - round.heroLeft, 200) << "round " << n << ": the hero walks across the room";
        EXPECT_LT(round.gameFrames, kGameFrameLimit) << "round " << n << ": the replay ends by itself";
        EXPECT_TRUE(round.rosterHidden) << "round " << n << ": the game's picture in the roster's place";
    }
    EXPECT_GE(backFrames, kFramesBack) << "the main screen came back after the second round";
    ASSERT_FALSE(rosterBefore.empty()) << "the roster's parchment is opaque";
    EXPECT_TRUE(rosterWordsAtEnd) << "the roster's title and its first hero's name in the window";
    EXPECT_TRUE(rosterAtEnd == rosterBefore) << "the roster as it showed before the first round";
    EXPECT_TRUE(endAsDrawnAnew) << "the frame shown from the kept layers is the frame they draw anew";
}

}  // namespace

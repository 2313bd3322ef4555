// Brightness fades with the music, and pausing and resuming the game.
#include <gtest/gtest.h>

#include "game/core/fades.h"
#include "game/core/pause.h"
#include "game_flow_fixture.h"

namespace {

using Fades = GameFlow;

// TicksOf reads the virtual clock before and after the call, so sixteen ticks over sixteen
// presentations make one tick a pass. MinBright_GL comes first because a fade-in needs a dark
// screen to start from.
TEST_F(Fades, AFadeTakesSixteenPassesOfOneTickAndTheMusicFollowsTheScreen) {
    MinBright_GL();
    musicFade = 1;
    EXPECT_EQ(TicksOf([] { FadeIn_VT(); }), 16u);
    EXPECT_EQ(presentations, 16);
    EXPECT_EQ(Brightness_GL(), 255);
    EXPECT_EQ(mainMUSIC.Volume(), 255);

    // The counter belongs to the fixture and keeps adding up, so without this reset the second
    // fade would read 32.
    presentations = 0;
    EXPECT_EQ(TicksOf([] { FadeOut_VT(true); }), 16u);
    EXPECT_EQ(Brightness_GL(), 0);
    EXPECT_EQ(altMUSIC.Volume(), 0);
    EXPECT_EQ(presentations, 16);
}

TEST_F(Fades, WithoutMusicFadeTheMusicIsLeftAloneAndTheFlagComesBack) {
    // 200 is neither end of a fade, so both a fade to 0 and a jump to 255 would show.
    mainMUSIC.SetVolume(200);
    musicFade = 0;  // cleared by the game step
    FadeOut_VT(true);
    EXPECT_EQ(mainMUSIC.Volume(), 200) << "not faded";
    EXPECT_EQ(musicFade, 1);

    // The first fade left the screen dark, so this one has no work to do, yet it must still raise
    // the flag.
    musicFade = 0;
    presentations = 0;
    FadeOut_VT(true);  // already dark: no pass
    EXPECT_EQ(presentations, 0);
    EXPECT_EQ(musicFade, 1);
}

TEST_F(Fades, FastForwardDoesNotWaitAndARoomSkipDoesNotFade) {
    replayFF = 1;
    EXPECT_EQ(TicksOf([] { FadeOut_VT(false); }), 0u);
    EXPECT_EQ(Brightness_GL(), 0);
    replayFF = 0;
    // The screen is dark from the fade above, so a fade-in that ran would lift the brightness
    // above 0 and set musicFade to 1.
    replaySKIP.skipping = 1;
    musicFade = 0;
    FadeIn_VT();
    EXPECT_EQ(Brightness_GL(), 0);
    EXPECT_EQ(musicFade, 0) << "a skipped fade does nothing at all";
}

using Pause = GameFlow;

TEST_F(Pause, PauseAndResumePlayTheSoundHoldTheEchoAndForgetKeysPressedMeanwhile) {
    soundECHO = 1;
    EXPECT_TRUE(Plays(&pauseSND, [] { PauseGame(); }));
    EXPECT_EQ(gamePAUSE, 1);
    EXPECT_EQ(soundECHO, 0);
    EXPECT_TRUE(mainMUSIC.channel.Paused());

    PlatformInjectMacKey(0x31, true);  // Space, held through the pause
    GetEvent(kEveryEventMask, nullptr);
    ASSERT_TRUE(KeyState(0x31));
    // Space has already passed through GetEvent into the key state, while this key is still
    // queued, so resuming has to clear both places.
    PlatformInjectMacKey(0x7C, true);  // Right Arrow pressed but not yet taken
    EXPECT_TRUE(Plays(&pauseSND, [] { PauseGame(); }));
    EXPECT_EQ(gamePAUSE, 0);
    EXPECT_EQ(soundECHO, 1);
    EXPECT_FALSE(mainMUSIC.channel.Paused());
    // Takes whatever is still queued; without this call a surviving Right Arrow event would go
    // unnoticed.
    GetEvent(kEveryEventMask, nullptr);
    EXPECT_FALSE(KeyState(0x31)) << "the key state is cleared";
    EXPECT_FALSE(KeyState(0x7C)) << "waiting key events are dropped";

    gamePAUSE = 2;
    PauseGame();
    EXPECT_EQ(gamePAUSE, 2) << "any other value changes nothing";
}

TEST_F(Pause, ResumingInARoomWithoutEchoLeavesTheEchoOff) {
    soundECHO = 0;
    // The first call pauses and the second resumes, which must give back the echo value from
    // before the pause and not simply switch it on.
    PauseGame();
    PauseGame();
    EXPECT_EQ(soundECHO, 0);
}

}  // namespace

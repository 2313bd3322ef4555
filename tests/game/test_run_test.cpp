// The level editor's test run: the request names a custom set and a level
// of it, and the game screen opens on that level from that set.
#include <gtest/gtest.h>

#include "engine/app/event_dispatch.h"
#include "engine/levels/level.h"
#include "game/core/program_events.h"
#include "platform/app_events.h"
#include "support/game_screen_fixture.h"
#include "support/pstring_text.h"

TEST_F(GameScreenTest, ATestRunOpensItsLevelFromTheCustomSet) {
    AEResetEventHandlers();
    InitLocalAppleEvents();
    PostTestRunEvent("Sample.ru3levels", "Test Room");
    PlatformDispatchAppleEvents();
    ASSERT_EQ(testRunMODE, 1);

    OpenGame("Ante Room ll");
    EXPECT_EQ(gameOVER, 0);
    EXPECT_EQ(PText(levelNAME), "Test Room");
    Str255 setName{};
    levelsFILE.GetName(setName);
    EXPECT_EQ(PText(setName), "Sample.ru3levels");
    // The plain room loaded whole: its size and its floor under the start.
    EXPECT_EQ(mainLEVEL.sizeX, 20);
    EXPECT_EQ(mainLEVEL.sizeY, 14);
    EXPECT_NE(mainLEVEL.GetPiece(3, 13 * 20 + 3), 0);
    Frames(5);
    EXPECT_EQ(gameOVER, 0);
    CloseGame();
    testRunMODE = 0;
    AEResetEventHandlers();
}

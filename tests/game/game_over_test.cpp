// The end of the game: a recorded replay is saved, a played one ends, and
// otherwise the scene plays until a key is pressed.
#include "game/core/game_over.h"

#include <gtest/gtest.h>

#include "engine/app/replay.h"
#include "engine/core/application.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game_flow_fixture.h"
#include "support/random_draw_log.h"

namespace {

// Drives GameOver() down three paths and reads the outcome from global flags, the tick count and
// the sound played. SetUp swaps the application's replay-saving hook for a counter and points the
// global poison table at an array inside the fixture, so TearDown has to put both back before the
// object is destroyed. Each test chooses its path by setting mainREPLAY.state,
// heroFILE.replayActive or neither before the call.
class GameOverTest : public GameFlow {
protected:
    void SetUp() override {
        GameFlow::SetUp();
        savesAsked = 0;
        programSaveReplay = APPL.hooks.SaveReplay;
        APPL.hooks.SaveReplay = CountSave;
        // Nonzero on purpose, so that the recording test can see GameOver() clear them.
        inMAZE = inLABY = mazeSliceCHANGE = 1;
        HERO.base.rect = Rect{352, 300, 416, 332};
        savedPoison = poisonTABLE;
        poisonTABLE = poisonColours;
    }
    void TearDown() override {
        APPL.hooks.SaveReplay = programSaveReplay;
        poisonTABLE = savedPoison;
        mainREPLAY.state = kReplayIdle;
        heroFILE.replayActive = 0;
        // The slots are global and the scene leaves two of them on, which a later test would find.
        for (uint32_t n = 0; n < PEST.Size(); n++) PEST[n].base.on = 0;
        GameFlow::TearDown();
    }
    static uint8_t CountSave() {
        savesAsked++;
        return 1;
    }
    // Static because the hook is a plain function with no fixture object to reach; SetUp therefore
    // resets it for each test.
    static inline int savesAsked = 0;
    uint16_t poisonColours[1]{};
    uint16_t* savedPoison = nullptr;
    // The hook a program started earlier in the process had put in place.
    decltype(APPL.hooks.SaveReplay) programSaveReplay = nullptr;
};

TEST_F(GameOverTest, WhileRecordingTheReplayIsSavedWithoutAScene) {
    mainREPLAY.state = kReplayRecording;
    const uint32_t ticks = TicksOf([] { GameOver(); });
    EXPECT_EQ(savesAsked, 1);
    EXPECT_EQ(gameOVER, 1);
    EXPECT_EQ(gameQUIT, 1);
    EXPECT_EQ(ticks, 0u);
    EXPECT_EQ(inMAZE + inLABY + mazeSliceCHANGE, 0);
}

TEST_F(GameOverTest, AReplayBeingPlayedEndsAtOnce) {
    heroFILE.replayActive = 1;
    EXPECT_FALSE(Plays(&gameoverSND, [] { GameOver(); }));
    EXPECT_EQ(savesAsked, 0);
    EXPECT_EQ(gameOVER, 1) << "on the step its recording ended";
    EXPECT_EQ(gameQUIT, 1);
}

TEST_F(GameOverTest, TheSceneRunsItsTwoFadesThenWaitsForAKeyWithTwoRats) {
    // With every slot on beforehand, the check at the end shows that the scene turned the others
    // off itself.
    for (uint32_t n = 0; n < PEST.Size(); n++) PEST[n].base.on = 1;
    HERO.poisonState = 2;
    PlatformInjectMacKey(0x31, true);  // Space, read by the last phase

    RandomDrawLog draws;
    uint32_t ticks = 0;
    EXPECT_TRUE(Plays(&gameoverSND, [&] { ticks = TicksOf([] { GameOver(); }); }));
    EXPECT_EQ(gameOVER, 1);
    EXPECT_EQ(gameQUIT, 0);
    // 67 passes of 3 ticks make 201, with one presentation a pass.
    EXPECT_EQ(ticks, (33u + 33u + 1u) * 3u) << "33 and 33 passes, then one pass that sees the key";
    EXPECT_EQ(presentations, 67);
    EXPECT_EQ(HERO.lookup, poisonTABLE);

    // The two rats' set-up draws, then one draw a rat on each pass as they pace.
    ASSERT_GT(draws.size(), 6u);
    // Six set-up draws plus two a pass always give an even total.
    EXPECT_EQ(draws.size() % 2, 0u);
    const char* texts[] = {"RandomOf( 2 )", "RandomOf( 4 )", "RandomOf( 256 )"};
    // The remainder repeats the three texts, so draws 0 to 2 set up one rat and 3 to 5 the other.
    for (size_t n = 0; n < 6; n++) EXPECT_EQ(draws.draws()[n].text, texts[n % 3]);
    for (size_t n = 6; n < draws.size(); n++) {
        EXPECT_EQ(draws.draws()[n].text, "RandomOf( 100 )") << n;
        EXPECT_EQ(draws.draws()[n].function, "MoveDeathRats") << n;
    }
    for (uint32_t n = 0; n < PEST.Size(); n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(PEST[n].base.on, n >= 34) << "the two highest slots";
        if (n < 34) continue;
        EXPECT_EQ(PEST[n].base.action, 109);
        EXPECT_EQ(PEST[n].speedH, 2 * PEST[n].facing);
        EXPECT_EQ(PEST[n].base.flipH, PEST[n].facing == -1);
    }
}

}  // namespace

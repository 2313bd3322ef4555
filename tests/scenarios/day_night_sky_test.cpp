// The sky of "Ante Room ll" at chosen times of day: the same time draws the
// same picture, the times draw different skies, each with its golden hash
// (the pictures are written to the build folder to be looked at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/event_dispatch.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/view/cross_fade.h"
#include "game/view/day_night.h"
#include "platform/events.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixmap.h"
#include "scenarios/build_pixels.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/kept_value.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"
#include "support/window_picture.h"

namespace {

class DayNightSky : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        InitDayNight();
    }

    // The room opened at the time and left standing for a few steps: the
    // picture's hash; the picture is written as "sky <name>.png".
    uint64_t SkyAt(Time time, const char* name, const char* room = "Ante Room ll") {
        GameHarness::Settings settings;
        settings.time = time;
        GameHarness game;
        game.OpenLevel(room, settings);
        for (int i = 0; i < 4; i++) game.Step(0);
        GameHarness::ExportPNG(BuildFolder() + "/sky " + name + ".png");
        return GameHarness::PixelHash();
    }

private:
    // The clock's run as the test found it: the main screen's start set it
    // running, and a clock left standing would hold the game time of every
    // later game in the process at the hour that game opened on.
    Kept<TimeInfo> keptClockRun{timeINFO};
    Kept<int16_t> keptClockSpeed{timeSPEED};
};

TEST_F(DayNightSky, MorningDuskAndMidnightDrawTheirOwnSkies) {
    const uint64_t morning = SkyAt(Time{7, 0, 0}, "07-00");
    const uint64_t dusk = SkyAt(Time{18, 30, 0}, "18-30");
    const uint64_t midnight = SkyAt(Time{0, 0, 0}, "00-00");
    EXPECT_NE(morning, dusk);
    EXPECT_NE(dusk, midnight);
    EXPECT_NE(morning, midnight);
    // Looked at through the room's windows: the blue day sky, the purple dusk
    // half through its cross-fade with the first stars, the dark blue night
    // with the moon; the sky picture's cloud in front of each; the fire on
    // the hearth below.
    EXPECT_EQ(morning, 1896263240u);
    EXPECT_EQ(dusk, 193187597u);
    EXPECT_EQ(midnight, 1319066994u);
    EXPECT_EQ(SkyAt(Time{18, 30, 0}, "18-30"), dusk);
}

// "Battlements" is open to the sky down to its walk, where the mountain
// strip stands: the sun high over the mountains at 17:00, going down behind
// them at 18:00 (its lower part hidden by the right-hand peak) and gone at
// 19:00, when the moon rises behind the left-hand peak.
TEST_F(DayNightSky, OverTheBattlementsTheSunGoesDownBehindTheMountains) {
    EXPECT_EQ(SkyAt(Time{17, 0, 0}, "battlements 17-00", "Battlements"), 4086492748u);
    EXPECT_EQ(SkyAt(Time{18, 0, 0}, "battlements 18-00", "Battlements"), 3436775697u);
    EXPECT_EQ(SkyAt(Time{19, 0, 0}, "battlements 19-00", "Battlements"), 3950071697u);
}

// The sky refreshed as a game step refreshes it: after a jump of twenty
// levels, the last eight refresh each pixel once and leave the sky as a
// whole-sky blend at the new level would; the fall to the start of a new
// span blends nothing.
TEST_F(DayNightSky, TheCheapRefreshCatchesUpToTheWholeSkyAndANewSpanBlendsNothing) {
    GameHarness::Settings settings;
    settings.time = Time{17, 0, 0};
    GameHarness game;
    game.OpenLevel("Ante Room ll", settings);
    const auto refreshedAt = [](Time time, uint8_t full) {
        gameTIME = time;
        CalcSkyColors();
        UpdateSkyColors(full);
        return PixelsOf(scenePMAP);
    };
    refreshedAt(Time{17, 0, 0}, 1);
    ASSERT_EQ(skyFade, 128);
    const std::vector<uint16_t> caughtUp = refreshedAt(Time{17, 9, 24}, 0);
    ASSERT_EQ(skyFade, 148);
    EXPECT_EQ(caughtUp, refreshedAt(Time{17, 9, 24}, 1));

    const std::vector<uint16_t> spanEnd = refreshedAt(Time{17, 59, 56}, 1);
    EXPECT_EQ(refreshedAt(Time{18, 0, 0}, 0), spanEnd) << "a new span's start blends nothing";
    EXPECT_EQ(skyFade, 0);
}

// The refresh leaves out the passes that would rewrite what the sky
// already holds. Through a whole day of steps from midnight (the spans of
// one picture and of two, the falls to each span's start), with jumps of
// many levels and a whole-sky blend part-way, the sky stays the one that
// blending every level's pass gives.
TEST_F(DayNightSky, TheRefreshLeavesTheSkyAsBlendingEveryPassWould) {
    GameHarness::Settings settings;
    settings.time = Time{0, 0, 0};
    GameHarness game;
    game.OpenLevel("Ante Room ll", settings);
    const Rect bounds = mainRECT;
    PixMapHandle everyPass = nullptr;
    ASSERT_EQ(CreatePixMap2(16, &everyPass, &bounds, 1, 0, 0), 0);
    CopyBits(scenePMAP, everyPass, &mainRECT, &mainRECT, srcCopy, nullptr);
    int32_t everyPassFade = skyFade;

    const auto advance = [&](int32_t seconds, uint8_t full) {
        int32_t now = gameTIME.hour * 3600 + gameTIME.minute * 60 + gameTIME.second + seconds;
        gameTIME.Set(int8_t(now / 3600 % 24), int8_t(now / 60 % 60), int8_t(now % 60));
        CalcSkyColors();
        UpdateSkyColors(full);
        const SkyMap& sky = mainLEVEL.skyMap;
        PixMapHandle prev = sky.pictMap[prevSkyNum], next = sky.pictMap[nextSkyNum];
        if (full) {
            BlendSprite(prev, next, everyPass, &skyPICT, &skyPICT, &skyRECT, &mainRECT, skyFade, 1);
            everyPassFade = skyFade;
            return;
        }
        if (everyPassFade - skyFade < -7) everyPassFade = skyFade - 7;
        if (everyPassFade <= skyFade)
            for (int32_t level = everyPassFade; level <= skyFade; level++)
                BlendSprite(prev, next, everyPass, &skyPICT, &skyPICT, &skyRECT, &mainRECT, level, 0);
        everyPassFade = skyFade;
    };
    for (int step = 1; step <= 21600; step++) {
        const uint8_t full = step == 12300;                 // 13:40, in the day's one picture
        const int32_t seconds = step % 2000 == 0 ? 600 : 4;  // now and then a jump of 10 minutes
        advance(seconds, full);
        if (step % 15 != 0 && !full) continue;
        ASSERT_EQ(PixelsOf(scenePMAP), PixelsOf(everyPass))
            << int(gameTIME.hour) << ":" << int(gameTIME.minute) << ":" << int(gameTIME.second);
    }
    DestroyPixMap_Graphics(&everyPass);
}

// The stars fade out from 05:00 and stay up, dark, while the hero stays in
// the room; when the evening comes in that room (the clock moved on to it
// here, thirteen hours of steps) they do not fade in at 18:10: only the next
// full update of the sky, entering a room, brings them back.
TEST_F(DayNightSky, StarsFadedOutInTheMorningStayDarkAtDuskUntilTheNextFullUpdate) {
    GameHarness::Settings settings;
    settings.time = Time{4, 59, 40};
    GameHarness game;
    game.OpenLevel("Ante Room ll", settings);
    const auto active = [] {
        std::vector<const SpriteVT*> stars;
        for (uint32_t i = 0; i < STAR.Size(); i++)
            if (STAR[i].base.on) stars.push_back(&STAR[i]);
        return stars;
    };
    ASSERT_FALSE(active().empty()) << "the night's stars are up";
    for (int step = 0; step < 300; step++) game.Step(0);
    ASSERT_EQ(gameTIME.hour, 5);
    for (const SpriteVT* star : active()) ASSERT_EQ(star->color.alpha, 0) << "faded out";
    const size_t up = active().size();
    ASSERT_GT(up, 0u) << "faded-out stars stay up";

    gameTIME.Set(18, 9, 52);
    for (int step = 0; step < 300; step++) game.Step(0);
    ASSERT_GE(gameTIME.hour * 60 + gameTIME.minute, 18 * 60 + 10);
    EXPECT_EQ(active().size(), up);
    for (const SpriteVT* star : active()) EXPECT_EQ(star->color.alpha, 0) << "still dark";

    settings.time = gameTIME;
    game.OpenLevel("Ante Room ll", settings);
    int shining = 0;
    for (int step = 0; step < 300; step++) game.Step(0);
    for (const SpriteVT* star : active()) shining += star->color.alpha > 0;
    EXPECT_GT(shining, 0) << "the next room's full update shows them";
}

// Recorded at night, at dusk and at dawn in a room with the animal calls on
// (set by hand until the level's objects set them): the crickets', the
// owl's and the rooster's draws and the stars' draws and fades play back on
// the same steps, the state and the picture the same every step.
TEST_F(DayNightSky, RecordingsAtNightDuskAndDawnPlayBackWithTheSameStateAndPictureEveryStep) {
    const std::string file = ScratchPath("scenario-night.ru3replay");
    const struct {
        Time start;
        bool calls;  // the animals call at this hour (none at 18:xx)
    } kCases[] = {{{23, 0, 0}, true}, {{18, 9, 40}, false}, {{5, 30, 40}, true}};
    for (const auto& [start, calls] : kCases) {
        SCOPED_TRACE(testing::Message() << int(start.hour) << ":" << int(start.minute) << ":" << int(start.second));
        GameHarness::Settings settings;
        settings.time = start;
        settings.prepare = [] { levelEXTRA.ambientSounds = 1; };
        GameHarness game;
        const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", 120, WalkStep, settings);
        ASSERT_EQ(recorded.size(), 120u);
        const std::vector<StepHashes> played = game.Play(file, settings);
        ASSERT_TRUE(PlaysAsRecorded(recorded, played));

        if (!calls) continue;
        // The calls do draw: the same walk without them is another game.
        settings.prepare = nullptr;
        const std::vector<StepHashes> quiet = game.Record(file, "Ante Room ll", 120, WalkStep, settings);
        ASSERT_EQ(quiet.size(), 120u);
        EXPECT_NE(quiet.back().state, recorded.back().state);
    }
}

// The window loses the focus for a while at night in a room with the animal
// calls on, while the game is recorded or while it plays: the calls go
// unheard meanwhile, and the game played is the recorded one all the same.
TEST_F(DayNightSky, TheFocusLostForAWhileInARecordingOrItsPlaybackChangesNothingOfTheGame) {
    const std::string file = ScratchPath("scenario-night-focus.ru3replay");
    GameHarness::Settings settings;
    settings.time = Time{23, 0, 0};
    settings.prepare = [] { levelEXTRA.ambientSounds = 1; };
    // From the 30th frame to the 80th another window has the focus.
    int framesAway = 0;
    const auto awayForAWhile = [&framesAway] {
        framesAway = 0;
        WatchShownFrames([&framesAway](uint32_t frame) {
            if (frame == 30 || frame == 80) PlatformInjectFocus(frame == 80);
            framesAway += !IsFrontProcess_Var();
        });
    };
    for (const bool awayWhilePlaying : {true, false}) {
        SCOPED_TRACE(awayWhilePlaying ? "away while it plays" : "away while it is recorded");
        GameHarness game;
        if (!awayWhilePlaying) awayForAWhile();
        const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", 120, WalkStep, settings);
        WatchShownFrames(nullptr);
        ASSERT_EQ(recorded.size(), 120u);
        if (awayWhilePlaying) awayForAWhile();
        const std::vector<StepHashes> played = game.Play(file, settings);
        WatchShownFrames(nullptr);
        EXPECT_GE(framesAway, 40) << "the application was not in front";
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
    }
}

}  // namespace

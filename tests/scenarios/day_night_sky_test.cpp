// The sky of "Ante Room ll" at chosen times of day: the same time draws the
// same picture and the times draw different skies (the pictures are written
// to the build folder to be looked at).
#include <gtest/gtest.h>

#include <string>

#include "game/view/day_night.h"
#include "scenarios/scenario_script.h"

namespace {

class DayNightSky : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        InitDayNight();
    }
    void TearDown() override { timeINFO.running = 0; }

    // The room opened at the time and left standing for a few steps: the
    // picture's hash; the picture is written as "sky <name>.png".
    uint64_t SkyAt(Time time, const char* name) {
        GameHarness::Settings settings;
        settings.time = time;
        GameHarness game;
        game.OpenLevel("Ante Room ll", settings);
        for (int i = 0; i < 4; i++) game.Step(0);
        GameHarness::ExportPNG(std::string(DTV_SAMPLE_DATA_DIR) + "/sky " + name + ".png");
        return GameHarness::PixelHash();
    }
};

TEST_F(DayNightSky, MorningDuskAndMidnightDrawTheirOwnSkies) {
    const uint64_t morning = SkyAt(Time{7, 0, 0}, "07-00");
    const uint64_t dusk = SkyAt(Time{18, 30, 0}, "18-30");
    const uint64_t midnight = SkyAt(Time{0, 0, 0}, "00-00");
    EXPECT_NE(morning, dusk);
    EXPECT_NE(dusk, midnight);
    EXPECT_NE(morning, midnight);
    EXPECT_EQ(SkyAt(Time{18, 30, 0}, "18-30"), dusk);
}

}  // namespace

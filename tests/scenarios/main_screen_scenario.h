// The base of the scenarios that read the main screen from the window: the
// window shows the game's picture pixel for pixel, the frames run at the
// plain rate (the main screen counts its time in them), the roster holds a
// hero whom the main screen chooses as it opens, and the day is one of no
// holiday.
#pragma once

#include <gtest/gtest.h>

#include "game/screens/preferences.h"
#include "scenarios/scenario_test.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
#include "support/window_picture.h"

class MainScreenScenario : public ScenarioTest {
protected:
    // A fixture that sets up more goes on only when this has not failed
    // or skipped the test.
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(WindowShowsTheGamePicturePixelForPixel());
        PREFS.enhancedFPS = 0;
        ASSERT_TRUE(RememberAHero());
    }
    bool SetUpDone() const { return !IsSkipped() && !HasFatalFailure(); }

private:
    OrdinaryDay ordinaryDay;
};

// The base of the scenario suites: the program brought up once, the real
// clock and dialogs given back after the suite, every test started with a
// fresh hero and ended with the hero chosen, the game in play (the hero's
// sprite, the clock, the flags) and the holidays as it found them, and every
// test skipped where there is no display.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "game/core/kept_holidays.h"
#include "game/screens/hero_list.h"
#include "game/screens/preferences.h"
#include "support/game_harness.h"
#include "support/kept_play_state.h"

// The hero chosen on the roster and the hero the main screen chooses as it
// opens, as a scenario found them, put back when it ends: a scenario that
// names one (RememberAHero) or whose main screen chose one would have every
// later main screen choose him and take his joystick bindings.
class KeptChosenHero {
public:
    KeptChosenHero() : chosen(heroLIST.selected) { std::memcpy(previous, prevHERO, sizeof previous); }
    ~KeptChosenHero() {
        std::memcpy(prevHERO, previous, sizeof previous);
        heroLIST.selected = chosen < heroLIST.NumEntries() ? chosen : int16_t(-1);
    }
    KeptChosenHero(const KeptChosenHero&) = delete;
    KeptChosenHero& operator=(const KeptChosenHero&) = delete;

private:
    Str31 previous;
    int16_t chosen;
};

class ScenarioTest : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    // Every scenario starts with a fresh hero: a game leaves its record in
    // the hero file (a pending exit, the laboratory tube taken), and the
    // next scenario's game would start where that one left off.
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        heroFILE = HeroFile();
    }

private:
    KeptChosenHero keptChosenHero;
    // A game leaves the hero's sprite as its last step had it (a colour
    // fading, a sheet): the main screen after would draw him so.
    KeptPlayState keptPlay;
    // The main screen sets the holiday flags on their days and never
    // clears them: a main screen opened on a holiday would leave them on
    // for every later scenario that does not pin them.
    KeptHolidays keptHolidays;
};

// A scenario that steps one game until something holds.
class SteppedScenario : public ScenarioTest {
protected:
    // Steps with the bits until `done` holds; false when it never does
    // within the limit. `each` sees every step.
    bool StepUntil(uint32_t bits, const std::function<bool()>& done, int limit = 200,
                   const std::function<void()>& each = [] {}) {
        for (int i = 0; i < limit; i++) {
            game.Step(bits);
            each();
            if (done()) return true;
        }
        return false;
    }

    GameHarness game;
};

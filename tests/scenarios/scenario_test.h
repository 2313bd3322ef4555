// The base of the scenario suites: the program brought up once, the real
// clock and dialogs given back after the suite, every test started with a
// fresh hero, and every test skipped where there is no display.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "support/game_harness.h"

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

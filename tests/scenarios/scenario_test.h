// The base of the scenario suites: the program brought up once, the real
// clock and dialogs given back after the suite, and every test skipped
// where there is no display.
#pragma once

#include <gtest/gtest.h>

#include "support/game_harness.h"

class ScenarioTest : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }
};

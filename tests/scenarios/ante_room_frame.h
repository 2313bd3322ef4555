// The base of the tests that draw one thing over a frame of "Ante Room ll":
// the program up, the room open and run for `steps` steps with the input
// `bits`; skipped without a display.
#pragma once

#include <gtest/gtest.h>

#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"

class AnteRoomFrame : public ScenarioTest {
protected:
    // False (the test skipped) without a display.
    bool OpenRoom(int steps, uint32_t bits) {
        if (!GameHarness::Start()) return false;
        game.OpenLevel("Ante Room ll");
        for (int i = 0; i < steps; i++) game.Step(bits);
        return true;
    }

    GameHarness game;
};

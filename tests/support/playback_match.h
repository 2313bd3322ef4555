// Record-then-playback equality: a played game must pass through the same
// states (and, unless told otherwise, show the same pictures) step by step
// as its recording. A playback may run on past the recording's last step.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/game_harness.h"

enum class Compare { stateAndPixels, stateOnly };

inline testing::AssertionResult PlaysAsRecorded(const std::vector<StepHashes>& recorded,
                                                const std::vector<StepHashes>& played,
                                                Compare compare = Compare::stateAndPixels) {
    if (played.size() < recorded.size())
        return testing::AssertionFailure()
               << "playback ended after " << played.size() << " of " << recorded.size() << " steps";
    for (size_t i = 0; i < recorded.size(); i++) {
        if (played[i].state != recorded[i].state) return testing::AssertionFailure() << "state differs at step " << i;
        if (compare == Compare::stateAndPixels && played[i].pixels != recorded[i].pixels)
            return testing::AssertionFailure() << "picture differs at step " << i;
    }
    return testing::AssertionSuccess();
}

// A game that ends in a game over: the same picture at every step, the same
// state up to the step before the game's end (from there the recorder's frame
// count, which the state's hash holds, is a frame apart, as at any game over).
inline testing::AssertionResult PlaysAsRecordedToTheGameOver(const std::vector<StepHashes>& recorded,
                                                             const std::vector<StepHashes>& played, int gameOver) {
    if (played.size() < recorded.size())
        return testing::AssertionFailure()
               << "playback ended after " << played.size() << " of " << recorded.size() << " steps";
    for (size_t i = 0; i < recorded.size(); i++) {
        if (played[i].pixels != recorded[i].pixels) return testing::AssertionFailure() << "picture differs at step " << i;
        if (int(i) < gameOver - 1 && played[i].state != recorded[i].state)
            return testing::AssertionFailure() << "state differs at step " << i;
    }
    return testing::AssertionSuccess();
}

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

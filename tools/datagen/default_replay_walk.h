// The attract replay's walk, "Default Replay": the hero of a fresh
// Beginner walks to and fro in "Ante Room ll", between its left exit and
// its doorways, for 20 seconds (300 game steps). The generator writes it
// through the game's replay writer; the tests record the same walk in the
// running game and compare.
#pragma once

#include <cstdint>

struct WalkLeg {
    int16_t steps;
    int8_t direction;  // -1 left, 0 standing, 1 right
};

constexpr WalkLeg kDefaultReplayWalk[] = {{15, 0}, {45, 1}, {15, 0}, {45, -1}, {15, 0},
                                          {30, 1}, {15, 0}, {30, -1}, {90, 0}};
constexpr uint32_t kDefaultReplaySeed = 0x5EED0001;
constexpr int8_t kDefaultReplaySkill = 1;
constexpr const char* kDefaultReplayLevel = "Ante Room ll";

constexpr int DefaultReplaySteps() {
    int steps = 0;
    for (const WalkLeg& leg : kDefaultReplayWalk) steps += leg.steps;
    return steps;
}

// The direction the walk takes at the step (counted from 0).
constexpr int8_t DefaultReplayDirection(int step) {
    for (const WalkLeg& leg : kDefaultReplayWalk) {
        if (step < leg.steps) return leg.direction;
        step -= leg.steps;
    }
    return 0;
}

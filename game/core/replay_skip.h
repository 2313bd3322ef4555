// The request to skip the rest of a room while a replay plays back. While a
// skip is under way no frame waits, nothing is drawn or presented, no fade
// runs and no sound plays.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct ReplaySkip {
    // Fast-forward allowed, every other flag clear, no target.
    void Reset();
    // Called on entering each room: a skip under way, not held and not begun
    // in a maze, ends when the target level (any, when empty) is this one
    // and the target stage (any, when 0) is reached.
    void CheckStop();

    uint8_t skipRequested;     // Down Arrow was pressed during playback
    uint8_t skipping;          // the skip is under way
    uint8_t mazeSkip;          // the skip began inside a maze
    uint8_t skipHold;          // while set, entering a room does not end the skip
    uint8_t allowFastForward;  // the fast-forward keys are honoured
    Str31 targetLevel;         // the level at which the skip ends; empty: any
    uint8_t targetStage;       // the hero stage at which it ends; 0: any
};

extern ReplaySkip replaySKIP;

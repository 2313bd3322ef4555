// Training, as far as the game screen needs it for now: it is never active.
#pragma once

#include <cstdint>

struct HelpSystem {
    // Training starts, every control's switch turns on, training ends:
    // nothing is switched while training is not built.
    static void StartTraining() {}
    static void EnableAll() {}
    static void EndTraining() {}

    uint8_t active = 0;
};

extern HelpSystem helpSYST;

// One step of the training script; nothing while training is not built.
void TrainingProcess();

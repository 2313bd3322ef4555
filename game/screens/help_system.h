// Training, as far as the game screen needs it for now: it is never active.
#pragma once

#include <cstdint>

struct HelpSystem {
    uint8_t active = 0;
};

extern HelpSystem helpSYST;

// One step of the training script; nothing while training is not built.
void TrainingProcess();

// Training, as far as the game needs it for now: it is never active, and
// every control the player may use is switched on.
#pragma once

#include <cstdint>

struct HelpSystem {
    // Every control switched on, as outside training.
    void EnableAll();
    // Training starts and ends: nothing happens while training is not built.
    void StartTraining() {}
    void EndTraining() {}

    uint8_t active = 0;
    int16_t stage = 0;  // the training stage reached
    // One switch per player control; outside training all are on.
    uint8_t allowUp = 1, allowThrow = 1, allowStairs = 1, allowLadders = 1, allowDoors = 1, allowTeleport = 1,
            allowWeapons = 1, allowDuck = 1, allowJump = 1, allowRun = 1, allowCrawl = 1, allowSideExits = 1;
    // The action key's controls: picking up, using, dropping and the shield.
    uint8_t allowPickup = 1, allowUse = 1, allowDrop = 1, allowShield = 1;
};

extern HelpSystem helpSYST;

// One step of the training script; nothing while training is not built.
void TrainingProcess();

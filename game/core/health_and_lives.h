// The slow loss of health that drives the game, with the heartbeat of a
// weak hero, and the refill of lives with the saving of progress in the
// safe rooms. Each runs once a game step.
#pragma once

// One step of the health loss: a point every 58 steps, faster while poisoned;
// a hero whose health runs out dies.
void HealthCountdown();
// One step of the lives refill (a life every second step up to the full
// count) and, in a safe room, the saving of pending progress.
void RefillLives();

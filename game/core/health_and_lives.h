// The slow loss of health that drives the game, with the heartbeat of a
// weak hero, and the refill of lives with the saving of progress in the
// safe rooms. The countdowns run once a game step; the stats are checked at
// every level start.
#pragma once

// One step of the health loss: a point every 58 steps, faster while poisoned;
// a hero whose health runs out dies.
void HealthCountdown();
// One step of the lives refill (a life every second step up to the full
// count) and, in a safe room, the saving of pending progress.
void RefillLives();

// "Ante Room ll", "Ante Room" and "Great Hall" of the castle.
bool InSafeRoom();
// At a level start: a safe room starts the refill countdown (1 step, 1
// second after a teleport, 4.5 seconds after dusting off); any other room
// marks the game for saving at the next safe room.
void CheckHeroStats();
// When the refill countdown runs out: in a safe room the lives refill starts
// (or the lives are checked when they are full); elsewhere nothing.
void RefillHeroStats();

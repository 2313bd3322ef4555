// The hero walking into the castle or the training entrance on the main
// screen: the hero animation calls one of these when he reaches the door
// (the door open) or the entrance, and the main screen learns from
// mainScreenMode what is being entered.
#pragma once

#include <cstdint>

// What the hero is walking into on the main screen: 1 the castle (a game),
// 2 training; 0 nothing yet.
extern uint8_t mainScreenMode;

// The running-in frames (action 235), facing left, drawn at level 32; his
// 24.8 position taken 4 pixels right of his centre at scale 100 (a
// percentage); mainScreenMode 1.
void EnterZorozu();
// Running (action 157), facing and mirrored to the left; mainScreenMode 2.
void EnterTraining();

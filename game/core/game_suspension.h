// Suspending the game while an overlay screen is open. The game screen sets
// or clears the suspension at the start of each frame, before anything asks
// whether the game is suspended; a change after that is a call made in the
// wrong order, which is shown in an alert (the change is still made).
#pragma once

#include <cstdint>

extern uint8_t gameSuspended;  // an overlay screen is open
extern uint8_t suspendCheck;   // the suspension was asked about in this frame

bool IsGameSuspended();
// Called at the start of each frame, before deciding on the suspension.
void AllowSuspend();
void SuspendGame();
void ResumeGame();

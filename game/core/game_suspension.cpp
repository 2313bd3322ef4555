/*
 * Holds the suspension flag and a latch that the first query sets and AllowSuspend clears;
 * changing the flag while latched raises an alert.
 */
#include "game/core/game_suspension.h"

#include <string>

#include "engine/core/errors.h"

uint8_t gameSuspended;
uint8_t suspendCheck;

namespace {
void ReportLateChange(const char* call) {
    if (!suspendCheck) return;
    const std::string message = std::string("Can't call ") + call + " after checking has begun with IsGameSuspended()!";
    AlertDialog(message.c_str(), "", "OK");
}
}  // namespace

bool IsGameSuspended() {
    suspendCheck = 1;
    return gameSuspended;
}

void AllowSuspend() { suspendCheck = 0; }

void SuspendGame() {
    // Asking for the state already in force returns before the check, so it stays silent even
    // after a query.
    if (gameSuspended) return;
    ReportLateChange("SuspendGame()");
    gameSuspended = 1;
}

void ResumeGame() {
    if (!gameSuspended) return;
    ReportLateChange("ResumeGame()");
    gameSuspended = 0;
}

#include "game/screens/help_system.h"

#include "engine/core/call_trace.h"

HelpSystem helpSYST;

void TrainingProcess() { TraceCall("TrainingProcess"); }

void HelpSystem::EnableAll() {
    allowUp = allowThrow = allowStairs = allowLadders = allowDoors = allowTeleport = allowWeapons = allowDuck = allowJump =
        allowRun = allowCrawl = allowSideExits = allowPickup = allowUse = allowDrop = allowShield = 1;
}

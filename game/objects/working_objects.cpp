#include "game/objects/working_objects.h"

void OpenDoor(int32_t) {}
void OpenLock(int32_t) {}
void OpenSquareDoor(int32_t) {}
bool DoSwitchPiece(int32_t, uint8_t) { return false; }
void DoBucket(int32_t) {}
void BreakTombstone(int32_t, uint8_t) {}
void AlignCatapultBowl() {}

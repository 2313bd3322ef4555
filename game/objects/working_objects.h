// The level's objects the hero works or breaks: doors, locks, switches,
// buckets, tombstones and the catapult's bowl. Not built yet: each does
// nothing, and no switch reports that it fired.
#pragma once

#include <cstdint>

void OpenDoor(int32_t cell);
void OpenLock(int32_t cell);
void OpenSquareDoor(int32_t cell);
// True when a switch at the cell fired.
bool DoSwitchPiece(int32_t cell, uint8_t flag);
void DoBucket(int32_t cell);
void BreakTombstone(int32_t cell, uint8_t flag);
void AlignCatapultBowl();

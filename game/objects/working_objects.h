// The level's objects the hero works or breaks: doors, locks, switches,
// buckets and tombstones. Not built yet: each does
// nothing, and no switch reports that it fired, but a door opens into the
// layout a restart closes again, a lock vanishes, and a switch stamp's channel is applied
// (which, for now, only notes the call in the call trace).
#pragma once

#include <cstdint>

// The closed door whose top-left cell this is, or whose middle right piece
// (3399) lies in it, stands open: the open-door mark 2949 one row up and one
// column left, the closed pieces and the lock stamp gone.
void OpenDoor(int32_t cell);
// The lock (2954) in the cell is gone at once, leaving the door it held.
void OpenLock(int32_t cell);
void OpenSquareDoor(int32_t cell);
// Fires the channel of the switch stamp at the cell (1802 + n is channel
// n) through DoSwitchAction. True when a switch at the cell fired.
bool DoSwitchPiece(int32_t cell, uint8_t flag);
// Applies the switch channel 0 to 7 to the level's pieces and lifts tagged
// with it; true when it was handled.
bool DoSwitchAction(int8_t channel, int32_t cell, uint8_t any);
void DoBucket(int32_t cell);
void BreakTombstone(int32_t cell, uint8_t flag);
